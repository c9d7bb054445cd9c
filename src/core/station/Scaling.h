// Stretching a screen designed for a 640 x 480 frame (9600 x 7200 twips) to the real screen.
#pragma once

namespace oribel {

enum class ControlKind {
    PictureBox,
    Label,
    CommandButton,
    Frame,
    TextBox,
    ListBox,
    CheckBox,
    Image,
    Shape,
    OptionButton,
    FileList,
    Other, // scroll bars, the background painter, timers
};

// A control's place and size, in the units of its container, and its font size in points.
struct ControlGeometry {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double fontSize = 0;

    bool operator==(const ControlGeometry&) const = default;
};

struct Ratios {
    float x = 1.0f;
    float y = 1.0f;
};

// The horizontal divisor is 9700 on a first start and on a workstation, 9600 otherwise.
inline constexpr float DesignWidthTwips = 9600.0f;
inline constexpr float DesignWidthTwipsWide = 9700.0f;
inline constexpr float DesignHeightTwips = 7200.0f;

Ratios computeRatios(double screenWidthTwips, double screenHeightTwips, float widthDivisor);

// AjusterEcran for one control.
ControlGeometry AjusterControle(ControlKind kind, const ControlGeometry& design, Ratios ratios);

// AjusterEcran for the screen itself (left and width by x, top and height by y).
ControlGeometry AjusterFenetre(const ControlGeometry& design, Ratios ratios);

} // namespace oribel

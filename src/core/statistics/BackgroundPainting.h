// The background painter of a window (BackBmpCtl): a colour gradient or a tiled picture behind the
// window's controls, and drop shadows behind some of them. Everything here is in pixels of the window's
// client area; the widget only draws what these functions return.
#pragma once

#include "reports/ChartBar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oribel {

// Colours are 0x00BBGGRR; with the top bit set, the low byte is the index of a system colour.
inline constexpr std::uint32_t SystemColourFlag = 0x80000000u;

bool isSystemColour(std::uint32_t value);
int systemColourIndex(std::uint32_t value);
// The red, green and blue bytes of a colour that is not a system colour.
RgbColour decodeColour(std::uint32_t value);
std::uint32_t encodeColour(const RgbColour& colour);

struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

struct BackgroundSettings {
    static constexpr int DefaultShadowWidth = 2;
    static constexpr int MaxShadowWidth = 15;

    int FloodStyle = 0; // 0 none, 1 top to bottom, 2 bottom to top, 3 left to right, 4 right to left
    std::uint32_t FloodStartColor = 0x800000;
    std::uint32_t FloodEndColor = 0xFF0000;
    std::optional<PictureSize> BackgroundPicture; // replaces the gradient when set
    int ShadowType = 1;                           // see hasShadow
    std::uint32_t ShadowColor = 0x808080;

    int shadowWidth() const { return m_shadowWidth; }
    // A width outside 0..15 is stored as 2.
    void setShadowWidth(int width);

private:
    int m_shadowWidth = DefaultShadowWidth;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

struct GradientBand {
    PixelRect rect; // one row or one column
    RgbColour colour;
};

// The bands of a gradient over a width x height area, from the start edge to the opposite one: one per row
// for styles 1 and 2, one per column for 3 and 4. Band k of n is start + k * (end - start) / n per channel,
// rounded half to even. Any other style paints nothing.
std::vector<GradientBand> bandesDegrade(int style, int width, int height, const RgbColour& start, const RgbColour& end);

// An 8 x 8 picture fills the area as a brush pattern; any other is drawn as tiles, starting one pixel
// above the top edge.
struct PictureFill {
    bool pattern = false;
    PixelRect patternArea;         // when pattern
    std::vector<PixelPoint> tiles; // top left corner of each copy, otherwise
};

PictureFill pictureFill(const PictureSize& picture, int width, int height);

// The controls a window can hold, as far as their shadow is concerned.
enum class FormControlKind {
    BackBmp,
    Timer,
    Label,
    OptionButton,
    CommandButton,
    CheckBox,
    PictureBox,
    TextBox,
    Frame,
    ComboBox,
    ListBox,
    HScrollBar,
    VScrollBar,
    DriveList,
    DirList,
    FileList,
    Image,
    Shape,
    Line,
    Other,
};

struct FormControl {
    FormControlKind kind = FormControlKind::Other;
    PixelRect rect;
    std::string tag;
    bool visible = true;
};

// Shadow type 0: every control but background painters, timers, labels and option buttons;
// 1: picture boxes, text boxes, frames, combo and list boxes, scroll bars, file system lists and images;
// 2: controls tagged "s" (trimmed, any case); any other type: none.
bool hasShadow(int shadowType, const FormControl& control);

struct ShadowShift {
    int offset = 0;
    int reduction = 0;
};

ShadowShift shadowShift(FormControlKind kind);

// The shadow boxes behind the window's controls, in the window's order. The first control is skipped
// (it is the painter itself when placed first), as are hidden ones.
std::vector<PixelRect> shadowBoxes(int shadowType, int shadowWidth, const std::vector<FormControl>& controls);

} // namespace oribel

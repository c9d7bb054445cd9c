// A horizontal bar of a result picture: the result screens draw each module's results as coloured bars,
// as the reports draw them in "=" signs.
#pragma once

namespace oribel {

struct RgbColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const RgbColour&) const = default;
};

// From x1 to x2 at height y, in twips.
struct ChartBar {
    double x1;
    double x2;
    double y;
    RgbColour colour;
};

} // namespace oribel

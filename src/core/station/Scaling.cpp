/*
 * Turns a real screen size into two stretch ratios and applies them to the designed geometry of
 * controls and windows. computeRatios comes first; its result is handed to AjusterControle and
 * AjusterFenetre, which return new geometries and keep no state.
 */
#include "station/Scaling.h"

namespace oribel {

Ratios computeRatios(double screenWidthTwips, double screenHeightTwips, float widthDivisor) {
    // A 12000 x 9000 twip screen gives 1.25 and 1.25 with a divisor of 9600, but about 1.237
    // across with 9700.
    return Ratios{static_cast<float>(screenWidthTwips) / widthDivisor,
                  static_cast<float>(screenHeightTwips) / DesignHeightTwips};
}

ControlGeometry AjusterControle(ControlKind kind, const ControlGeometry& design, Ratios ratios) {
    if (ratios.x == 1.0f && ratios.y == 1.0f)
        return design;
    // Every kind but Other moves with the ratios; a picture box keeps its size; the controls that show text,
    // and the picture box, scale their font.
    bool size = true;
    bool font = true;
    switch (kind) {
    case ControlKind::Other:
        return design;
    case ControlKind::PictureBox:
        size = false;
        break;
    case ControlKind::Label:
    case ControlKind::CommandButton:
    case ControlKind::Frame:
    case ControlKind::TextBox:
    case ControlKind::ListBox:
    case ControlKind::CheckBox:
        break;
    case ControlKind::Image:
    case ControlKind::Shape:
    case ControlKind::OptionButton:
    case ControlKind::FileList:
        font = false;
        break;
    }
    const double rx = ratios.x;
    const double ry = ratios.y;
    ControlGeometry scaled = design;
    scaled.left = design.left * rx;
    scaled.top = design.top * ry;
    if (size) {
        scaled.width = design.width * rx;
        scaled.height = design.height * ry;
    }
    // Text follows the height alone: at ratios 1.5 and 1.25, 8 points become 10 whatever the width
    // does.
    if (font)
        scaled.fontSize = design.fontSize * ry;
    return scaled;
}

ControlGeometry AjusterFenetre(const ControlGeometry& design, Ratios ratios) {
    if (ratios.x == 1.0f && ratios.y == 1.0f)
        return design;
    // The copy carries fontSize over unscaled.
    ControlGeometry scaled = design;
    scaled.left = design.left * ratios.x;
    scaled.width = design.width * ratios.x;
    scaled.top = design.top * ratios.y;
    scaled.height = design.height * ratios.y;
    return scaled;
}

} // namespace oribel

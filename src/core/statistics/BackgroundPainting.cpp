/*
 * Computes the geometry and colours of a window background without drawing anything: gradient
 * bands, the placing of a picture, and shadow boxes. Gradient channels and tile counts share one
 * rounding rule, half to even. For shadows, shadowBoxes filters the controls through hasShadow,
 * then sizes each box from shadowShift and the shadow width.
 */
#include "statistics/BackgroundPainting.h"

#include <algorithm>

namespace oribel {

namespace {

// numerator / denominator rounded to the nearest integer, halves to even; denominator > 0.
long long roundHalfEven(long long numerator, long long denominator) {
    long long quotient = numerator / denominator;
    long long remainder = numerator % denominator;
    // Division truncates toward zero, so a negative remainder is moved to the floor first: -5 / 2
    // gives -2 rest -1, then -3 rest 1, a tie that goes to the even -2.
    if (remainder < 0) {
        --quotient;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

// Everything is put over n so that rounding happens once: from 0 to 255 with n = 4, band 1 is 255
// / 4 = 63.75, hence 64. As k stops at n - 1, the last band is one step short of end before
// rounding (191 here).
int channelAt(int start, int end, int k, int n) {
    const long long value =
        roundHalfEven(static_cast<long long>(start) * n + static_cast<long long>(k) * (end - start), n);
    return static_cast<int>(std::clamp(value, 0LL, 255LL));
}

std::string trimmedLower(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    std::string result = text.substr(first, last - first + 1);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

} // namespace

bool isSystemColour(std::uint32_t value) {
    return (value & SystemColourFlag) != 0;
}

// Meaningful only when isSystemColour holds; otherwise the low byte is the red channel.
int systemColourIndex(std::uint32_t value) {
    return static_cast<int>(value & 0xFF);
}

RgbColour decodeColour(std::uint32_t value) {
    return {static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>((value >> 16) & 0xFF)};
}

// Channels are clamped first, so 300 becomes 255 instead of spilling into the next byte.
std::uint32_t encodeColour(const RgbColour& colour) {
    const auto byte = [](int channel) { return static_cast<std::uint32_t>(std::clamp(channel, 0, 255)); };
    return byte(colour.red) | byte(colour.green) << 8 | byte(colour.blue) << 16;
}

void BackgroundSettings::setShadowWidth(int width) {
    // Out of range falls back to the default, not to the nearest limit: 16 gives 2, not 15.
    m_shadowWidth = width < 0 || width > MaxShadowWidth ? DefaultShadowWidth : width;
}

std::vector<GradientBand> bandesDegrade(int style, int width, int height, const RgbColour& start,
                                        const RgbColour& end) {
    if (style < 1 || style > 4)
        return {};
    const bool rows = style <= 2;
    const int n = rows ? height : width;
    std::vector<GradientBand> bands;
    if (n <= 0)
        return bands;
    bands.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const RgbColour colour{channelAt(start.red, end.red, k, n), channelAt(start.green, end.green, k, n),
                               channelAt(start.blue, end.blue, k, n)};
        // Styles 2 and 4 start from the bottom and right edges.
        const int at = style % 2 == 1 ? k : n - 1 - k;
        const PixelRect rect = rows ? PixelRect{0, at, width, 1} : PixelRect{at, 0, 1, height};
        bands.push_back({rect, colour});
    }
    return bands;
}

PictureFill pictureFill(const PictureSize& picture, int width, int height) {
    PictureFill fill;
    // An empty picture paints nothing, and this also keeps zero out of the divisions below.
    if (picture.width <= 0 || picture.height <= 0)
        return fill;
    if (picture.width == 8 && picture.height == 8) {
        fill.pattern = true;
        fill.patternArea = {0, 0, width + 5, height + 5};
        return fill;
    }
    // These are last indexes, used inclusively, so rounding down still covers the area: width 95
    // and a picture 40 wide give 100 / 40 = 2.5, hence 2, and columns at 0, 40 and 80 reach 120.
    const long long lastColumn = roundHalfEven(width + 5, picture.width);
    const long long lastRow = roundHalfEven(height + 5, picture.height);
    for (long long i = 0; i <= lastRow; ++i)
        for (long long j = 0; j <= lastColumn; ++j)
            fill.tiles.push_back({static_cast<int>(picture.width * j), static_cast<int>(picture.height * i - 1)});
    return fill;
}

bool hasShadow(int shadowType, const FormControl& control) {
    using enum FormControlKind;
    switch (shadowType) {
    case 0:
        // An exclusion list, unlike type 1: check boxes, command buttons, shapes and lines get a
        // shadow here but not there.
        return control.kind != BackBmp && control.kind != Timer && control.kind != Label &&
               control.kind != OptionButton;
    case 1:
        switch (control.kind) {
        case PictureBox:
        case TextBox:
        case Frame:
        case ComboBox:
        case ListBox:
        case HScrollBar:
        case VScrollBar:
        case DriveList:
        case DirList:
        case FileList:
        case Image:
            return true;
        default:
            return false;
        }
    case 2:
        // The tag alone decides, whatever the kind of control.
        return trimmedLower(control.tag) == "s";
    default:
        return false;
    }
}

ShadowShift shadowShift(FormControlKind kind) {
    switch (kind) {
    case FormControlKind::Frame:
        return {8, 6};
    case FormControlKind::CommandButton:
        return {2, 2};
    default:
        return {4, 2};
    }
}

// A box sticks out to the right and below by offset + shadowWidth - reduction. With width 2, a
// text box 100 wide at x = 10 gets a box 100 wide at 14, 4 pixels out; a frame gets 96 at 18, also
// 4 out; a command button only 2. With width 0 a button's box ends level with the button.
std::vector<PixelRect> shadowBoxes(int shadowType, int shadowWidth, const std::vector<FormControl>& controls) {
    std::vector<PixelRect> boxes;
    // Starting at 1 is also fine for an empty list, where the loop does not run.
    for (size_t i = 1; i < controls.size(); ++i) {
        const FormControl& control = controls[i];
        if (!control.visible || !hasShadow(shadowType, control))
            continue;
        const ShadowShift shift = shadowShift(control.kind);
        const int extra = shadowWidth - shift.reduction;
        boxes.push_back({control.rect.x + shift.offset, control.rect.y + shift.offset, control.rect.width + extra,
                         control.rect.height + extra});
    }
    return boxes;
}

} // namespace oribel

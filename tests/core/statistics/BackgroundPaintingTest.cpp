// The background painter's gradient bands, picture tiles and shadow boxes.
#include "statistics/BackgroundPainting.h"

#include <gtest/gtest.h>

#include <vector>

namespace oribel {
namespace {

using enum FormControlKind;

// Nothing is set before the checks, so a changed initialiser shows up here. Style 0 is one of
// those for which bandesDegrade returns no bands, so the two flood colours have no effect until a
// style from 1 to 4 is chosen.
TEST(BackgroundSettings, DefaultsAreABlueGradientOffWithGreyShadowsForBoxes) {
    const BackgroundSettings settings;
    EXPECT_EQ(settings.FloodStyle, 0);
    EXPECT_EQ(decodeColour(settings.FloodStartColor), (RgbColour{0, 0, 128}));
    EXPECT_EQ(decodeColour(settings.FloodEndColor), (RgbColour{0, 0, 255}));
    EXPECT_FALSE(settings.BackgroundPicture.has_value());
    EXPECT_EQ(settings.ShadowType, 1);
    EXPECT_EQ(decodeColour(settings.ShadowColor), (RgbColour{128, 128, 128}));
    EXPECT_EQ(settings.shadowWidth(), 2);
}

// Both ends of the accepted range and their outer neighbours are tried. A value outside it is
// replaced and not clamped: 16 becomes 2, not 15.
TEST(BackgroundSettings, ShadowWidthOutsideZeroToFifteenIsStoredAsTwo) {
    const struct {
        int set;
        int stored;
    } cases[] = {{20, 2}, {-1, 2}, {16, 2}, {0, 0}, {15, 15}, {7, 7}};
    for (const auto& c : cases) {
        BackgroundSettings settings;
        // Storing 9 first tells "replaced by 2" apart from "ignored": a setter that merely
        // rejected 20 would leave 9 behind. It also keeps the default of 2 from passing for a
        // result.
        settings.setShadowWidth(9);
        settings.setShadowWidth(c.set);
        EXPECT_EQ(settings.shadowWidth(), c.stored) << c.set;
    }
}

// In 0x123456 the low byte 0x56 is red, 0x34 green and 0x12 blue, so the literal reads in the
// reverse of red-green-blue order. 0x800080 has equal red and blue and could not reveal a swap;
// the second value can.
TEST(BackgroundColours, LowByteIsRedAndTopBitNamesASystemColour) {
    EXPECT_EQ(decodeColour(0x800080), (RgbColour{128, 0, 128}));
    EXPECT_EQ(decodeColour(0x123456), (RgbColour{0x56, 0x34, 0x12}));
    EXPECT_EQ(encodeColour({0x56, 0x34, 0x12}), 0x123456u);
    EXPECT_FALSE(isSystemColour(0x00FFFFFF));
    EXPECT_TRUE(isSystemColour(0x8000000F));
    // The index is what remains once the marking top bit is dropped: 0x8000000F gives 0x0F, which
    // is 15.
    EXPECT_EQ(systemColourIndex(0x8000000F), 15);
    EXPECT_EQ(systemColourIndex(0x80000005), 5);
}

TEST(BackgroundGradient, TopToBottomPaintsOneRowPerPixelFromTheStartColour) {
    const RgbColour start{10, 20, 30};
    const RgbColour end{110, 220, 30};
    const auto bands = bandesDegrade(1, 50, 100, start, end);
    ASSERT_EQ(bands.size(), 100u);
    EXPECT_EQ(bands.front().rect, (PixelRect{0, 0, 50, 1}));
    EXPECT_EQ(bands.front().colour, start);
    // 99/100 of the way: the end colour itself is never reached.
    EXPECT_EQ(bands.back().rect, (PixelRect{0, 99, 50, 1}));
    // Band k of n takes start + (end - start) * k / n for each channel: 10 + 100 * 99 / 100 = 109
    // and 20 + 200 * 99 / 100 = 218, while blue has the same value at both ends and stays at 30.
    EXPECT_EQ(bands.back().colour, (RgbColour{109, 218, 30}));
    EXPECT_EQ(bands[50].colour, (RgbColour{60, 120, 30}));
    for (int k = 0; k < 100; ++k)
        EXPECT_EQ(bands[k].rect.y, k);
}

// Exact halves are the point of these cases: rounding them upwards would give 1 instead of 0 for
// 0.5, and 5 instead of 4 for 4.5. The falling ramp from 2 to 0 checks that the direction of the
// change does not alter the rule.
TEST(BackgroundGradient, ChannelsRoundHalvesToEven) {
    const struct {
        int start;
        int end;
        int n;
        std::vector<int> values;
    } cases[] = {
        {0, 2, 4, {0, 0, 1, 2}},     // 0.5 -> 0, 1.5 -> 2
        {0, 6, 4, {0, 2, 3, 4}},     // 1.5 -> 2, 4.5 -> 4
        {2, 0, 4, {2, 2, 1, 0}},     // 1.5 -> 2, 0.5 -> 0
        {255, 0, 3, {255, 170, 85}}, // exact thirds
    };
    for (const auto& c : cases) {
        // Style 1 makes one band per row, so the height c.n sets the number of values; only red
        // varies.
        const auto bands = bandesDegrade(1, 1, c.n, {c.start, 0, 0}, {c.end, 0, 0});
        ASSERT_EQ(bands.size(), c.values.size());
        for (size_t k = 0; k < bands.size(); ++k)
            EXPECT_EQ(bands[k].colour.red, c.values[k]) << c.start << " -> " << c.end << " band " << k;
    }
    // 128 * 75 / 300 = 32 exactly; 128 * 299 / 300 = 127.57 -> 128.
    const auto bands = bandesDegrade(1, 1, 300, {0, 0, 0}, {128, 0, 128});
    EXPECT_EQ(bands[75].colour, (RgbColour{32, 0, 32}));
    // The exact value falls short of the end colour, but rounding can still reach it when there
    // are more bands than colour steps.
    EXPECT_EQ(bands[299].colour, (RgbColour{128, 0, 128}));
}

// The 4 by 3 area is deliberately not square, so the number of bands reveals the axis: 3 rows for
// styles 1 and 2, 4 columns for 3 and 4. Bands are listed from the start colour onwards, so styles
// 2 and 4 begin at the far edge, y = 2 and x = 3.
TEST(BackgroundGradient, StyleSetsTheStartEdgeAndTheBandDirection) {
    const struct {
        int style;
        size_t count;
        PixelRect first;
        PixelRect last;
    } cases[] = {
        {1, 3, {0, 0, 4, 1}, {0, 2, 4, 1}},
        {2, 3, {0, 2, 4, 1}, {0, 0, 4, 1}},
        {3, 4, {0, 0, 1, 3}, {3, 0, 1, 3}},
        {4, 4, {3, 0, 1, 3}, {0, 0, 1, 3}},
    };
    const RgbColour start{0, 0, 0};
    const RgbColour end{0, 240, 0};
    for (const auto& c : cases) {
        const auto bands = bandesDegrade(c.style, 4, 3, start, end);
        ASSERT_EQ(bands.size(), c.count) << c.style;
        EXPECT_EQ(bands.front().rect, c.first) << c.style;
        EXPECT_EQ(bands.front().colour, start) << c.style;
        EXPECT_EQ(bands.back().rect, c.last) << c.style;
        // The last green is 240 * 2 / 3 = 160 for three bands and 240 * 3 / 4 = 180 for four. Both
        // are exact, so the integer division here cannot disagree with the painter's rounding.
        EXPECT_EQ(bands.back().colour.green, static_cast<int>(240 * (c.count - 1) / c.count)) << c.style;
    }
}

TEST(BackgroundGradient, OtherStylesAndEmptyAreasPaintNothing) {
    for (int style : {0, 5, -1, 100})
        EXPECT_TRUE(bandesDegrade(style, 40, 30, {0, 0, 0}, {255, 255, 255}).empty()) << style;
    // The zero side is the one that the style steps along, height for style 1 and width for style
    // 3, so there is no band to paint.
    EXPECT_TRUE(bandesDegrade(1, 40, 0, {0, 0, 0}, {255, 255, 255}).empty());
    EXPECT_TRUE(bandesDegrade(3, 0, 30, {0, 0, 0}, {255, 255, 255}).empty());
}

TEST(BackgroundPicture, EightByEightFillsThreeMorePixelsThanTheWindowAsAPattern) {
    const PictureFill fill = pictureFill({8, 8}, 640, 480);
    EXPECT_TRUE(fill.pattern);
    // Each side of the area is the window's plus 5: 640 + 5 and 480 + 5.
    EXPECT_EQ(fill.patternArea, (PixelRect{0, 0, 645, 485}));
    EXPECT_TRUE(fill.tiles.empty());
}

TEST(BackgroundPicture, OtherSizesAreTiledFromOnePixelAboveTheTop) {
    const PictureFill fill = pictureFill({32, 32}, 100, 70);
    EXPECT_FALSE(fill.pattern);
    // Columns 0..round(105 / 32) = 3, rows 0..round(75 / 32) = 2.
    ASSERT_EQ(fill.tiles.size(), 12u);
    // Tiles run row by row, x = 32 * column and y = 32 * row - 1. With four columns, index 4 opens
    // the second row at y = 31, and the last tile is at 3 * 32 = 96 and 2 * 32 - 1 = 63.
    EXPECT_EQ(fill.tiles.front(), (PixelPoint{0, -1}));
    EXPECT_EQ(fill.tiles[1], (PixelPoint{32, -1}));
    EXPECT_EQ(fill.tiles[4], (PixelPoint{0, 31}));
    EXPECT_EQ(fill.tiles.back(), (PixelPoint{96, 63}));
}

TEST(BackgroundPicture, TileCountsRoundHalvesToEven) {
    // round(80 / 32) = round(2.5) = 2; round(112 / 32) = round(3.5) = 4.
    const PictureFill fill = pictureFill({32, 32}, 75, 107);
    // The rounded quotient is the last index, not the count, hence 3 columns and 5 rows. Rounding
    // halves upwards would give a fourth column.
    ASSERT_EQ(fill.tiles.size(), 3u * 5u);
    EXPECT_EQ(fill.tiles.back(), (PixelPoint{64, 127}));

    // One side of 8 is not enough for a pattern; this picture is tiled because its height is 16.
    const PictureFill tall = pictureFill({8, 16}, 10, 10);
    EXPECT_FALSE(tall.pattern);
    // Columns 0..round(15 / 8) = 2, rows 0..round(15 / 16) = 1.
    EXPECT_EQ(tall.tiles.size(), 3u * 2u);
    EXPECT_EQ(tall.tiles.back(), (PixelPoint{16, 15}));

    // A picture without a size must yield no tiles, since the tile counts come from dividing by
    // its sides.
    EXPECT_TRUE(pictureFill({0, 0}, 10, 10).tiles.empty());
}

TEST(BackgroundShadows, TypeChoosesTheControlsThatGetOne) {
    const struct {
        FormControlKind kind;
        bool type0;
        bool type1;
    } cases[] = {
        {BackBmp, false, false},      {Timer, false, false},    {Label, false, false},    {OptionButton, false, false},
        {CommandButton, true, false}, {CheckBox, true, false},  {Shape, true, false},     {Line, true, false},
        {Other, true, false},         {PictureBox, true, true}, {TextBox, true, true},    {Frame, true, true},
        {ComboBox, true, true},       {ListBox, true, true},    {HScrollBar, true, true}, {VScrollBar, true, true},
        {DriveList, true, true},      {DirList, true, true},    {FileList, true, true},   {Image, true, true},
    };
    for (const auto& c : cases) {
        // Every control carries the tag "s", so type 2 accepts even the kinds that types 0 and 1
        // refuse, while those refusals show that the tag does not count for the other types.
        const FormControl control{c.kind, {0, 0, 10, 10}, "s"};
        EXPECT_EQ(hasShadow(0, control), c.type0) << static_cast<int>(c.kind);
        EXPECT_EQ(hasShadow(1, control), c.type1) << static_cast<int>(c.kind);
        EXPECT_TRUE(hasShadow(2, control)) << static_cast<int>(c.kind);
        EXPECT_FALSE(hasShadow(3, control)) << static_cast<int>(c.kind);
        EXPECT_FALSE(hasShadow(-1, control)) << static_cast<int>(c.kind);
    }
}

TEST(BackgroundShadows, TypeTwoReadsTheTagTrimmedInAnyCase) {
    const struct {
        const char* tag;
        bool shadow;
    } cases[] = {{"s", true}, {"S", true}, {"  S ", true}, {"", false}, {"sh", false}, {"x s", false}, {"  ", false}};
    // A Label gets no shadow from types 0 and 1, so the tag alone decides here. The whole trimmed
    // tag has to match: "sh" and "x s" both fail.
    for (const auto& c : cases)
        EXPECT_EQ(hasShadow(2, FormControl{Label, {}, c.tag}), c.shadow) << '"' << c.tag << '"';
}

// The shift is 8 for a Frame, 2 for a CommandButton and 4 for the other kinds listed. Both sides
// grow by the shadow width minus 2, and a Frame first loses 4: with width 15, 100 - 4 + 13 = 109
// and 50 - 4 + 13 = 59.
TEST(BackgroundShadows, BoxesAreShiftedByKindAndWidenedByTheShadowWidth) {
    const struct {
        FormControlKind kind;
        int shadowWidth;
        PixelRect box;
    } cases[] = {
        {Frame, 2, {18, 28, 96, 46}},         {CommandButton, 2, {12, 22, 100, 50}}, {ListBox, 2, {14, 24, 100, 50}},
        {Image, 2, {14, 24, 100, 50}},        {ListBox, 5, {14, 24, 103, 53}},       {Frame, 15, {18, 28, 109, 59}},
        {CommandButton, 0, {12, 22, 98, 48}},
    };
    for (const auto& c : cases) {
        // The leading BackBmp takes the first place, which shadowBoxes skips; without it the
        // control under test would be skipped and no box would come back.
        const std::vector<FormControl> controls{{BackBmp, {0, 0, 32, 32}, ""}, {c.kind, {10, 20, 100, 50}, ""}};
        const auto boxes = shadowBoxes(0, c.shadowWidth, controls);
        ASSERT_EQ(boxes.size(), 1u) << static_cast<int>(c.kind);
        EXPECT_EQ(boxes[0], c.box) << static_cast<int>(c.kind) << " width " << c.shadowWidth;
    }
}

TEST(BackgroundShadows, FirstAndHiddenControlsAreSkippedAndOrderKept) {
    const std::vector<FormControl> controls{
        {ListBox, {0, 0, 10, 10}, ""},                                                 // first: never shadowed
        {TextBox, {100, 100, 20, 10}, ""},     {ListBox, {200, 0, 20, 10}, "", false}, // hidden
        {CommandButton, {300, 0, 20, 10}, ""},                                         // not for type 1
        {PictureBox, {50, 60, 20, 10}, ""},
    };
    // These are the TextBox and the PictureBox, each moved by 4 in x and y. A shadow width of 2
    // leaves their sizes as they were.
    const std::vector<PixelRect> expected{{104, 104, 20, 10}, {54, 64, 20, 10}};
    EXPECT_EQ(shadowBoxes(1, 2, controls), expected);
    // A ListBox qualifies for type 1, so it is its place in the list, not its kind, that denies it
    // a shadow.
    EXPECT_TRUE(shadowBoxes(1, 2, {controls[0]}).empty());
    EXPECT_TRUE(shadowBoxes(1, 2, {}).empty());
    EXPECT_TRUE(shadowBoxes(4, 2, controls).empty());
}

} // namespace
} // namespace oribel

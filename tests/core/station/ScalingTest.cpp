/*
 * Checks how a screen size in twips becomes an x and a y ratio, and how those ratios then move,
 * stretch or leave alone each kind of control and a window.
 */
#include "station/Scaling.h"

#include <gtest/gtest.h>

using namespace oribel;

TEST(Scaling, FullHdScreenStretchesEachKindOfControl) {
    const Ratios ratios = computeRatios(28800, 16200, DesignWidthTwips);
    EXPECT_FLOAT_EQ(ratios.x, 3.0f);
    EXPECT_FLOAT_EQ(ratios.y, 2.25f);
    EXPECT_FLOAT_EQ(computeRatios(28800, 16200, DesignWidthTwipsWide).x, 2.969072f); // " 2.969072" on line 9

    // The expected rows come from ratios 3 and 2.25: 1000 gives 3000 across and 2250 down, 2000
    // gives 6000, 300 gives 675, and 12 gives 27. A PictureBox moves without stretching, and Other
    // keeps all five values.
    const ControlGeometry design{1000, 1000, 2000, 300, 12};
    struct Case {
        ControlKind kind;
        ControlGeometry expected;
    } cases[] = {
        {ControlKind::Label, {3000, 2250, 6000, 675, 27}},
        {ControlKind::CommandButton, {3000, 2250, 6000, 675, 27}},
        {ControlKind::TextBox, {3000, 2250, 6000, 675, 27}},
        {ControlKind::Frame, {3000, 2250, 6000, 675, 27}},
        {ControlKind::PictureBox, {3000, 2250, 2000, 300, 27}},
        {ControlKind::Image, {3000, 2250, 6000, 675, 12}},
        {ControlKind::Shape, {3000, 2250, 6000, 675, 12}},
        {ControlKind::OptionButton, {3000, 2250, 6000, 675, 12}},
        {ControlKind::Other, {1000, 1000, 2000, 300, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AjusterControle(c.kind, design, ratios), c.expected) << static_cast<int>(c.kind);
}

TEST(Scaling, DesignSizedScreenMovesNothing) {
    const Ratios ratios = computeRatios(9600, 7200, DesignWidthTwips);
    const ControlGeometry design{123, 456, 789, 10, 8.25};
    EXPECT_EQ(AjusterControle(ControlKind::Label, design, ratios), design);
    EXPECT_EQ(AjusterFenetre(design, ratios), design);
}

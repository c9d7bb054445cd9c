// The EPP5 behind the module seam: when a passation holds it, and its place among the choice boxes.
#include "personality/Epp5Module.h"
#include "station/Passation.h"

#include <gtest/gtest.h>

using namespace oribel;

namespace {

TEST(Epp5Module, HeldWhenItsLineIsNotEmptyAndOpensBoxOneOfTheJuniorSeries) {
    const Module& epp5 = Epp5Module;
    Passation p;
    EXPECT_FALSE(epp5.tenuePar(p));
    for (std::size_t q = 1; q <= 30; ++q)
        p.ReponsesEPP[q] = 2; // left by STOP: not scored
    EXPECT_FALSE(epp5.tenuePar(p));
    p.ScoreEPP5 = " 00 00 00 00 00 00";
    EXPECT_TRUE(epp5.tenuePar(p));
    EXPECT_EQ(epp5.code(), "EPP5");
    EXPECT_EQ(epp5.boite(), 0);
    EXPECT_EQ(epp5.serie(), Serie::Junior);
    EXPECT_TRUE(epp5.reserveASaSerie());
    EXPECT_EQ(epp5.ecranPresentation(), "Oribel_PreEPP5");
    EXPECT_EQ(epp5.premierEcranResultat(), "ORIBEL_ResEpp5");
}

} // namespace

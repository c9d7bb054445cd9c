// The EPP behind the module seam: when a passation holds it, and its place among the choice boxes.
#include "personality/EppModule.h"
#include "station/Passation.h"

#include <gtest/gtest.h>

using namespace oribel;

namespace {

TEST(EppModule, HeldWhenScoredOrWhenASaveHoldsAnswers) {
    // A score line is enough to hold the EPP. Without one, answers count only if they come from a
    // main series save and at least one is above 0. Answers left by STOP do not count, and a save
    // with nothing but zeros reads as not taken.
    struct Case {
        const char* what;
        bool scored;
        bool fromSave;
        bool junior;
        std::optional<int> answer; // the answer to question 12
        bool held;
    } cases[] = {
        {"scored in this visit", true, false, false, 3, true},
        {"not taken", false, false, false, std::nullopt, false},
        {"left by STOP with answers given", false, false, false, 3, false},
        {"main save with an answer", false, true, false, 1, true},
        {"main save answered all 0", false, true, false, 0, false},
        {"junior save", false, true, true, std::nullopt, false},
    };
    // Goes through the base type, as the rest of the station sees a module.
    const Module& epp = EppModule;
    for (const Case& c : cases) {
        Passation p;
        if (c.scored)
            p.ScoreEPP = "05 04 03 02 01 00 05 04 03 02 01 00 ";
        p.ChargeeDepuisSauvegarde = c.fromSave;
        p.SerieJunior = c.junior;
        // Gives a main save a 0 for each of the 54 questions; the case's own answer then replaces
        // the one for question 12.
        if (c.fromSave && !c.junior)
            for (std::size_t q = 1; q <= 54; ++q)
                p.ReponsesEPP[q] = 0;
        if (c.answer)
            p.ReponsesEPP[12] = *c.answer;
        EXPECT_EQ(epp.tenuePar(p), c.held) << c.what;
    }
}

TEST(EppModule, DescribesItsBoxAndScreens) {
    const Module& epp = EppModule;
    EXPECT_EQ(epp.code(), "EPP");
    EXPECT_EQ(epp.boite(), 0);
    EXPECT_EQ(epp.serie(), Serie::Principale);
    EXPECT_TRUE(epp.reserveASaSerie());
    EXPECT_EQ(epp.ecranPresentation(), "Oribel_PreEPP");
    EXPECT_EQ(epp.premierEcranResultat(), "ORIBEL_ResEpp");
}

} // namespace

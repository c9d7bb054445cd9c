// The forced choices shared by EVP and ELA: the walk through the 28 questions, the counts, the score line
// and the ranking.
#include "values/PairScoring.h"
#include "values/ElaBank.h"
#include "values/EvpBank.h"
#include "values/PairQuestionnaire.h"

#include <gtest/gtest.h>

using namespace oribel;

namespace {

// Gives the same side to every question and returns how often each item was chosen. answer()
// returns true once the last question is answered, so the loop counts the answers before it: 27,
// plus the one that ended the walk, makes 28.
PairCounts answerAll(const QuestionsPaires& questions, Cote cote) {
    PairQuestionnaire walk(questions);
    walk.start();
    int answers = 0;
    while (!walk.answer(cote))
        ++answers;
    EXPECT_EQ(answers + 1, 28);
    return PairScoring::countChoices(walk.choix());
}

TEST(PairScoring, AlwaysLeftCountsTheLeftAppearancesOfEachItem) {
    // The eight counts add up to 28, one per question. An item's left and right counts add up to
    // its number of appearances: item 2 of the EVP has 5 on the left and 2 on the right, 7 in all.
    EXPECT_EQ(answerAll(EvpBank::questions(), Cote::Gauche), (PairCounts{4, 5, 4, 4, 3, 3, 3, 2}));
    EXPECT_EQ(answerAll(ElaBank::questions(), Cote::Gauche), (PairCounts{5, 4, 4, 4, 3, 3, 3, 2}));
    EXPECT_EQ(answerAll(EvpBank::questions(), Cote::Droite), (PairCounts{3, 2, 3, 3, 4, 4, 4, 5}));
}

TEST(PairScoring, EveryValueIsOfferedSevenTimesAndPlaceOneEightTimes) {
    PairCounts evp{}, ela{};
    // The question list starts at 0 here, while choix() and question() number the questions from
    // 1. Items start at 1, hence the item - 1 below.
    for (int q = 0; q < 28; ++q) {
        for (int item : {EvpBank::questions()[q].gauche, EvpBank::questions()[q].droite})
            ++evp[item - 1];
        for (int item : {ElaBank::questions()[q].gauche, ElaBank::questions()[q].droite})
            ++ela[item - 1];
        // Question 1 is the one pair where the two lists may differ.
        if (q > 0) {
            EXPECT_EQ(ElaBank::questions()[q].gauche, EvpBank::questions()[q].gauche);
            EXPECT_EQ(ElaBank::questions()[q].droite, EvpBank::questions()[q].droite);
        }
    }
    EXPECT_EQ(evp, (PairCounts{7, 7, 7, 7, 7, 7, 7, 7}));
    // The ELA opens with 1 against 2 where the EVP has 2 against 8: place 1 gains an appearance
    // (8), place 8 loses one (6) and place 2 keeps its 7.
    EXPECT_EQ(ela, (PairCounts{8, 7, 7, 7, 7, 7, 7, 6}));
}

TEST(PairQuestionnaire, QuestionOneStoresItsRowAndClearsEarlierAnswers) {
    const struct {
        const QuestionsPaires& questions;
        Cote cote;
        int stored;
    } cases[] = {
        {EvpBank::questions(), Cote::Gauche, 2},
        {EvpBank::questions(), Cote::Droite, 8},
        {ElaBank::questions(), Cote::Gauche, 1},
        {ElaBank::questions(), Cote::Droite, 2},
    };
    for (const auto& c : cases) {
        PairQuestionnaire walk(c.questions);
        walk.start();
        for (int q = 1; q <= 20; ++q)
            walk.answer(Cote::Droite);
        walk.reset(); // a STOP: the answers stay until question 1 is answered
        EXPECT_TRUE(walk.choix()[20].has_value());
        walk.answer(c.cote);
        EXPECT_EQ(walk.choix()[1], c.stored);
        // Questions 2 to 20 had answers before the reset, so this shows that the new answer to
        // question 1 wiped them.
        for (int q = 2; q <= 28; ++q)
            EXPECT_FALSE(walk.choix()[q].has_value()) << q;
        EXPECT_EQ(walk.question(), 2);
    }
}

TEST(PairQuestionnaire, BackFromTenToSevenReplacesSevenAndKeepsEightAndNine) {
    PairQuestionnaire walk(EvpBank::questions());
    walk.start();
    for (int q = 1; q <= 9; ++q)
        walk.answer(Cote::Gauche);
    ASSERT_EQ(walk.question(), 10);
    for (int i = 0; i < 3; ++i)
        walk.back();
    EXPECT_EQ(walk.question(), 7);
    EXPECT_EQ(walk.paire().gauche, 4);
    EXPECT_EQ(walk.paire().droite, 5);
    // The first pass stored the left item, 4, so a stored 5 can come only from this new answer.
    walk.answer(Cote::Droite);
    EXPECT_EQ(walk.question(), 8);
    EXPECT_EQ(walk.choix()[7], 5);
    EXPECT_EQ(walk.choix()[8], 3) << "left of question 8, kept";
    EXPECT_EQ(walk.choix()[9], 4) << "left of question 9, kept";

    // Ten steps back from question 8 are more than there are: the walk stops at question 1.
    for (int i = 0; i < 10; ++i)
        walk.back();
    EXPECT_EQ(walk.question(), 1);
    EXPECT_EQ(walk.paire().gauche, 2);
}

TEST(PairScoring, ScoreLineIsWrittenAndReadBackDigitByDigit) {
    EXPECT_EQ(PairScoring::scoreLine({4, 5, 4, 4, 3, 3, 3, 2}), " 4 5 4 4 3 3 3 2");
    // Counts are taken by position, every second character from the second one: in " 7 x 3-1 2"
    // these are 7, x, 3, 1 and 2.
    const struct {
        const char* line;
        PairCounts counts;
    } cases[] = {
        {" 4 5 4 4 3 3 3 2", {4, 5, 4, 4, 3, 3, 3, 2}},
        {" 8 0 4", {8, 0, 4, 0, 0, 0, 0, 0}}, // too short: the missing values read as 0
        {"", {}},
        {" 7 x 3-1 2", {7, 0, 3, 1, 2, 0, 0, 0}}, // non-digits read as 0; the "-" is not a sign
    };
    for (const auto& c : cases)
        EXPECT_EQ(PairScoring::readScoreLine(c.line), c.counts) << c.line;
}

TEST(PairScoring, RankingListsAllEightByDecreasingCountInItemOrderWithinTies) {
    using Order = std::array<int, 8>;
    // Item 2 leads with 5, items 1, 3 and 4 follow with 4, then 5, 6 and 7 with 3, and item 8
    // closes with 2.
    EXPECT_EQ(PairScoring::rankByCount({4, 5, 4, 4, 3, 3, 3, 2}), (Order{2, 1, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(PairScoring::rankByCount({3, 3, 3, 3, 3, 3, 3, 3}), (Order{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(PairScoring::rankByCount({0, 0, 0, 0, 0, 0, 0, 8}), (Order{8, 1, 2, 3, 4, 5, 6, 7}));
    // A saved 9, above any possible count, still has its place.
    EXPECT_EQ(PairScoring::rankByCount({1, 9, 0, 0, 0, 0, 0, 0}), (Order{2, 1, 3, 4, 5, 6, 7, 8}));
}

} // namespace

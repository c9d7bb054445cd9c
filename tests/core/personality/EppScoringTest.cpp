// Tests of the EPP scoring: group selection, category scores, the ScoreEPP line, distribution, classes
// and ranking.
#include "personality/EppScoring.h"

#include "personality/EppQuestionnaire.h"
#include "station/Passation.h"

#include "support/EppAnswers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace oribel {
namespace {

using test::answersFor;

using Scores = std::array<int, 12>;

// The first function answers questions 1-30, the second the group questions from 31 on, so both
// stages get the same value.
EppAnswers allAnswers(int value) {
    return answersFor([=](int) { return value; }, [=](int) { return value; });
}

// The result holds group numbers counted from 1, highest score first rather than in numeric order:
// {12, 11, 10, 13, 0, 0} gives 4, 1, 2. When groups 2 to 5 tie at 5, it is group 5 that stays out.
TEST(EppScoring, SelectedGroupsAreTheHighestWithTiesToTheLowerNumber) {
    struct Case {
        std::array<int, 6> groupScores;
        std::array<int, 3> selected;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, {1, 2, 3}},     {{1, 5, 5, 5, 5, 2}, {2, 3, 4}},  {{20, 0, 0, 0, 20, 20}, {1, 5, 6}},
        {{3, 9, 3, 3, 9, 9}, {2, 5, 6}},     {{10, 4, 7, 7, 7, 1}, {1, 3, 4}}, {{0, 20, 5, 5, 15, 10}, {2, 5, 6}},
        {{12, 11, 10, 13, 0, 0}, {4, 1, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EppScoring::selectGroups(c.groupScores), c.selected);
}

TEST(EppScoring, WorkedExampleOfTheFirstGroup) {
    // Group 1 answered 4 everywhere in 1-30, the rest 0: group 1 scores 20 and is selected.
    const EppAnswers answers = answersFor([](int n) { return EppBank::group(n) == 1 ? 4 : 0; },
                                          [](int n) {
                                              if (n == 37 || n == 50)
                                                  return 4;
                                              if (n == 32 || n == 43)
                                                  return 0;
                                              return 2;
                                          });
    // An adjustment is added to the group score: 20 + 6 = 26 for category 1 and 20 - 6 = 14 for
    // category 2. Groups 2 and 3 come in on the tie at 0, and the answers of 2 leave their
    // categories at 0.
    const EppResults results = EppScoring::score(answers, std::nullopt);
    EXPECT_EQ(results.groupScores, (std::array<int, 6>{20, 0, 0, 0, 0, 0}));
    EXPECT_EQ(results.selectedGroups, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(results.scores[0], 26);
    EXPECT_EQ(results.scores[1], 14);
    EXPECT_EQ(results.adjustments[0], 6);
    EXPECT_EQ(results.adjustments[1], -6);
    // Two digits and a space per category, with a space after the twelfth too.
    EXPECT_EQ(results.ScoreEPP, "26 14 00 00 00 00 00 00 00 00 00 00 ");
    EXPECT_EQ(results.ranking, (Scores{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

// Five questions per group in 1-30 give a group score of 5 times the value. The selected groups 1
// to 3 then adjust their two categories: 4 gives 20 + 4 = 24, 3 gives 15 + 2 = 17, 2 gives 10 + 0.
// Groups 4 to 6 are not selected, so categories 7-12 keep the plain group score.
TEST(EppScoring, UniformAnswers) {
    struct Case {
        int value;
        const char* scoreLine;
        // The counts run from answer 4 at index 0 down to answer 0 at index 4. They add up to 36,
        // although a walk asks 42 questions.
        EppDistribution distribution;
        Scores ranking;
    } cases[] = {
        {0, "00 00 00 00 00 00 00 00 00 00 00 00 ", {0, 0, 0, 0, 36}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {4, "24 24 24 24 24 24 20 20 20 20 20 20 ", {36, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {2, "10 10 10 10 10 10 10 10 10 10 10 10 ", {0, 0, 36, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {3, "17 17 17 17 17 17 15 15 15 15 15 15 ", {0, 36, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const EppResults results = EppScoring::score(allAnswers(c.value), std::nullopt);
        EXPECT_EQ(results.selectedGroups, (std::array<int, 3>{1, 2, 3}));
        EXPECT_EQ(results.ScoreEPP, c.scoreLine);
        EXPECT_EQ(results.ComptesReponses, c.distribution);
        EXPECT_EQ(results.ranking, c.ranking);
    }
}

TEST(EppScoring, ScoresNeverFallBelowZero) {
    // Only question 1 (group 2) scores: groups 2, 1, 3 are selected. In each, the first category is
    // answered 0 twice and the second 4 twice: the first falls by 6, below its group score.
    const EppAnswers answers =
        answersFor([](int n) { return n == 1 ? 1 : 0; }, [](int n) { return EppBank::category(n) % 2 == 1 ? 0 : 4; });
    // Category 3 would be 1 - 6 = -5 and is held at 0, while adjustments keeps the raw -6.
    // Category 4 gets 1 + 6 = 7, and the second categories of groups 1 and 3 get 0 + 6 = 6.
    const EppResults results = EppScoring::score(answers, std::nullopt);
    ASSERT_EQ(results.selectedGroups, (std::array<int, 3>{2, 1, 3}));
    EXPECT_EQ(results.adjustments[2], -6);
    EXPECT_EQ(results.scores[2], 0);
    EXPECT_EQ(results.scores[3], 7);
    EXPECT_EQ(results.ScoreEPP, "00 06 00 07 00 06 00 00 00 00 00 00 ");
    EXPECT_EQ(results.ranking, (Scores{4, 2, 6, 1, 3, 5, 7, 8, 9, 10, 11, 12}));
}

// The ranking holds category numbers counted from 1. In the first case 26 and 14 put 4 and 9 in
// front, then come the pairs at 9, 5, 3, 1 and 0, the lower category first.
TEST(EppScoring, EqualScoresRankInCategoryOrder) {
    struct Case {
        Scores scores;
        Scores ranking;
    } cases[] = {
        {{5, 9, 5, 26, 0, 9, 1, 1, 14, 0, 3, 3}, {4, 9, 2, 6, 1, 3, 11, 12, 7, 8, 5, 10}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EppScoring::rank(c.scores), c.ranking);
}

// In the last case category 2 (class 0) and category 4 (class 6) drop out, so ten numbers remain
// and two places are filled with 0.
TEST(EppScoring, ComparisonOrderRunsFromClassFiveDownWithEqualClassesInCategoryOrder) {
    struct Case {
        Scores classes;
        Scores order;
    } cases[] = {
        {{3, 5, 1, 5, 2, 4, 3, 1, 4, 2, 3, 5}, {2, 4, 12, 6, 9, 1, 7, 11, 5, 10, 3, 8}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        // A class outside 1..5 leaves its category out and the order ends with zeros.
        {{5, 0, 3, 6, 3, 3, 3, 3, 3, 3, 3, 1}, {1, 3, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EppScoring::comparisonOrder(c.classes), c.order);
}

TEST(EppScoring, QuestionsNotAskedOrWithoutAValidAnswerCountForNothing) {
    EppAnswers answers = allAnswers(2);
    // A damaged answer in 1-30 and an empty or out-of-range one in 31-54 add no points and no counts.
    answers[5] = 17;
    answers[31] = std::nullopt;
    answers[32] = -3;
    const EppResults damaged = EppScoring::score(answers, std::nullopt);
    // Question 5 counts for group 5, which drops from 10 to 8 and, not being selected, passes 8 on
    // to categories 9 and 10. The three unusable answers take the counts from 36 to 33. A missing
    // answer in 31-54 leaves the adjustment at 0, as a 2 does.
    EXPECT_EQ(damaged.groupScores, (std::array<int, 6>{10, 10, 10, 10, 8, 10}));
    EXPECT_EQ(damaged.ComptesReponses, (EppDistribution{0, 0, 33, 0, 0}));
    EXPECT_EQ(damaged.selectedGroups, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(damaged.scores, (Scores{10, 10, 10, 10, 10, 10, 10, 10, 8, 8, 10, 10}));
}

TEST(EppScoring, ClassesComeFromThePupilsNorms) {
    EppNorms norms;
    norms.title = " des garçons";
    for (auto& limits : norms.limits)
        limits = {3.5, 6.5, 10.5, 14.5};
    // Category 7 scores 20, under its first limit of 20.5, so it lands in class 1 and goes last in
    // the comparison order. The other scores, 24 or 20, exceed 14.5 and give class 5.
    norms.limits[6] = {20.5, 22.5, 24.5, 25.5};
    const EppResults results = EppScoring::score(allAnswers(4), norms);
    EXPECT_EQ(results.classes, (Scores{5, 5, 5, 5, 5, 5, 1, 5, 5, 5, 5, 5}));
    EXPECT_EQ(results.comparisonOrder, (Scores{1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 7}));
    ASSERT_TRUE(results.norms);
    EXPECT_EQ(results.norms->title, " des garçons");
}

TEST(EppScoring, CompletedWalkFillsThePassation) {
    Passation passation;
    EppQuestionnaire walk(passation);
    walk.start();
    int n = 0;
    // The call in the condition does the work, so the body stays empty; the loop stops on the
    // first answer that does not lead to a next question.
    while (walk.answer(n++ % 5) == EppStep::Next) {
    }
    // Questions 1-30 take 0, 1, 2, 3, 4, 0...: groups 3, 1 and 5 lead and their twelve questions 31-54
    // follow; the other twelve carry the not-asked mark and count for nothing.
    ASSERT_EQ(walk.stage1()->selectedGroups, (std::array<int, 3>{3, 1, 5}));
    // scorePassation returns the results and also writes the score line and the counts into the
    // passation. Groups 2, 4 and 6 are not selected, so their two categories show equal scores: 07
    // 07, 09 09 and 07 07.
    const EppResults results = EppScoring::scorePassation(passation, std::nullopt);
    EXPECT_EQ(results.selectedGroups, (std::array<int, 3>{3, 1, 5}));
    EXPECT_EQ(passation.ScoreEPP, "18 07 07 07 15 09 09 09 12 10 07 07 ");
    EXPECT_EQ(passation.ComptesReponses, (EppDistribution{6, 7, 7, 8, 8}));
    EXPECT_EQ(results.ScoreEPP, passation.ScoreEPP);
    EXPECT_EQ(results.ComptesReponses, passation.ComptesReponses);
}

} // namespace
} // namespace oribel

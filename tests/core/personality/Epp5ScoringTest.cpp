// The EPP5 bank and scoring: item codes, scores, the ScoreEPP5 line read both ways, ties and the
// distribution of the statements' answers.
#include "personality/Epp5Scoring.h"
#include "station/Passation.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace oribel;

namespace {

using Scores = std::array<int, 6>;
using Ranking = std::array<int, 6>;

// Answers 1..30 from a function of the question number.
EppAnswers answers(const std::function<int(int)>& answer) {
    // Slots are indexed by question number, so nothing fills slot 0. Value-initialising the
    // optionals leaves it, and whatever lies past 30, unanswered.
    EppAnswers a{};
    for (int q = 1; q <= 30; ++q)
        a[static_cast<std::size_t>(q)] = answer(q);
    return a;
}

TEST(Epp5Bank, EachCategoryHasFourStatementsAndOneActionList) {
    // Item code to question numbers. Each set holds four statements (up to 24) and one action list
    // (25 to 30), hence the highest score of 4 x 2 + 4 = 12 per category.
    const std::map<int, std::set<int>> key = {
        {1, {2, 9, 15, 22, 29}},  {2, {1, 6, 17, 21, 25}}, {3, {3, 13, 16, 19, 28}},
        {4, {5, 10, 14, 20, 27}}, {5, {4, 8, 11, 24, 30}}, {6, {7, 12, 18, 23, 26}},
    };
    std::map<int, std::set<int>> found;
    for (int q = 1; q <= 30; ++q) {
        EXPECT_EQ(Epp5Bank::question(q).number, q);
        EXPECT_EQ(Epp5Bank::kind(q), q <= 24 ? Epp5QuestionKind::Affirmation : Epp5QuestionKind::ListeActions) << q;
        found[Epp5Bank::question(q).itemCode].insert(q);
    }
    // Comparing whole maps also fails on an item code outside 1..6, which would add an entry.
    EXPECT_EQ(found, key);
}

TEST(Epp5Bank, AnActionListReadsItsLeadALineBreakAndItsActions) {
    EXPECT_EQ(Epp5Bank::questionText(25),
              "De ces 4 actions que l'on peut faire sur un appareil, combien vous plaisent?   "
              "\r\nDEMONTER -  REPARER   -  NETTOYER   - MESURER          ");
    EXPECT_EQ(Epp5Bank::questionText(23), "Vous aimeriez bien travailler dans une grande surface ");
    for (int code = 1; code <= 6; ++code) {
        EXPECT_EQ(Epp5Bank::category(code).chartLabel.size(), 24u) << code;
        EXPECT_EQ(Epp5Bank::category(code).reportLabel.size(), 21u) << code;
    }
}

TEST(Epp5Scoring, ScoresLineRankingAndDistribution) {
    // A category sums its four statements and its list, so answers of 1 and 2 give 4 x 1 + 2 = 6.
    // Equal scores rank in the order 1, 2, 3, 4, 6, 5, with 6 ahead of 5. The counters hold the
    // statements answered 2, 1 and 0, in that order; lists are left out, so a full set of answers
    // adds up to 24.
    struct Case {
        const char* what;
        std::function<int(int)> answer;
        Scores scores;
        std::string line;
        Ranking ranking;
        Epp5Distribution counters;
    } cases[] = {
        {"all at the top",
         [](int q) { return q <= 24 ? 2 : 4; },
         {12, 12, 12, 12, 12, 12},
         " 12 12 12 12 12 12",
         {1, 2, 3, 4, 6, 5},
         {24, 0, 0}},
        {"all 0", [](int) { return 0; }, {0, 0, 0, 0, 0, 0}, " 00 00 00 00 00 00", {1, 2, 3, 4, 6, 5}, {0, 0, 24}},
        {"every statement Sans plus, every list 2",
         [](int q) { return q <= 24 ? 1 : 2; },
         {6, 6, 6, 6, 6, 6},
         " 06 06 06 06 06 06",
         {1, 2, 3, 4, 6, 5},
         {0, 24, 0}},
        // Care statements 2 and its list 4, the others 0: care first.
        {"care highest",
         [](int q) { return Epp5Bank::question(q).itemCode == 3 ? (q <= 24 ? 2 : 4) : 0; },
         {0, 0, 12, 0, 0, 0},
         " 00 00 12 00 00 00",
         {3, 1, 2, 4, 6, 5},
         {4, 0, 20}},
        // Sales and office tie at 7 above the others: office first.
        {"office before sales",
         [](int q) {
             // Codes 5 and 6 reach 4 x 1 + 3 = 7, and question 2 alone gives code 1 its single
             // point. Eight statements plus that one make nine answers of 1, leaving fifteen of 0.
             const int code = Epp5Bank::question(q).itemCode;
             return code == 5 || code == 6 ? (q <= 24 ? 1 : 3) : (q == 2 ? 1 : 0);
         },
         {1, 0, 0, 0, 7, 7},
         " 01 00 00 00 07 07",
         {6, 5, 1, 2, 3, 4},
         {0, 9, 15}},
    };
    for (const Case& c : cases) {
        const Epp5Results results = Epp5Scoring::score(answers(c.answer));
        EXPECT_EQ(results.scores, c.scores) << c.what;
        EXPECT_EQ(results.ScoreEPP5, c.line) << c.what;
        EXPECT_EQ(results.ranking, c.ranking) << c.what;
        EXPECT_EQ(results.ComptesReponses, c.counters) << c.what;
    }
}

TEST(Epp5Scoring, AnswersAQuestionCannotTakeCountForNothing) {
    EppAnswers a = answers([](int) { return 1; });
    a[1] = 3;            // a statement takes 0..2
    a[2] = std::nullopt; // not answered
    a[25] = 5;           // a list takes 0..4
    a[26] = -1;
    const Epp5Results results = Epp5Scoring::score(a);
    // With every answer at 1 each category would score 5. Category 1 loses question 2, category 2
    // loses questions 1 and 25, and category 6 loses question 26. The two dropped statements leave
    // 24 - 2 = 22 in the middle counter, and neither is counted as a 0.
    EXPECT_EQ(results.scores, (Scores{4, 3, 5, 5, 5, 4}));
    EXPECT_EQ(results.ComptesReponses, (Epp5Distribution{0, 22, 0}));
}

TEST(Epp5Scoring, ScoringAPassationStoresItsLineAndTheThreeCounters) {
    Passation p;
    p.ComptesReponses = {9, 9, 9, 9, 9}; // left by an earlier pupil's EPP
    // The statements split evenly, eight each on 0, 1 and 2. The first list gets -1, which is
    // ignored and does not touch the counters.
    p.ReponsesEPP = answers([](int q) { return q <= 24 ? q % 3 : q - 26; });
    const Epp5Results results = Epp5Scoring::scorePassation(p);
    EXPECT_EQ(p.ScoreEPP5, results.ScoreEPP5);
    // The passation has five counters and the EPP5 fills three, so the last two must be reset to 0
    // or the old 9s would survive.
    EXPECT_EQ(p.ComptesReponses, (std::array<int, 5>{8, 8, 8, 0, 0}));
}

TEST(Epp5Scoring, ResultsComeBackFromTheStoredLine) {
    // A line too short leaves the remaining categories at 0. In the last case 99 and 13 come down
    // to 12, while "xx" and -1 become 0.
    struct Case {
        std::string line;
        Scores scores;
    } cases[] = {
        {" 03 12 00 07 08 11", {3, 12, 0, 7, 8, 11}},
        {"", {0, 0, 0, 0, 0, 0}},
        {" 05 04", {5, 4, 0, 0, 0, 0}},
        // Out of 0..12 or not a number: brought into the range, so every category is still ranked.
        {" 99 xx 05 -1 12 13", {12, 0, 5, 0, 12, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Epp5Scoring::readScoreEPP5(c.line), c.scores) << '"' << c.line << '"';

    const Scores scores{3, 12, 0, 7, 8, 11};
    EXPECT_EQ(Epp5Scoring::readScoreEPP5(Epp5Scoring::formatScoreEPP5(scores)), scores);

    Passation saved;
    saved.ScoreEPP5 = " 99 xx 05 -1 12 13";
    saved.ComptesReponses = {10, 9, 5, 0, 0};
    const Epp5Results results = Epp5Scoring::fromPassation(saved);
    // The scores read are 12, 0, 5, 0, 12, 12. The three-way tie at 12 gives 1, 6, 5, then comes 3
    // with its 5, then 2 and 4 at 0.
    EXPECT_EQ(results.ranking, (Ranking{1, 6, 5, 3, 2, 4}));
    // The counters come from the stored ones, since this passation holds no answers to recount.
    EXPECT_EQ(results.ComptesReponses, (Epp5Distribution{10, 9, 5}));
}

} // namespace

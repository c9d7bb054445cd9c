// Tests of the EPP question walk: counters and captions, group selection after question 30, going back
// and abandoning.
#include "personality/EppQuestionnaire.h"

#include "station/Passation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace oribel {
namespace {

// A question of the second stage that was not asked, as saves write it.
constexpr std::optional<int> NotAsked = 99;

class EppQuestionnaireTest : public ::testing::Test {
protected:
    // The walk works directly on this passation, so tests read the answers there. It must be
    // started before the first question is asked for.
    EppQuestionnaireTest() : walk(passation) { walk.start(); }

    // Answers questions 1-30 with one value per group (index group - 1).
    void answerFirstThirty(const std::array<int, 6>& valueByGroup) {
        // Returns void because the ASSERT macros need it. A failed one leaves only this helper,
        // not the calling test. Question 30 must also report Next, as a second stage follows.
        for (int n = 1; n <= 30; ++n) {
            ASSERT_EQ(walk.currentQuestion(), n);
            ASSERT_EQ(walk.answer(valueByGroup[static_cast<std::size_t>(EppBank::group(n) - 1)]), EppStep::Next);
        }
    }

    // Answers every remaining question with `value`; returns the questions shown, in order.
    std::vector<int> answerToTheEnd(int value) {
        // A whole walk has 42 answers, so 60 turns are enough to finish and still end the loop if
        // Finished never comes.
        std::vector<int> shown;
        for (int guard = 0; guard < 60; ++guard) {
            shown.push_back(walk.currentQuestion());
            if (walk.answer(value) == EppStep::Finished)
                break;
        }
        return shown;
    }

    // Declared before the walk, which is built from it and keeps using it.
    Passation passation;
    EppQuestionnaire walk;
};

// Scores 0, 20, 5, 5, 15, 10: groups 2, 5 and 6 are selected.
constexpr std::array<int, 6> Groups256 = {0, 4, 1, 1, 3, 2};

TEST_F(EppQuestionnaireTest, FirstThirtyQuestionsShowTheirNumberAndKind) {
    EXPECT_FALSE(walk.canGoBack());
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(walk.currentQuestion(), n);
        // The total is 42 from the start: 30 common questions plus 12 from the three selected
        // groups, known before the groups are.
        EXPECT_EQ(walk.counterText(), " " + std::to_string(n) + " /42");
        EXPECT_EQ(walk.captionKind(), n >= 25 ? EppQuestionKind::WordList : EppQuestionKind::Statement);
        walk.answer(n % 5);
        EXPECT_EQ(passation.ReponsesEPP[static_cast<std::size_t>(n)], n % 5);
        EXPECT_EQ(walk.lastAnswer(), n % 5);
    }
    // The walk now stands on a question of the second stage, and those are all statements.
    EXPECT_EQ(walk.captionKind(), EppQuestionKind::Statement);
}

TEST_F(EppQuestionnaireTest, SelectedGroupsAskTheirTwelveQuestionsAtPositions31To42) {
    answerFirstThirty(Groups256);
    ASSERT_TRUE(walk.stage1());
    EXPECT_EQ(walk.stage1()->selectedGroups, (std::array<int, 3>{2, 5, 6}));

    // Each selected group brings the four late questions of its two categories: 31, 36, 45 and 52
    // for group 2, 33, 35, 44 and 51 for group 5, 38, 41, 48 and 53 for group 6. They are asked in
    // order of number, not group by group.
    const std::vector<int> expected = {31, 33, 35, 36, 38, 41, 44, 45, 48, 51, 52, 53};
    std::vector<int> shown;
    std::vector<std::string> counters;
    EppStep step = EppStep::Next;
    while (step == EppStep::Next) {
        shown.push_back(walk.currentQuestion());
        counters.push_back(walk.counterText());
        EXPECT_EQ(walk.captionKind(), EppQuestionKind::Statement);
        step = walk.answer(3);
    }
    EXPECT_TRUE(walk.finished());
    EXPECT_EQ(shown, expected);
    // The counter shows the position in the walk, not the question number: question 33 is second
    // in this stage and shows 32.
    for (std::size_t i = 0; i < counters.size(); ++i)
        EXPECT_EQ(counters[i], " " + std::to_string(31 + i) + " /42");
    // Questions of the groups not selected hold 99 by the end, which keeps them distinct from an
    // unanswered slot and from an answer of 0.
    for (int n : {32, 34, 37, 39, 40, 42, 43, 46, 47, 49, 50, 54})
        EXPECT_EQ(passation.ReponsesEPP[static_cast<std::size_t>(n)], NotAsked) << n;
    for (int n : expected)
        EXPECT_EQ(passation.ReponsesEPP[static_cast<std::size_t>(n)], 3) << n;
}

TEST_F(EppQuestionnaireTest, TiedGroupsGoToTheLowerNumbers) {
    answerFirstThirty({0, 0, 0, 0, 0, 0});
    // Six equal scores select groups 1, 2 and 3, and the questions below are those of their six
    // categories.
    EXPECT_EQ(walk.stage1()->selectedGroups, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(answerToTheEnd(2), (std::vector<int>{31, 32, 34, 36, 37, 39, 43, 45, 46, 50, 52, 54}));
}

TEST_F(EppQuestionnaireTest, GoingBackShowsThePreviousAskedQuestionWithItsCaptions) {
    // Going back follows the questions asked, not the numbers. The second stage here runs 31, 33,
    // 35, 36, 38, 41, so from 38 the previous one is 36, fourth in the stage, and the counter
    // reads 30 + 4 = 34.
    struct Case {
        int from; // question on screen before going back
        int to;   // question shown after
        std::string counter;
        EppQuestionKind captions;
    } cases[] = {
        {2, 1, " 1 /42", EppQuestionKind::Statement},    {25, 24, " 24 /42", EppQuestionKind::Statement},
        {26, 25, " 25 /42", EppQuestionKind::WordList},  {31, 30, " 30 /42", EppQuestionKind::WordList},
        {33, 31, " 31 /42", EppQuestionKind::Statement}, {38, 36, " 34 /42", EppQuestionKind::Statement},
        {44, 41, " 36 /42", EppQuestionKind::Statement},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Puts the walk back on question 1, whatever the previous case left behind.
        walk.abandon();
        for (int guard = 0; guard < 60 && walk.currentQuestion() != c.from; ++guard) {
            const int n = walk.currentQuestion();
            ASSERT_EQ(walk.answer(n <= 30 ? Groups256[static_cast<std::size_t>(EppBank::group(n) - 1)] : 2),
                      EppStep::Next);
        }
        ASSERT_EQ(walk.currentQuestion(), c.from);
        // A copy taken before the step, to show that going back changes the position and not the
        // answers.
        const auto answersBefore = passation.ReponsesEPP;
        walk.back();
        EXPECT_EQ(walk.currentQuestion(), c.to);
        EXPECT_EQ(walk.counterText(), c.counter);
        EXPECT_EQ(walk.captionKind(), c.captions);
        EXPECT_EQ(passation.ReponsesEPP, answersBefore);
    }
}

TEST_F(EppQuestionnaireTest, BackAtTheFirstQuestionChangesNothing) {
    walk.back();
    EXPECT_EQ(walk.currentQuestion(), 1);
    EXPECT_EQ(walk.counterText(), " 1 /42");
}

TEST_F(EppQuestionnaireTest, AnsweringAgainAfterGoingBackKeepsTheLaterAnswersUntilReanswered) {
    answerFirstThirty(Groups256);
    walk.answer(4); // 31
    walk.answer(1); // 33
    walk.answer(0); // 35
    ASSERT_EQ(walk.currentQuestion(), 36);
    // Two steps lead from 36 to 35 and then to 33, the second question of the stage.
    walk.back();
    walk.back();
    ASSERT_EQ(walk.currentQuestion(), 33);
    EXPECT_EQ(walk.counterText(), " 32 /42");
    walk.answer(3);
    // The new answer moves on to the next question asked, 35, not straight back to 36 where the
    // pupil had been.
    EXPECT_EQ(walk.currentQuestion(), 35);
    EXPECT_EQ(walk.counterText(), " 33 /42");
    EXPECT_EQ(passation.ReponsesEPP[31], 4);
    EXPECT_EQ(passation.ReponsesEPP[33], 3);
    EXPECT_EQ(passation.ReponsesEPP[35], 0); // shown again, not yet answered again
}

TEST_F(EppQuestionnaireTest, AnsweringQuestion30AgainReselectsTheGroups) {
    // Groups 1 and 6 both at 10 except that question 30 (group 1) is answered 0 first: 8 against 10.
    for (int n = 1; n <= 29; ++n)
        walk.answer(std::array{2, 4, 1, 1, 3, 2}[static_cast<std::size_t>(EppBank::group(n) - 1)]);
    // The scores are now 8, 20, 5, 5, 15 and 10, so group 6 takes the third place ahead of group
    // 1.
    walk.answer(0);
    EXPECT_EQ(walk.stage1()->selectedGroups, (std::array<int, 3>{2, 5, 6}));
    // Answers the first six late questions, among them 38 and 41 of group 6, which the new
    // selection will drop.
    for (int n : {31, 33, 35, 36, 38, 41}) {
        ASSERT_EQ(walk.currentQuestion(), n);
        walk.answer(4);
    }
    while (walk.currentQuestion() != 30)
        walk.back();
    EXPECT_EQ(walk.counterText(), " 30 /42");
    EXPECT_EQ(walk.captionKind(), EppQuestionKind::WordList);

    walk.answer(4); // group 1 now 12: it displaces group 6
    // The groups are listed by falling score, 20, 15 and 12, which is why 1 comes last.
    EXPECT_EQ(walk.stage1()->selectedGroups, (std::array<int, 3>{2, 5, 1}));
    EXPECT_EQ(walk.counterText(), " 31 /42");
    EXPECT_EQ(answerToTheEnd(1), (std::vector<int>{31, 32, 33, 35, 36, 37, 43, 44, 45, 50, 51, 52}));
    // Questions 38 and 41 were answered 4 under the first selection. Those answers must give way
    // to the mark, or a group no longer selected would keep points.
    for (int n : {38, 41, 48, 53}) // group 6, no longer selected
        EXPECT_EQ(passation.ReponsesEPP[static_cast<std::size_t>(n)], NotAsked) << n;
    EXPECT_EQ(passation.ReponsesEPP[32], 1); // group 1, newly asked
}

TEST_F(EppQuestionnaireTest, AnsweringQuestionOneClearsAnEarlierEpp) {
    // Leftovers of an earlier walk: a mark for a question not asked, and an answer.
    passation.ReponsesEPP[40] = 99;
    passation.ReponsesEPP[12] = 3;
    walk.answer(2);
    // Goes past the last question, 54, because the whole array is cleared and not only the part
    // this walk uses.
    for (int n = 2; n <= 60; ++n)
        EXPECT_FALSE(passation.ReponsesEPP[static_cast<std::size_t>(n)]) << n;
    EXPECT_EQ(passation.ReponsesEPP[1], 2);
}

TEST_F(EppQuestionnaireTest, AbandonDiscardsTheAnswersAndRestartsAtQuestionOne) {
    answerFirstThirty(Groups256);
    walk.answer(4);
    walk.abandon();
    EXPECT_EQ(walk.currentQuestion(), 1);
    EXPECT_EQ(walk.counterText(), " 1 /42");
    EXPECT_EQ(walk.captionKind(), EppQuestionKind::Statement);
    // The selection goes as well, otherwise the next walk could ask questions of groups chosen
    // from discarded answers.
    EXPECT_FALSE(walk.stage1());
    for (const auto& answer : passation.ReponsesEPP)
        EXPECT_FALSE(answer);
}

TEST_F(EppQuestionnaireTest, OutOfRangeValuesAndAnswersAfterTheEndChangeNothing) {
    // Answers run from 0 to 4. Anything else is refused and the same question stays on screen,
    // though the step returned is still Next.
    for (int value : {-1, 5, 99}) {
        EXPECT_EQ(walk.answer(value), EppStep::Next);
        EXPECT_EQ(walk.currentQuestion(), 1);
        EXPECT_FALSE(passation.ReponsesEPP[1]);
    }
    answerFirstThirty(Groups256);
    answerToTheEnd(2);
    const auto answers = passation.ReponsesEPP;
    // Once finished, the walk is closed in both directions: a further answer only reports Finished
    // again, and going back has no effect.
    EXPECT_EQ(walk.answer(4), EppStep::Finished);
    walk.back();
    EXPECT_FALSE(walk.canGoBack());
    EXPECT_EQ(passation.ReponsesEPP, answers);
}

TEST_F(EppQuestionnaireTest, QuestionTextFollowsThePupilsSex) {
    passation.Sexe = Sexe::Fille;
    // Thirteen answers bring up question 14, the first with two wordings.
    for (int n = 1; n < 14; ++n)
        walk.answer(2);
    EXPECT_EQ(walk.questionText(), "Si c'était possible, vous aimeriez ressembler à une femme d'affaires.");
    // The sex is read from the passation each time the text is asked for, so a change shows
    // without restarting the walk.
    passation.Sexe = Sexe::Garcon;
    EXPECT_EQ(walk.questionText(), "Si c'était possible, vous aimeriez ressembler à un homme d'affaires.");
}

} // namespace
} // namespace oribel

// The walk of the EPP questionnaire screen, without any widget: which question is shown, its counter and
// captions, answering, going back and abandoning. Answers go straight into the Passation's ReponsesEPP.
#pragma once

#include "personality/EppBank.h"
#include "personality/EppScoring.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

struct Passation;

enum class EppStep {
    Next,     // show the (new) current question
    Finished, // the walk passed question 54: run the final scoring and show the results
};

class EppQuestionnaire {
public:
    explicit EppQuestionnaire(Passation& passation);

    // The presentation screen's Suite: question 1, counter reset. Stored answers stay until question 1
    // is answered.
    void start();

    // Number of the question on screen, 1..54 (QuestionCourante).
    int currentQuestion() const { return m_question; }
    // Rank of the question among the 42 asked: its number up to 30, then 31..42.
    int position() const { return m_position; }
    // The counter at the top right: " 7 /42".
    std::string counterText() const;
    // Text of the current question for the pupil's sex.
    std::string questionText() const;
    // Kind of the current question, which sets the answer captions.
    EppQuestionKind captionKind() const;
    // The five answer captions from left to right (values 4, 3, 2, 1, 0).
    std::array<std::string_view, 5> answerCaptions() const;
    bool canGoBack() const { return !m_finished && m_question > 1; }
    bool finished() const { return m_finished; }
    std::optional<int> lastAnswer() const { return m_lastAnswer; }
    // Group scores, selected groups and distribution of 1-24, set each time question 30 is answered.
    const std::optional<EppStage1>& stage1() const { return m_stage1; }

    // Records the answer 0..4 to the current question and moves on. Answering question 1 first clears
    // every stored answer; answering question 30 (again) reselects the groups; the walk over 31-54 marks
    // the questions of the groups not selected with the not-asked mark. A value outside 0..4, or an
    // answer after the end, changes nothing.
    EppStep answer(int value);

    // Back bar or R: the previous question that was asked; no stored answer changes.
    void back();

    // STOP or S: the stored answers are discarded and the next EPP starts again at question 1.
    void abandon();

private:
    Passation& m_passation;
    int m_question = 1;
    int m_position = 1;
    bool m_finished = false;
    std::optional<int> m_lastAnswer;
    std::optional<EppStage1> m_stage1;
};

} // namespace oribel

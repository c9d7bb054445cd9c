// The EPP question walk: questions 1-30 in order, then only the questions 31-54 of the selected groups.
#include "personality/EppQuestionnaire.h"

#include "station/Passation.h"

#include <algorithm>

namespace oribel {

// Moves the pupil through the questions, writing each accepted answer straight into the Passation,
// which must outlive this object because only a reference is held. The answer to question 30 fixes
// the groups, and the walk then stops only at their questions. Going back relies on the marks left
// on the skipped ones.
EppQuestionnaire::EppQuestionnaire(Passation& passation) : m_passation(passation) {}

void EppQuestionnaire::start() {
    m_question = 1;
    m_position = 1;
    m_finished = false;
    m_lastAnswer.reset();
    m_stage1.reset();
}

std::string EppQuestionnaire::counterText() const {
    return " " + std::to_string(m_position) + " /" + std::to_string(EppBank::AskedCount);
}

std::string EppQuestionnaire::questionText() const {
    return EppBank::questionText(m_question, m_passation.Sexe.code());
}

EppQuestionKind EppQuestionnaire::captionKind() const {
    return EppBank::kind(m_question);
}

std::array<std::string_view, 5> EppQuestionnaire::answerCaptions() const {
    return EppBank::answerLabels(captionKind());
}

EppStep EppQuestionnaire::answer(int value) {
    if (m_finished)
        return EppStep::Finished;
    if (value < 0 || value > EppBank::MaxAnswer)
        return EppStep::Next;
    auto& answers = m_passation.ReponsesEPP;
    int n = m_question;
    m_lastAnswer = value;
    if (n == 1) {
        answers.fill(std::nullopt);
        m_stage1.reset();
    }
    // Stored after the clearing above, which would otherwise erase answer 1, and before stage1,
    // which reads answer 30.
    answers[static_cast<std::size_t>(n)] = value;
    if (n == EppBank::SelectionQuestion) {
        m_stage1 = EppScoring::stage1(answers);
        m_passation.ComptesReponses = m_stage1->distribution;
        m_position = EppBank::SelectionQuestion;
    }
    if (n < EppBank::SelectionQuestion) {
        m_question = m_position = n + 1;
        return EppStep::Next;
    }

    if (!m_stage1)
        m_stage1 = EppScoring::stage1(answers);
    const auto& selected = m_stage1->selectedGroups;
    for (;;) {
        ++n;
        if (n > EppBank::QuestionCount) {
            m_finished = true;
            return EppStep::Finished;
        }
        if (std::find(selected.begin(), selected.end(), EppBank::group(n)) != selected.end())
            break;
        // Overwrites an answer left from an earlier pass whose group is no longer selected.
        answers[static_cast<std::size_t>(n)] = EppBank::NotAskedMark;
    }
    m_question = n;
    ++m_position;
    return EppStep::Next;
}

void EppQuestionnaire::back() {
    if (!canGoBack())
        return;
    const auto& answers = m_passation.ReponsesEPP;
    int previous = m_question - 1;
    while (previous > EppBank::SelectionQuestion &&
           answers[static_cast<std::size_t>(previous)] == EppBank::NotAskedMark)
        --previous;
    // The counter moves one step however many questions were skipped: from question 33 at rank 31,
    // with 32 and 31 marked, it returns to 30.
    m_position = previous <= EppBank::SelectionQuestion ? previous : m_position - 1;
    m_question = previous;
}

// The answers are wiped here because start leaves them in place.
void EppQuestionnaire::abandon() {
    m_passation.ReponsesEPP.fill(std::nullopt);
    m_passation.ComptesReponses.fill(0);
    start();
}

} // namespace oribel

// The walk through the 28 forced choices of EVP or ELA: the question on display (QuestionCourante), the
// answer table ChoixPaires, answering by side and going back.
#pragma once

#include "values/TablePaires.h"

#include <array>
#include <optional>

namespace oribel {

enum class Cote { Gauche = 1, Droite = 2 };

// The item chosen at each question, entries 1..28 (entry 0 unused); empty where none was chosen.
using ChoixPaires = std::array<std::optional<int>, PairQuestionCount + 1>;

class PairQuestionnaire {
public:
    explicit PairQuestionnaire(const QuestionsPaires& questions) : m_questions(questions) {}

    // Question 1 of a fresh screen, the answer table cleared.
    void start();
    // 1..28 while answering; 29 once the 28th answer is given.
    int question() const { return m_question; }
    bool finished() const { return m_question > PairQuestionCount; }
    // The pair of the question on display (question 28's after the last answer).
    Paire paire() const;
    // Stores the item on that side at the current question and moves on; answering question 1 first clears
    // every stored answer. Returns true when that was the 28th answer. Does nothing once finished.
    bool answer(Cote cote);
    // The question before, never below 1; its stored answer stays until it is answered again.
    void back();
    // After a STOP or the results: the next walk starts at question 1, answers kept until question 1 is answered.
    void reset() { m_question = 1; }

    const ChoixPaires& choix() const { return m_choix; }

private:
    const QuestionsPaires& m_questions;
    int m_question = 1;
    ChoixPaires m_choix{};
};

} // namespace oribel

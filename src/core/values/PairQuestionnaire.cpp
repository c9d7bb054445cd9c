/*
 * Moves a position through a fixed table of 28 pairs and records the item number picked at each
 * step.
 */
#include "values/PairQuestionnaire.h"

#include <algorithm>

namespace oribel {

void PairQuestionnaire::start() {
    m_question = 1;
    m_choix.fill(std::nullopt);
}

Paire PairQuestionnaire::paire() const {
    const int q = std::clamp(m_question, 1, PairQuestionCount);
    return m_questions[static_cast<std::size_t>(q - 1)];
}

bool PairQuestionnaire::answer(Cote cote) {
    if (finished())
        return false;
    if (m_question == 1)
        m_choix.fill(std::nullopt);
    const Paire p = paire();
    m_choix[static_cast<std::size_t>(m_question)] = cote == Cote::Gauche ? p.gauche : p.droite;
    ++m_question;
    return finished();
}

void PairQuestionnaire::back() {
    // From 29, the finished state, this gives 28 and reopens the last question; from 1 it gives 0,
    // which is raised back to 1.
    m_question = std::max(1, std::min(m_question, PairQuestionCount + 1) - 1);
}

} // namespace oribel

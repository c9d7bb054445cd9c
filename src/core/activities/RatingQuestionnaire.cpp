/*
 * Walks through the items one rating at a time and turns the ratings into the answer line, and
 * back. The item number runs from 1 while the array starts at 0.
 */
#include "activities/RatingQuestionnaire.h"

#include <algorithm>

namespace oribel {

void RatingQuestionnaire::commencer(int count) {
    changerNombre(count);
    m_question = 1;
    m_step = Step::Start;
}

void RatingQuestionnaire::changerNombre(int count) {
    m_count = std::clamp(count, 0, CapaciteNotes);
}

std::string RatingQuestionnaire::compteur() const {
    const std::string question = " " + std::to_string(m_question);
    const std::string count = " " + std::to_string(m_count);
    switch (m_step) {
    case Step::Start:
        return question;
    case Step::Forward:
        return question + " /" + count;
    case Step::Back:
        return question + std::string(m_afterBack) + count;
    }
    return question;
}

bool RatingQuestionnaire::noter(int note) {
    if (note < 0 || note > 4 || m_question < 1 || m_question > CapaciteNotes)
        return false;
    // Going back to item 1 and rating it again also clears the ratings given to later items.
    if (m_question == 1)
        m_notes.fill(0);
    m_notes[static_cast<std::size_t>(m_question - 1)] = note;
    ++m_question;
    m_step = Step::Forward;
    // With 58 items, rating the 58th moves m_question to 59 and returns true.
    return m_question > m_count;
}

void RatingQuestionnaire::retour() {
    m_question = std::max(m_question - 1, 1);
    m_step = Step::Back;
}

std::string RatingQuestionnaire::ligneReponses() const {
    std::string line;
    for (int i = 0; i < m_count; ++i) {
        line += ' ';
        line += static_cast<char>('0' + m_notes[static_cast<std::size_t>(i)]);
    }
    return line;
}

// " 4 0 3" has 6 characters, hence 3 ratings, read at indexes 1, 3 and 5. An odd last character is
// ignored.
std::vector<int> notesDepuisLigne(std::string_view ligne, int limit) {
    const int count = std::min({static_cast<int>(ligne.size() / 2), limit, CapaciteNotes});
    std::vector<int> notes;
    for (int i = 1; i <= count; ++i) {
        const char digit = ligne[static_cast<std::size_t>(2 * i - 1)];
        notes.push_back(digit >= '0' && digit <= '4' ? digit - '0' : -1);
    }
    return notes;
}

} // namespace oribel

// The rating walk shared by the EAR and the EAR5: one item after the other rated 0 to 4 (NotesEAR), back
// and stop, the counter of the question screen and the answer line the passation stores.
#pragma once

#include "activities/ItemFile.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

// An answer box of the question screen: its text and the rating it gives.
struct CaseNote {
    std::string_view texte;
    int note;
};

class RatingQuestionnaire {
public:
    // afterBack: what joins the item and the count in the counter after a step back (" /" or "/").
    explicit RatingQuestionnaire(std::string_view afterBack) : m_afterBack(afterBack) {}

    // Item 1 of `count` (at most 60 are rated); the counter shows " 1".
    void commencer(int count);
    // The item file was replaced: `count` items from now on; the item on display stays.
    void changerNombre(int count);

    int question() const { return m_question; }
    int nombre() const { return m_count; }
    // " 2 / 58" after a rating, " 2/ 58" (afterBack) after a step back, " 1" at the start.
    std::string compteur() const;

    // Stores the rating of the item on display (rating item 1 first clears every rating) and moves on;
    // true when that was the last item. A rating outside 0..4 changes nothing.
    bool noter(int note);
    // The item before, not below item 1; its rating stays until it is given again.
    void retour();
    // STOP: the next walk starts at item 1.
    void abandonner() { m_question = 1; }

    // ReponsesEAR or ReponsesEAR5: a blank and the rating digit for each item, in file order.
    std::string ligneReponses() const;

private:
    enum class Step { Start, Forward, Back };

    std::string_view m_afterBack;
    std::array<int, CapaciteNotes> m_notes{};
    int m_question = 1;
    int m_count = 0;
    Step m_step = Step::Start;
};

// The ratings of a stored answer line: the digit at character 2i for item i, for as many items as the line
// holds pairs of characters, at most `limit` (and never beyond the 60 of NotesEAR). A character that is not a
// rating 0..4 gives -1, which no group lists.
std::vector<int> notesDepuisLigne(std::string_view ligne, int limit = CapaciteNotes);

} // namespace oribel

// The ELA of a visit, from its presentation page Oribel_PreEVp5 to the return to the choice screen: the 28
// choices between two places with the two buttons, the scoring, the result screen Oribel_ResValeur5 and the
// end of the module with its printing question.
#pragma once

#include "station/Navigator.h"
#include "values/ElaBank.h"
#include "values/PairSession.h"

#include <string>
#include <vector>

namespace oribel {

namespace Ecran {
inline constexpr std::string_view PreEVp5 = "Oribel_PreEVp5";
inline constexpr std::string_view QuestionsELA = "oribel_Evp5";
inline constexpr std::string_view ResValeur5 = "Oribel_ResValeur5";
} // namespace Ecran

class ElaSession : public PairSession {
public:
    ElaSession(Station& station, Navigator& navigator, PrintProgress& progress);

    // Presentation page Oribel_PreEVp5.
    std::vector<std::string> textesPresentation() const;
    // Its "Suite", Enter, space or S: a fresh question screen on question 1.
    void commencer();
    void presentationCharacter(char32_t typed);

    // Question screen oribel_Evp5.
    static std::string titreQuestions();
    static std::string texteQuestion();
    static std::string texteCentral();
    // compteur(): " 1" on arrival, " 7 / 28" after a choice or the back button, " 7" after the key R.
    std::string nomBouton(Cote cote) const;
    std::string definitionBouton(Cote cote) const;

    // One of the two buttons.
    void choisir(Cote cote);
    // The button "Pour revenir en arrière".
    void retour();
    // R goes back, S stops; nothing else, arrows included, does anything.
    void questionnaireCharacter(char32_t typed);

    // Result screen Oribel_ResValeur5, from ScoreELA.
    static std::string titreResultats();
    // The label directly followed by the count as a number: "Bureau 5 ".
    std::vector<std::string> lignesClassement() const;
    // An empty line, then a blank and each definition in place order.
    static std::vector<std::string> lignesDefinitions() { return definitions(ElaBank::places()); }
    // Any key or its "Suite": ends the module, or goes on to the next result of a save being re-read.
    void finModule();
};

} // namespace oribel

// The EVP of a visit, from its presentation page to the return to the choice screen: the 28 choices by
// mouse or keyboard, the look of the two value boxes, the scoring, the result screen and the end of the
// module with its printing question.
#pragma once

#include "station/Navigator.h"
#include "values/EvpBank.h"
#include "values/PairSession.h"

#include <string>
#include <vector>

namespace oribel {

namespace Ecran {
inline constexpr std::string_view PreEVP = "Oribel_PreEVP";
inline constexpr std::string_view QuestionsEVP = "oribel_Evp";
inline constexpr std::string_view ResValeur = "Oribel_ResValeur";
} // namespace Ecran

// A key on the question screen.
enum class ToucheEvp { Gauche, Droite, Entree, Retour, Stop, Autre };

// How a value box is drawn.
enum class FondCase { Sarcelle, Jaune, Sombre }; // RGB(0,128,128), (255,255,0), (0,64,64)
enum class EncreCase { BordureInactive, Blanc, Noir };
struct AspectCase {
    bool opaque = false;
    FondCase fond = FondCase::Sarcelle;
    EncreCase encre = EncreCase::BordureInactive;
    bool operator==(const AspectCase&) const = default;
};

class EvpSession : public PairSession {
public:
    EvpSession(Station& station, Navigator& navigator, PrintProgress& progress);

    // Presentation page.
    static std::string titrePresentation();
    std::vector<std::string> textesPresentation() const;
    // Its "Suite", Enter, space or S: question 1.
    void commencer();
    void presentationCharacter(char32_t typed);

    // Question screen oribel_Evp.
    static std::string titreQuestions();
    static std::string texteQuestion();
    static std::string texteCentral();
    // compteur(): "1 / 28" on arrival, then " 13 /28".
    // A line break, then the value's name.
    std::string nomCase(Cote cote) const;
    std::string definitionCase(Cote cote) const;
    AspectCase aspect(Cote cote) const { return cote == Cote::Gauche ? m_aspects[0] : m_aspects[1]; }

    // A click on a value box.
    void cliquer(Cote cote);
    // A click on the back bar.
    void retour();
    // A key: arrows select a side, Enter answers it once an arrow was pressed, R goes back, S stops.
    void touche(ToucheEvp key);
    static ToucheEvp toucheDe(char32_t typed);

    // Result screen Oribel_ResValeur, from ScoreEVP.
    static std::string titreResultats();
    // Label, tab to column 30, the count as a number (" 4 "): ranked by decreasing count.
    std::vector<std::string> lignesClassement() const;
    // An empty line, then a blank and each definition in value order.
    static std::vector<std::string> lignesDefinitions() { return definitions(EvpBank::values()); }
    // Its "Suite": ends the module, or goes on to the next result of a save being re-read.
    void finModule();
    static bool estSuite(char32_t typed);

private:
    void repondre(Cote cote);
    void setCompteur();
    void resetAspects(EncreCase encre);

    Cote m_cote = Cote::Droite;
    bool m_flecheFaite = false;
    std::array<AspectCase, 2> m_aspects{};
};

} // namespace oribel

/*
 * Presents three reading pages, numbered 2 to 4, that lead from the home screen towards the
 * modules. The constructor sets the title and lines of one page, and textesLus gives them to the
 * read-aloud. suite moves from page 2 to 3 to 4, then to Choix or Debut according to
 * PassationReduite. The texts of pages 3 and 4 are fixed from that same flag at construction,
 * which is why HomeController::toggleReduced closes these two pages when it changes the flag.
 */
#include "station/IntroController.h"

#include "station/Station.h"

namespace oribel {

IntroController::IntroController(Station& station, Navigator& navigator, int page)
    : m_station(station), m_navigator(navigator), m_page(page) {
    const bool reduced = station.PassationReduite;
    switch (page) {
    case 2:
        // Page 2 reads the same in both modes, so unlike the next two it does not go out of date
        // when the mode is toggled.
        m_titre = " -1- Construire son projet -";
        m_sousTitre = " A lire et à relire";
        m_lignes = {
            "Pour construire un projet professionnel il faut :",
            "- SE CONNAITRE soi-même : faire le point sur ses  intérêts, sa personnalité, ses valeurs etc.",
            "- S'INFORMER sur les METIERS, connaître ce que l'on y fait, apprécier les conditions d'exercice, les "
            "lieux de travail etc.",
            "- S'INFORMER sur les ETUDES, les itinéraires à suivre, apprécier les difficultés, les durées, les "
            "examens ou concours à passer...",
            "- DECIDER : choisir une solution en tenant compte de ses propres attentes, de  ses propres critères mais "
            "aussi des EXIGENCES DU MONDE PROFESSIONNEL.",
            "- AGIR : Entreprendre les actions nécessaires pour  arriver à son but. Connaître le calendrier des "
            "opérations, savoir dans quel ordre faire les démarches...",
        };
        break;
    case 3:
        m_titre = " -2- Construire son projet -";
        // Both modes fill five places, with an empty string where reduced mode drops a module, so
        // the lines after it keep their positions.
        m_lignes = {
            "O.R.I.B.E.L. peut vous aider à mieux vous connaître pour vous conduire vers un ensemble d'informations "
            "contenues dans les différents casiers de la documentation.",
            reduced ? "Voici les modules que ORIBEL vous propose :" : "Voici trois modules que ORIBEL vous propose :",
            reduced ? ""
                    : "-1- Questionnaire PERSONNALITE PROFESSIONNELLE pour faire le point sur ce que vous aimeriez "
                      "faire et à quel TYPE PROFESSIONNEL vous correspondez.",
            reduced ? "Interrogation sur les METIERS que vous recherchez (58 métiers proposés). C'est ce module qui "
                      "vous indiquera le CAP ou BAC PRO à préparer."
                    : "-2- Exploration et connaissance de vos VALEURS, c'est à dire ce que vous attendez d'un métier.",
            reduced
                ? "Interrogation sur les ACTIVITES professionnelles que vous recherchez (vendre, réparer, enseigner "
                  "etc.). C'est ce module ACTIVITE qui vous indiquera les casiers que vous pouvez consulter."
                : "-3- Interrogation sur les ACTIVITES professionnelles que vous recherchez (vendre, réparer, "
                  "enseigner etc.). C'est ce module ACTIVITE qui vous donnera des indications sur les documents à "
                  "consulter.",
        };
        break;
    default:
        // Any number other than 2 or 3 is treated as page 4, so m_page leaves the constructor as
        // 2, 3 or 4.
        m_page = 4;
        m_titre = " -3- Construire son projet -";
        m_lignes = {
            reduced
                ? "Ce module ACTIVITES RECHERCHEES vous permettra très rapidement de faire le point sur vos intérêts "
                  "et vous indiquera les casiers de la documentation à consulter."
                : "Si vous êtes pressé le module ACTIVITES RECHERCHEES vous permettra très rapidement de faire le "
                  "point sur vos intérêts et vous indiquera les casiers de la documentation à consulter.",
            reduced ? "Il va vous demander environ une dizaine de minutes."
                    : "Chaque module demande environ une dizaine de minutes.",
            reduced ? "" : "Si vous avez une demi-heure, il vous est conseillé de passer les modules dans l'ordre.",
        };
        break;
    }
}

// Empty places are skipped so that the reading has no blank entries: page 3 gives six texts in
// full mode, the title and five lines, but five in reduced mode, where the third line is empty.
std::vector<std::string> IntroController::textesLus() const {
    std::vector<std::string> textes{m_titre};
    if (!m_sousTitre.empty())
        textes.push_back(m_sousTitre);
    for (const std::string& ligne : m_lignes)
        if (!ligne.empty())
            textes.push_back(ligne);
    return textes;
}

void IntroController::suite() {
    switch (m_page) {
    case 2:
        m_navigator.show(Ecran::Page3);
        break;
    case 3:
        m_navigator.show(Ecran::Page4);
        break;
    default:
        // Reduced mode skips Debut, whose clickSuite would have set ModeImpression to 0, so it is
        // set here before Choix is shown.
        if (m_station.PassationReduite) {
            m_station.passation.ModeImpression = 0;
            m_navigator.show(Ecran::Choix);
        } else {
            m_navigator.show(Ecran::Debut);
        }
        break;
    }
}

// Enter, space and E do the same as suite. S only returns to the home screen here, whereas in
// HomeController::character it quits; other characters do nothing.
void IntroController::character(char32_t typed) {
    switch (typed) {
    case U'\r':
    case U'\n':
    case U' ':
    case U'E':
    case U'e':
        suite();
        break;
    case U'S':
    case U's':
        m_navigator.reloadHome();
        break;
    default:
        break;
    }
}

void IntroController::clickRetour() {
    if (m_page == 3)
        m_navigator.show(Ecran::Accueil);
    else
        m_navigator.reloadHome();
}

} // namespace oribel

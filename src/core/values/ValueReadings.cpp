/*
 * Registers, for each screen of the EVP and the ELA, a function that returns the texts to read
 * aloud in reading order. These functions take the session as an argument and ask it for its texts
 * when they are called, so a question screen yields the pair then on display. Both modules follow
 * the same scheme, and their result screens share lectureResultats().
 */
#include "values/ValueReadings.h"

#include "speech/ScreenReadings.h"
#include "values/ElaSession.h"
#include "values/EvpSession.h"

namespace oribel {

namespace {

// A result screen: its title, the ranked list, then the definitions.
std::vector<std::string> lectureResultats(std::string titre, std::vector<std::string> classement,
                                          const std::vector<std::string>& definitions) {
    std::vector<std::string> texts{std::move(titre)};
    // The ranked lines are this function's own copy, so they can be moved out; the definitions
    // come by const reference and are copied.
    for (std::string& line : classement)
        texts.push_back(std::move(line));
    texts.insert(texts.end(), definitions.begin(), definitions.end());
    return texts;
}

} // namespace

void ajouterLecturesEvp(ScreenReadings& readings) {
    // Fixes the session type and the module name once, so that each call below gives just a screen
    // and its texts. The parameter is auto because each lambda has its own type.
    const auto add = [&readings](std::string_view screen, auto texts) {
        readings.addFor<EvpSession>("EVP", screen, texts);
    };
    add(Ecran::PreEVP, [](const Station&, const EvpSession& s) { return lecturePresentation(s); });
    // The question, then the pair as the screen lays it out: the left value, the choice between them, the right.
    add(Ecran::QuestionsEVP, [](const Station&, const EvpSession& s) {
        return std::vector<std::string>{EvpSession::texteQuestion(),    s.nomCase(Cote::Gauche),
                                        s.definitionCase(Cote::Gauche), EvpSession::texteCentral(),
                                        s.nomCase(Cote::Droite),        s.definitionCase(Cote::Droite)};
    });
    // The title and the definitions are static texts; the ranking is the part that depends on the
    // session's score.
    add(Ecran::ResValeur, [](const Station&, const EvpSession& s) {
        return lectureResultats(EvpSession::titreResultats(), s.lignesClassement(), EvpSession::lignesDefinitions());
    });
}

void ajouterLecturesEla(ScreenReadings& readings) {
    // The same helper as for the EVP, bound to ElaSession so that the lambdas receive that type.
    const auto add = [&readings](std::string_view screen, auto texts) {
        readings.addFor<ElaSession>("ELA", screen, texts);
    };
    // A page without a title.
    add(Ecran::PreEVp5, [](const Station&, const ElaSession& s) { return s.textesPresentation(); });
    // Keeps the order of the EVP question: the left place with its definition, the text between
    // the two, then the right place.
    add(Ecran::QuestionsELA, [](const Station&, const ElaSession& s) {
        return std::vector<std::string>{ElaSession::texteQuestion(),      s.nomBouton(Cote::Gauche),
                                        s.definitionBouton(Cote::Gauche), ElaSession::texteCentral(),
                                        s.nomBouton(Cote::Droite),        s.definitionBouton(Cote::Droite)};
    });
    // The ranked lines are built anew at each call, from the session passed in.
    add(Ecran::ResValeur5, [](const Station&, const ElaSession& s) {
        return lectureResultats(ElaSession::titreResultats(), s.lignesClassement(), ElaSession::lignesDefinitions());
    });
}

} // namespace oribel

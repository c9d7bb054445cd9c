/*
 * Holds the state of the choice screen: five boxes with their advice, a legend and the print
 * panel. The constructor colours the boxes from the pupil's passation, choosePrint() then settles
 * the print mode and lowers the panel, and until that is done clickModule() does nothing. Finished
 * modules lock their box and change where clickStop() leads.
 */
#include "station/ChoiceController.h"

#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/Station.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

const std::string Vert = "En vert = modules conseillés";
const std::string Jaune = "En jaune = module(s) possible(s)";
const std::string Rouge = "En rouge = pas adapté dans votre cas";

} // namespace

ChoiceController::ChoiceController(Station& station, Navigator& navigator)
    : m_station(station), m_navigator(navigator) {
    const std::string br = CrLf;
    m_boxes[0].text = br + "Explorer ma " + br + "personnalité";
    m_boxes[1].text = br + "Connaître mes valeurs";
    m_boxes[2].text = br + "Explorer des activités";
    m_boxes[3].text = br + "Lieux" + br + "et ambiance";
    m_boxes[4].text = br + "Explorer des métiers" + (station.EditionBelgique ? "" : br + "(pour CAP ou Bacpro)");

    station.passation.ModulesARelire.clear();
    applyRecommendation();
    // A reduced passation starts without the print panel, so its boxes act at once and
    // choosePrint() is not needed first.
    m_panelVisible = !station.PassationReduite;
}

// The rules run from general to specific and a later match overwrites the colours and legend
// whole. A junior pupil whose Situation is "3Vp" thus ends with the "3Vp" colours, and a reduced
// passation overrides whatever came before it.
void ChoiceController::applyRecommendation() {
    const Passation& p = m_station.passation;
    auto set = [this](std::array<Conseil, ModuleCount> conseils) {
        for (int i = 0; i < ModuleCount; ++i) {
            m_boxes[i].conseil = conseils[i];
            // Red alone disables a box; a yellow one can still be opened.
            m_boxes[i].enabled = conseils[i] != Conseil::Rouge;
        }
    };
    using C = Conseil;
    if (p.SerieJunior) {
        set({C::Vert, C::Rouge, C::Rouge, C::Vert, C::Vert});
        m_legend = {Vert, Rouge};
    } else {
        set({C::Vert, C::Vert, C::Vert, C::Jaune, C::Jaune});
        m_legend = {Vert, Jaune};
    }
    if (p.Situation == "3Vp") {
        set({C::Vert, C::Jaune, C::Jaune, C::Vert, C::Vert});
        m_legend = {Vert, Jaune};
    }
    if (p.Situation == "Terminal") {
        set({C::Vert, C::Vert, C::Vert, C::Rouge, C::Jaune});
        m_legend = {Vert, Jaune, Rouge};
    }
    if (m_station.PassationReduite) {
        set({C::Rouge, C::Rouge, C::Vert, C::Rouge, C::Vert});
        m_legend = {"En vert, les deux modules possibles"};
    }
}

std::string ChoiceController::siteText() const {
    return m_station.site.NomSite + CrLf + m_station.site.AdresseSite;
}

const std::array<std::string, 4>& ChoiceController::printChoices() {
    static const std::array<std::string, 4> choices = {
        "Mes résultats seront imprimés après chaque module.",
        "Mes résultats seront imprimés plus tard",
        "Je veux une édition simplifiée du premier module.  J'aurais dans ce cas deux pages de commentaires "
        "pré-imprimés.",
        "Tous mes résultats seront édités dans un fichier texte portant mon nom",
    };
    return choices;
}

void ChoiceController::choosePrint(int index) {
    if (index < 0 || index > 3)
        return;
    Passation& p = m_station.passation;
    p.ModeImpression = index == 3 ? 3 : index;
    m_station.EditionComplete = true;
    m_panelVisible = false;
    p.EditionTexte = false;
    // Cleared before the printer check because case 0 reads it afterwards: true there means that
    // VerifierImprimante() has deferred the printing.
    p.ImpressionDifferee = false;
    m_station.VerifierImprimante();
    switch (index) {
    // Index 2 ends like index 0, in mode 0, or in mode 1 when printing is deferred. Index 1 gives
    // mode 1 and index 3 keeps mode 3, both deferred whatever the printer check found.
    case 2:
        // The simplified edition is offered when re-reading; during the visit "3" prints as "1".
        p.ModeImpression = 0;
        [[fallthrough]];
    case 0:
        if (p.ImpressionDifferee) {
            m_station.dialogs().message(std::string("Vous n'avez pas d'imprimante connectée") + CrLf +
                                            "Mes résultats seront imprimés plus tard",
                                        "ORIBEL", MessageIcon::Information, MessageButtons::Ok);
            // The same mode as the second choice, which the message has just announced to the
            // pupil.
            p.ModeImpression = 1;
        }
        break;
    case 1:
        p.ImpressionDifferee = true;
        break;
    case 3:
        p.ImpressionDifferee = true;
        p.EditionTexte = true;
        break;
    }
}

// Follows the state at the time of the call: the panel hides the boxes from the reading as it
// blocks their clicks. Red and finished boxes are both disabled, so neither is read.
std::vector<std::string> ChoiceController::textesLus() const {
    std::vector<std::string> textes;
    if (m_panelVisible) {
        textes.emplace_back(TitreImpression);
        for (std::size_t i = 0; i < printChoices().size(); ++i)
            textes.push_back(std::to_string(i + 1) + " " + printChoices()[i]);
        textes.emplace_back(ConsigneImpression);
        return textes;
    }
    textes.emplace_back(ConsigneModules);
    for (const ModuleBox& box : m_boxes)
        if (box.enabled)
            textes.push_back(box.text);
    textes.emplace_back(TexteArret);
    return textes;
}

std::string_view ChoiceController::moduleScreen(int box) const {
    // The same box can lead to another module for a junior pupil, so the lookup takes SerieJunior
    // as well as the box number.
    const Module* module = m_station.modules().parBoite(box, m_station.passation.SerieJunior);
    return module ? module->ecranPresentation() : std::string_view();
}

void ChoiceController::clickModule(int box) {
    // The range is tested first, since the next test indexes the array with it.
    if (box < 0 || box >= ModuleCount || !m_boxes[box].enabled || m_panelVisible)
        return;
    const std::string_view ecran = moduleScreen(box);
    // Covers both a box without a module and a module whose screen the navigator cannot show; the
    // pupil gets a message and stays on the choice screen.
    if (ecran.empty() || !m_navigator.available(ecran)) {
        m_station.dialogs().message("Ce module n'est pas encore disponible sur cette station.", "ORIBEL",
                                    MessageIcon::Information, MessageButtons::Ok);
        return;
    }
    m_navigator.show(ecran);
}

void ChoiceController::moduleFinished(int box) {
    // Set even when the box number is out of range, so that clickStop() still leads to the end
    // screen.
    m_station.passation.ModuleTermine = true;
    if (box >= 0 && box < ModuleCount) {
        // Disabling is what stops clicks and reading; the advice colour stays as it was.
        m_boxes[box].enabled = false;
        m_boxes[box].termine = true;
    }
}

// There are three ways out. A reduced passation goes straight back to the home screen, and a visit
// with a finished module goes to the end screen. A visit with none returns home after the pupil's
// series and situation are forgotten, as these would otherwise steer the next recommendation.
void ChoiceController::clickStop() {
    Passation& p = m_station.passation;
    if (m_station.PassationReduite) {
        m_navigator.close(Ecran::Choix);
        m_navigator.reloadHome();
    } else if (p.ModuleTermine) {
        m_navigator.close(Ecran::Choix);
        m_navigator.show(Ecran::Termine);
    } else {
        m_navigator.close(Ecran::Choix);
        p.SerieJunior = false;
        p.Situation.clear();
        p.ModuleTermine = false;
        m_navigator.reloadHome();
    }
}

} // namespace oribel

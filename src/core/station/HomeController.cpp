/*
 * Turns the keys, clicks and pointer movements of the home screen into navigation and operator
 * settings, and holds the texts and flags the view reads back. PassationReduite, kept by the
 * Station, chooses the message lines and blocks the key commands other than F10. keyDown checks
 * the operator's access before it runs a private command such as toggleReduced or
 * chooseDocumentation. Settings changed that way live on the Station and are written out by
 * EcrireConfiguration at the end of the command.
 */
#include "station/HomeController.h"

#include "station/Dialogs.h"
#include "station/OperatorCode.h"
#include "station/Station.h"
#include "storage/StatisticsRecords.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

constexpr const char* Titre4Complet =
    "O.R.I.B.E.L. vous propose plusieurs modules pour explorer votre personnalité, vos valeurs, vos intérêts...";
constexpr const char* Titre4Reduit = "Passation limitée en libre accès.";

} // namespace

HomeController::HomeController(Station& station, Navigator& navigator)
    : m_station(station), m_dialogs(station.dialogs()), m_navigator(navigator) {
    setMessageLines(false);
}

// Fills m_lines from PassationReduite, so it must run again after that flag changes. Sizes scale
// with ratios.y: at 1.5 the full-mode titre4 gets 9 * 1.5 = 13.5 points on loading and 10 * 1.5 =
// 15 after a toggle, while the reduced one gets 18 * 1.5 = 27 in both cases.
void HomeController::setMessageLines(bool afterToggle) {
    const double ry = m_station.ratios.y;
    if (m_station.PassationReduite) {
        m_lines.titre4 = Titre4Reduit;
        m_lines.titre4Reduced = true;
        m_lines.titre4FontSize = 18 * ry;
        m_lines.titre5 = afterToggle ? " " : "";
        m_lines.commentcourt = m_station.Interlocuteur + " peut vous proposer une passation complète.";
        m_lines.commentcourtFontSize = 8 * ry;
    } else {
        m_lines.titre4 = Titre4Complet;
        m_lines.titre4Reduced = false;
        m_lines.titre4FontSize = (afterToggle ? 10.0 : Titre4DesignFont) * ry;
        m_lines.titre5 = "Vous prendrez ensuite rendez-vous avec " + m_station.Interlocuteur +
                         " qui vous accompagnera dans votre démarche ";
        m_lines.commentcourt.clear();
        // commentcourt is empty in full mode, so after a toggle its former size can stay.
        if (!afterToggle)
            m_lines.commentcourtFontSize = CommentDesignFont * ry;
    }
}

bool HomeController::stopVisible() const {
    return m_station.StopAffiche;
}

void HomeController::keyDown(HomeKey key, bool modifier) {
    const bool full = !m_station.PassationReduite;
    switch (key) {
    case HomeKey::F10:
        if (modifier) {
            // Refused access leaves the whole switch, so the mode is unchanged and
            // EcrireConfiguration below is skipped. F10 without the modifier goes straight to that
            // write.
            if (!accesOperateur(m_station))
                break;
            toggleReduced();
        }
        m_station.EcrireConfiguration();
        break;
    case HomeKey::S:
        if (modifier && full && accesOperateur(m_station))
            statistics();
        break;
    case HomeKey::F:
        if (modifier && full && accesOperateur(m_station))
            toggleStop();
        break;
    case HomeKey::I:
        if (modifier && full && accesOperateur(m_station)) {
            m_station.passation.FichierSauvegarde.clear();
            m_navigator.openRereading();
        }
        break;
    case HomeKey::C:
        if (full && accesOperateur(m_station))
            chooseDocumentation();
        break;
    case HomeKey::F1:
        if (full)
            m_dialogs.message(keyHelpText(), "  N'oubliez pas les touches utiles", MessageIcon::Information,
                              MessageButtons::Ok);
        break;
    case HomeKey::Other:
        break;
    }
}

void HomeController::character(char32_t typed) {
    switch (typed) {
    case U'\r':
    case U'\n':
    case U' ':
    case U'D':
    case U'd':
        clickDepart();
        break;
    case U'S':
    case U's':
        // Quits whatever StopAffiche says: hiding the STOP takes it off the screen but does not
        // disable this key.
        m_navigator.quit();
        break;
    default:
        break;
    }
}

void HomeController::clickDepart() {
    m_station.NouveauDepart();
    m_navigator.show(Ecran::Page2);
}

void HomeController::clickStop() {
    m_navigator.quit();
}

void HomeController::pointerOverBackground() {
    if (m_station.PremierLancement) {
        // Lowered before the message opens, so that a pointer movement handled while it is up
        // cannot open it a second time.
        m_station.PremierLancement = false;
        m_dialogs.message(firstStartHelpText(), "  N'oubliez pas les touches utiles", MessageIcon::Information,
                          MessageButtons::Ok);
    }
    m_aboutVisible = false;
}

void HomeController::pointerOverAbout() {
    m_aboutVisible = true;
}

void HomeController::pointerOverProductName() {
    m_aboutVisible = false;
}

// The flag is flipped first because everything below reads its new value. Page3 and Page4 take
// their texts from it when they are built, so both are closed in either direction, whereas Choix
// is closed only on entering reduced mode. keyDown writes the configuration afterwards.
void HomeController::toggleReduced() {
    m_station.PassationReduite = !m_station.PassationReduite;
    // The screens whose texts depend on the passation mode are rebuilt at their next showing.
    if (m_station.PassationReduite)
        m_navigator.close(Ecran::Choix);
    m_navigator.close(Ecran::Page3);
    m_navigator.close(Ecran::Page4);
    if (m_station.PassationReduite) {
        m_station.ModePassation = 3;
        m_station.passation.SerieJunior = false;
    } else {
        m_station.ModePassation = 4;
    }
    setMessageLines(true);
}

void HomeController::statistics() {
    m_station.passation.FichierSauvegarde.clear();
    if (!enregistrementsPresents(m_station.cheminDossier(m_station.DossierCommun), false)) {
        m_dialogs.message("Calcul impossible, aucun résultat disponible.", "Statistique impossible", MessageIcon::Error,
                          MessageButtons::Ok);
        return;
    }
    m_navigator.openStatistics();
}

void HomeController::toggleStop() {
    // Flipped before the text is chosen, so the message tells the new state.
    m_station.StopAffiche = !m_station.StopAffiche;
    std::string text = m_station.StopAffiche
                           ? "Le STOP est affiché sur la page"
                           : " Le STOP n'est plus affiché pour empêcher le consultant de retourner sur WINDOWS. la "
                             "touche S reste active";
    text += std::string(CrLf) + CrLf + " La touche S dans tous les cas permet de quitter ORIBEL";
    m_dialogs.message(text, "Gestion du STOP", MessageIcon::Information, MessageButtons::Ok);
    m_station.EcrireConfiguration();
}

// The stored source is the typed number minus one: 1 gives 0, 2 gives 1 and 3 gives 2. No answer,
// an empty one or any other text also gives 2, and blanks around the number are ignored. When
// PosteReseau is set nothing is asked and the source stays, but ModePassation is still set from
// PassationReduite and the configuration written.
void HomeController::chooseDocumentation() {
    if (!m_station.PosteReseau) {
        const std::string prompt =
            joinLines({"Voulez-vous utiliser pour le troisième module EAR (Exploration des Activités...):", "",
                       "   - 1 le classement de type autodoc", "   - 2 le classement de type Kiosque",
                       "   - 3 Ni l'un ni l'autre"}) +
            CrLf;
        auto answer = m_dialogs.input(prompt, "Choix pour le troisième module EAR", "2");
        const std::string choice = answer ? trimBlanks(*answer) : std::string();
        if (choice == "1")
            m_station.SourceDocumentaire = 0;
        else if (choice == "2")
            m_station.SourceDocumentaire = 1;
        else
            m_station.SourceDocumentaire = 2;
    }
    m_station.ModePassation = m_station.PassationReduite ? 3 : 4;
    m_station.EcrireConfiguration();
}

std::string HomeController::keyHelpText() {
    return joinLines({"Touches CTRL+i pour revoir une passation ou réimprimer les résultats",
                      "Touches CTRL+C pour choisir les commentaires du modulr EAR (Kiosque, Autodoc ou rien) ",
                      "Touches CTRL+F pour Afficher ou Enlever le STOP. la Lettre S pour Sortir reste toujours active",
                      "Touches CTRL+S pour lancer le module statistique",
                      "Touches CTRL+F10 pour activer ou désactiver la passation réduite à 2 modules", "",
                      "Rappel : vous pouvez modifier les questions des modules EAR (activités) et EAR5 (métiers) en "
                      "utilisant les touches CTRL+M quand les questions sont affichées."}) +
           CrLf;
}

std::string HomeController::firstStartHelpText() {
    // keyHelpText already ends with a line break, so the one added here leaves a blank line before
    // the last sentence.
    return keyHelpText() + CrLf + "Appuyez sur F1 pour afficher cette boite de dialogue";
}

std::string HomeController::aboutText() const {
    return joinLines({"", "ORIBEL, station d'aide à l'orientation en libre accès",
                      "Conçue pour les centres d'orientation et les CDI", " " + m_station.VersionTexte,
                      " " + m_station.site.NomSite, " " + m_station.site.AdresseSite, " " + m_station.site.ComplementSite});
}

} // namespace oribel

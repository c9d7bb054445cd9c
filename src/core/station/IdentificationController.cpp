/*
 * Collects the sex, the school situation and an optional save name at the start of a visit, and
 * puts them in the Station's shared Passation. The constructor empties the earlier identity and
 * builds the boxes for the edition; clicks then fill the Passation, and clickSuite goes on to
 * Choix once sex and situation are both known. A name kept here has passed NomSauvegarde::saisi
 * and was free in the results folder, and EndController::clickSuite later uses it without asking
 * again.
 */
#include "station/IdentificationController.h"

#include "station/Dialogs.h"
#include "station/Station.h"
#include "storage/SaveNames.h"
#include "storage/TextFormat.h"

namespace oribel {

// The order matters, since clickSituation receives a position in this array. The codes are the
// same in both editions and only the labels change. With be set, box 0 loses its label and is
// hidden rather than removed, so the others keep positions 1 to 6.
std::array<SituationBox, IdentificationController::BoxCount> boitesSituation(bool be) {
    return {{
        {be ? "" : "Vous êtes en Segpa ou ULIS", "Segpa", true, !be},
        {be ? "Vous êtes en 1ère ou 2ème secondaire et vous souhaitez apprendre rapidement un métier"
            : "Vous êtes en stage d'insertion",
         "INS", true, true},
        {be ? "Vous êtes en 3ème et souhaitez apprendre rapidement un métier"
            : "Vous êtes en collège et souhaitez apprendre rapidement un métier",
         "3Vp", false, true},
        {be ? "Vous êtes en 3ème et pensez suivre des études" : "Vous êtes en collège et vous pensez suivre des études",
         "3ème", false, true},
        {be ? "Vous êtes en quatrieme année" : "Vous êtes en seconde de lycée", "Seconde", false, true},
        {be ? "   Vous êtes en 5ème ou 6ème année" : "   Vous êtes en première ou terminale", "Terminal", false, true},
        {"   Vous n'êtes pas scolarisé (ou autres situations)", "Non", false, true},
    }};
}

IdentificationController::IdentificationController(Station& station, Navigator& navigator)
    : m_station(station), m_navigator(navigator) {
    Passation& p = station.passation;
    // EndController::savePrompt raises ImpressionDifferee and does not lower it, so a new visit
    // starts by lowering it here.
    p.ImpressionDifferee = false;
    p.SerieJunior = false;
    p.effacerIdentite();

    const bool be = station.EditionBelgique;
    m_boxes = boitesSituation(be);
    if (be) {
        m_degre2 = "Deuxième degré";
        m_degre3 = "Troisième degré";
    }
}

Sexe IdentificationController::sexe() const {
    return m_station.passation.Sexe;
}

std::string IdentificationController::helpText() const {
    return "Si vous hésitez sur la case à sélectionner, " + m_station.Interlocuteur +
           " peut vous aider dans votre choix";
}

std::vector<std::string> IdentificationController::textesLus() const {
    std::vector<std::string> textes;
    if (!m_alert.empty())
        textes.push_back(m_alert);
    textes.insert(textes.end(), {Consigne, VousEtes, UneFille, UnGarcon});
    for (const SituationBox& box : m_boxes)
        if (box.visible && !box.label.empty())
            textes.push_back(box.label);
    return textes;
}

void IdentificationController::clickSituation(int box) {
    // Refuses the hidden box 0 of the Belgian edition as well as positions outside 0 to 6, so a
    // box that is not shown cannot set a situation.
    if (box < 0 || box >= BoxCount || !m_boxes[box].visible)
        return;
    Passation& p = m_station.passation;
    m_alert.clear();
    p.Situation.clear();
    p.SerieJunior = false;
    m_selected = box;
    p.Situation = m_boxes[box].code;
    // Boxes 0 and 1 give true and the others false: a click on INS at position 1 raises
    // SerieJunior, and a later click on 3Vp at position 2 lowers it.
    p.SerieJunior = m_boxes[box].junior;
}

void IdentificationController::pointerOverSituation() {
    m_alert.clear();
    m_helpVisible = true;
}

void IdentificationController::pointerOverBackground() {
    m_helpVisible = false;
}

void IdentificationController::clickFille() {
    m_alert.clear();
    m_station.passation.Sexe = Sexe::Fille;
}

void IdentificationController::clickGarcon() {
    m_alert.clear();
    m_station.passation.Sexe = Sexe::Garcon;
}

std::string IdentificationController::questionPersonnalisation() const {
    // Any value other than Garcon gets the second wording, so clickSuite uses this question only
    // after p.Sexe.connu() has held.
    const std::string first = m_station.passation.Sexe == Sexe::Garcon
                                  ? "Pour personnaliser, Monsieur, vos feuilles de réponses, répondez <OUI>"
                                  : "Pour personnaliser, Mademoiselle, vos feuilles de réponses, répondez <oui>";
    return joinLines({first, "",
                      "C'est surtout important de le faire si vous êtes plusieurs à passer ce questionnaire. Votre "
                      "travail sera ainsi sauvegardé sous votre nom.",
                      "", "N'hésitez pas à répondre <OUI>"});
}

// A missing or empty answer goes back as it is, without a message, and means no name; a non-empty
// result has been accepted by saisi.
std::optional<std::string> IdentificationController::askName(const std::string& prompt, const std::string& title) {
    Dialogs& dialogs = m_station.dialogs();
    for (;;) {
        std::optional<std::string> answer = dialogs.input(prompt, title, "");
        if (!answer || answer->empty())
            return answer;
        std::string refusal;
        if (NomSauvegarde::saisi(*answer, &refusal))
            return answer;
        dialogs.message(refusal, "Nom refusé", MessageIcon::Warning, MessageButtons::Ok);
    }
}

void IdentificationController::clickSuite() {
    Passation& p = m_station.passation;
    Dialogs& dialogs = m_station.dialogs();
    m_alert.clear();
    // The checks stop at the first gap, so with both missing the alert speaks of the sex alone.
    if (!p.Sexe.connu()) {
        m_alert = joinLines({"Vous n'avez pas précisé", "si vous êtes une fille ou un garçon"});
        return;
    }
    if (p.Situation.empty()) {
        m_alert = joinLines({"Vous n'avez pas précisé votre ", "situation scolaire"});
        return;
    }
    const std::string question = questionPersonnalisation();
    const DialogAnswer personalise =
        dialogs.message(question, "Sauvegarde de votre travail", MessageIcon::Question, MessageButtons::YesNo);
    p.NomPrenom.clear();
    if (personalise == DialogAnswer::Yes)
        p.NomPrenom =
            askName("Donnez votre nom et prénom et cliquez sur <OK>", "Sauvegarde de votre travail").value_or("");
    const std::filesystem::path resultats = m_station.cheminDossier(m_station.DossierResultats);
    // saisi has a value here since askName returns no non-empty name that it refuses. An empty
    // answer ends the loop and leaves NomPrenom empty, in which case EndController::clickSuite
    // asks for a name at the end.
    while (!p.NomPrenom.empty() && NomSauvegarde::saisi(p.NomPrenom)->estPris(resultats)) {
        dialogs.message("Cette identité existe déja.", "Donnez un auyte nom", MessageIcon::Warning, MessageButtons::Ok);
        p.NomPrenom = askName(question, "Donnez votre nom et prénom").value_or("");
    }
    p.ChargeeDepuisSauvegarde = false;
    // savePrompt can raise EditionTexte but does not lower it, and chooses its wording by
    // ModeImpression, so both are reset before the modules begin.
    p.EditionTexte = false;
    p.ModeImpression = 0;
    m_navigator.show(Ecran::Choix);
    m_navigator.close(Ecran::Debut);
}

void IdentificationController::clickStop() {
    m_navigator.close(Ecran::Debut);
    m_navigator.reloadHome();
}

} // namespace oribel

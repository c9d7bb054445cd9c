#include "activities/EarSession.h"

#include "activities/ActivityResults.h"
#include "activities/EarReport.h"
#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/OperatorCode.h"
#include "station/Rereading.h"
#include "station/Station.h"
#include "station/VisitFiles.h"
#include "storage/FileNames.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

constexpr int Boite = 2;
constexpr double ActivityPoints = 16;

} // namespace

EarSession::EarSession(Station& station, Navigator& navigator, PrintProgress& progress)
    : m_station(station), m_navigator(navigator), m_progress(progress) {}

std::string EarSession::titrePresentation() {
    return "Exploration Activité Recherchée (EAR)";
}

std::vector<std::string> EarSession::textesPresentation() const {
    std::string documentation = "L'ordinateur vous imprimera toutes vos réponses classées par ordre d'intérêts.";
    if (m_station.SourceDocumentaire == 0 || m_station.SourceDocumentaire == 1)
        documentation += " Il vous indiquera les casiers de la documentation à consulter correspondant à vos intérêts."
                         " Vous pourrez alors consulter les brochures qui vous permettront de découvrir"
                         " des métiers, de vérifier si vous avez les aptitudes, de vous informer sur les"
                         " études à entreprendre, etc.";
    return {
        "Ce module est un questionnaire d'intérêts.",
        "On va vous demander ce que vous pensez de certaines activités."
        " Vous pourrez dire si  elles vous paraissent très intéressantes, intéressantes,"
        " indifférentes, peu intéressantes, ou très peu intéressantes.",
        documentation,
        "Lors de la rencontre avec " + m_station.Interlocuteur + " vous" +
            " pourrez discuter de vos INTERETS et voir si certains métiers peuvent y" + " répondre plus que d'autres.",
    };
}

std::filesystem::path EarSession::fichier() const {
    return m_station.fichierStation(nomFichierActivites(m_station.SourceDocumentaire));
}

void EarSession::recharger() {
    m_file = chargerActivites(fichier());
    m_questions.changerNombre(m_file.questions());
}

void EarSession::commencer() {
    m_file = chargerActivites(fichier());
    if (!m_file.loaded()) {
        m_station.dialogs().message(std::string("Attention, le fichier ") +
                                        (m_station.SourceDocumentaire == 0 ? "AUTODOC.TXT" : "kiosque.TXT") +
                                        " n'est pas sur le disque dur. Il est donc impossible de poursuivre.",
                                    "Impossible de travailler", MessageIcon::Error, MessageButtons::Ok);
        m_navigator.close(Ecran::PreEAR);
        m_navigator.show(Ecran::Choix);
        return;
    }
    m_questions.commencer(m_file.questions());
    m_navigator.close(Ecran::PreEAR);
    m_navigator.show(Ecran::QuestionsEAR);
}

void EarSession::presentationCharacter(char32_t typed) {
    if (estSuite(typed))
        commencer();
}

std::string EarSession::titreQuestions() {
    return "E.A.R. Exploration des Activités Recherchées";
}

std::string EarSession::texteActivite() const {
    return activite(m_file, m_questions.question()).texte;
}

std::string EarSession::conseilActivite() const {
    return activite(m_file, m_questions.question()).conseil;
}

double EarSession::taillePoliceActivite() const {
    return ActivityPoints * m_station.ratios.y;
}

const std::array<CaseNote, 5>& EarSession::cases() {
    static const std::array<CaseNote, 5> boxes = {{
        {"Très intéressant", 4},
        {"Intéressant", 3},
        {"Sans plus", 2},
        {"Peu intéressant", 1},
        {"Pas du tout intéressant", 0},
    }};
    return boxes;
}

void EarSession::noter(int note) {
    if (!m_questions.noter(note))
        return;
    m_station.passation.ReponsesEAR = m_questions.ligneReponses();
    EcrireDernierePassation(m_station);
    m_navigator.show(Ecran::ResEAR);
}

void EarSession::retour() {
    m_questions.retour();
}

void EarSession::abandonner() {
    m_questions.abandonner();
    m_navigator.close(Ecran::QuestionsEAR);
    m_navigator.show(Ecran::Choix);
}

void EarSession::questionnaireCharacter(char32_t typed) {
    if (typed == U'R' || typed == U'r')
        retour();
    else if (typed == U'S' || typed == U's')
        abandonner();
}

std::unique_ptr<ItemFileEditor> EarSession::ouvrirEditeur() {
    if (m_station.PosteReseau || !accesOperateur(m_station))
        return nullptr;
    return std::make_unique<ItemFileEditor>(fichier(), [this] { recharger(); });
}

std::string EarSession::texteResultat() const {
    const FichierActivites file = chargerActivites(fichier());
    return texteResultatEAR(file, notesDepuisLigne(m_station.passation.ReponsesEAR), m_station.SourceDocumentaire);
}

std::string EarSession::conseilDocumentation() const {
    return oribel::conseilDocumentation(m_station.SourceDocumentaire);
}

bool EarSession::tousResultatsImprimes() const {
    return m_station.passation.ModeImpression == 0;
}

void EarSession::finModule() {
    Passation& p = m_station.passation;
    if (p.EnRelecture) {
        suiteRelecture();
        return;
    }
    p.ModuleTermine = true;
    m_navigator.moduleTermine(Boite);
    if (p.ModeImpression == 0) {
        const DialogAnswer imprimer = m_station.dialogs().message(
            joinLines({"Vos résultats vont s'imprimer", "Vérifiez l'imprimante et cliquez sur OUI",
                       "Si vous n'avez pas d'imprimante connectée ou si vous ne souhaitez pas imprimer maintenant, "
                       "cliquez sur NON"}),
            "Impression Oribel EAR ", MessageIcon::Question, MessageButtons::YesNo);
        if (imprimer == DialogAnswer::Yes)
            ImprimeEAR(m_station, m_progress);
        else
            p.NonImprime = true;
    }
    m_questions.abandonner();
    for (std::string_view ecran : {Ecran::ResEAR, Ecran::QuestionsEAR})
        m_navigator.close(ecran);
    m_navigator.show(Ecran::Choix);
}

// After the EAR of a save: the EAR5, then the ELA.
void EarSession::suiteRelecture() {
    m_navigator.close(Ecran::ResEAR);
    relectureSuivante(m_station, m_navigator, "EAR", {"EAR5", "ELA"});
}

bool EarSession::estSuite(char32_t typed) {
    return typed == U'\r' || typed == U' ' || typed == U'S' || typed == U's';
}

} // namespace oribel

#include "activities/Ear5Session.h"

#include "activities/ActivityResults.h"
#include "activities/Ear5Report.h"
#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/OperatorCode.h"
#include "station/Rereading.h"
#include "station/Station.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

constexpr int Boite = 4;

} // namespace

std::vector<int> notesEAR5(const FichierMetiers& file, std::string_view reponses) {
    // Without a usable trades file no trade is declared: a save re-read there lists no nameless trade.
    return notesDepuisLigne(reponses, file.declared);
}

Ear5Session::Ear5Session(Station& station, Navigator& navigator, PrintProgress& progress)
    : m_station(station), m_navigator(navigator), m_progress(progress) {}

std::string Ear5Session::titrePresentation() {
    return "Exploration Activité Recherchée (EAR5)";
}

std::vector<std::string> Ear5Session::textesPresentation() const {
    return {
        "Ce module est un questionnaire sur les métiers.",
        "On va vous demander ce que vous pensez de 58 activités."
        " Vous pourrez dire si  elles vous paraissent très intéressantes, intéressantes,"
        " indifférentes, peu intéressantes, ou très peu intéressantes pour vous.",
        "L'ordinateur vous imprimera vos réponses classées "
        " et vous indiquera les diplômes qui y préparent."
        " Vous pourrez alors consulter les brochures ou les fiches métiers publiées par L'ONISEP que vous trouverez "
        "dans la documentation du CIO ou du CDI de votre établissement ou sur Internet."
        " Cela vous permettra de mieux connaître ces métiers, de vérifier si vous avez les qualités nécessaires, de "
        "vous informer sur les"
        " études à entreprendre, les établissemnts de formation, etc.",
        "Lors de la rencontre avec " + m_station.Interlocuteur + " vous" +
            " pourrez discuter de vos choix et voir si les formations qui y conduisent " + " vous sont accessibles.",
    };
}

std::filesystem::path Ear5Session::fichier() const {
    return m_station.fichierStation(NomFichierMetiers);
}

void Ear5Session::recharger() {
    m_file = chargerMetiers(fichier());
    m_questions.changerNombre(m_file.questions());
}

void Ear5Session::commencer() {
    m_file = chargerMetiers(fichier());
    if (!m_file.loaded()) {
        m_station.dialogs().message(
            "Attention, le fichier METIERS.TXT n'est pas sur le disque dur. Il est donc impossible de poursuivre.",
            "Impossible de travailler", MessageIcon::Error, MessageButtons::Ok);
        m_navigator.close(Ecran::PreEAR5);
        m_navigator.show(Ecran::Choix);
        return;
    }
    m_questions.commencer(m_file.questions());
    m_navigator.close(Ecran::PreEAR5);
    m_navigator.show(Ecran::QuestionsEAR5);
}

void Ear5Session::presentationCharacter(char32_t typed) {
    if (estSuite(typed))
        commencer();
}

std::string Ear5Session::titreQuestions() {
    return "E.A.R 5. Exploration des Activités Recherchées";
}

std::string Ear5Session::texteMetier() const {
    return CrLf + metier(m_file, m_questions.question()).nom;
}

const std::array<CaseNote, 5>& Ear5Session::cases() {
    static const std::array<CaseNote, 5> buttons = {{
        {"Très intéressante", 4},
        {"Intéressante", 3},
        {"Sans plus", 2},
        {"Peu intéressante", 1},
        {"Pas intéressante", 0},
    }};
    return buttons;
}

void Ear5Session::noter(int note) {
    if (!m_questions.noter(note))
        return;
    // The junior series reaches its last-passation file at the end of the visit.
    m_station.passation.ReponsesEAR5 = m_questions.ligneReponses();
    m_navigator.show(Ecran::ResEar5);
}

void Ear5Session::retour() {
    m_questions.retour();
}

void Ear5Session::abandonner() {
    m_questions.abandonner();
    m_navigator.close(Ecran::QuestionsEAR5);
    m_navigator.show(Ecran::Choix);
}

void Ear5Session::questionnaireCharacter(char32_t typed) {
    if (typed == U'R' || typed == U'r')
        retour();
    else if (typed == U'S' || typed == U's')
        abandonner();
}

std::unique_ptr<ItemFileEditor> Ear5Session::ouvrirEditeur() {
    if (m_station.PosteReseau || !accesOperateur(m_station))
        return nullptr;
    return std::make_unique<ItemFileEditor>(fichier(), [this] { recharger(); });
}

std::string Ear5Session::texteResultat() const {
    const FichierMetiers file = chargerMetiers(fichier());
    return texteResultatEAR5(file, notesEAR5(file, m_station.passation.ReponsesEAR5), m_station.EditionBelgique);
}

std::string Ear5Session::conseilDocumentation() const {
    return oribel::conseilDocumentation(m_station.SourceDocumentaire);
}

bool Ear5Session::tousResultatsImprimes() const {
    return m_station.passation.ModeImpression == 0;
}

void Ear5Session::finModule() {
    Passation& p = m_station.passation;
    if (p.EnRelecture) {
        suiteRelecture();
        return;
    }
    p.ModuleTermine = true;
    m_navigator.moduleTermine(Boite);
    if (p.ModeImpression == 0) {
        const DialogAnswer imprimer = m_station.dialogs().message(
            joinLines({"Vos résultats vont s'impimer", "Vérifiez l'imprimante", "et cliquez sur OUI",
                       "Si vous n'avez pas d'imprimante connectée,", "cliquez sur NON\""}),
            "Impression Rezuzov 6-5", MessageIcon::Question, MessageButtons::YesNo);
        if (imprimer == DialogAnswer::Yes)
            ImprimeEAR5(m_station, m_progress);
        else
            p.NonImprime = true;
    }
    m_questions.abandonner();
    for (std::string_view ecran : {Ecran::ResEar5, Ecran::QuestionsEAR5})
        m_navigator.close(ecran);
    m_navigator.show(Ecran::Choix);
}

// After the EAR5 of a save: the EAR, then the ELA.
void Ear5Session::suiteRelecture() {
    m_navigator.close(Ecran::ResEar5);
    relectureSuivante(m_station, m_navigator, "EAR5", {"EAR", "ELA"});
}

bool Ear5Session::estSuite(char32_t typed) {
    return typed == U'\r' || typed == U' ' || typed == U'S' || typed == U's';
}

} // namespace oribel

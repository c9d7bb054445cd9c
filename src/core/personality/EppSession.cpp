/*
 * Takes one EPP passation from its presentation page through the questions, the result screens and
 * the end of the module. Each answer goes to the questionnaire; the one that finishes it triggers
 * the scoring, and the results and norms lookup are kept in the session for the result screens to
 * format. A passation being re-read skips the questions and is scored in the constructor. The
 * result methods therefore rely on one of those two scorings having run. The comparison screen is
 * reached only when the norms were loaded; otherwise the path goes straight to the descriptions.
 */
#include "personality/EppSession.h"

#include "personality/EppReport.h"
#include "station/Dialogs.h"
#include "station/Station.h"
#include "station/VisitFiles.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

// Pads with a zero so that scores line up in the lists: 7 reads "07".
std::string twoDigits(int value) {
    return zeroPadded(value, 2);
}

} // namespace

// The lookup is copied to the caller before scoring, so its status is available even when no norms
// were found. Scoring goes ahead either way, with an empty optional in place of the norms, and
// writes ScoreEPP and ComptesReponses into the station's passation.
EppResults resultatsEPP(Station& station, NormsLookup<EppNorms>* normes) {
    Passation& p = station.passation;
    const NormsLookup<EppNorms> lookup = NormsFile::loadEpp(station.directory(), p.Sexe.code(), p.Situation);
    if (normes)
        *normes = lookup;
    return EppScoring::scorePassation(p, lookup.norms);
}

EppSession::EppSession(Station& station, Navigator& navigator, PrintProgress& progress)
    : ScreenSession(station, navigator, progress), m_questionnaire(station.passation) {
    // A save re-read on screen opens straight on the results of its answers.
    if (station.passation.EnRelecture)
        m_results = resultatsEPP(station, &m_norms);
}

std::string EppSession::titrePresentation() {
    return "Exploration Personnalite Professionnelle (EPP)";
}

std::vector<std::string> EppSession::textesPresentation() const {
    return {
        joinLines({"On va vous poser 42 questions sur les métiers que vous aimeriez pratiquer sur les gens à qui vous "
                   "aimeriez ressembler, sur les qualités que vous pensez avoir, etc.",
                   "On va donc vous demander de penser à votre propre personne et de répondre en toute honnêteté car "
                   "c'est pour vous que vous faites ce questionnaire."}),
        "L'ordinateur mémorisera toutes vos réponses, les triera, les classera et vous donnera une sorte de portrait "
        "schématique...",
        "Faites lire votre bilan à votre entourage, discutez-le en famille, discutez-en surtout avec " +
            m_station.Interlocuteur + ".",
    };
}

void EppSession::commencer() {
    m_questionnaire.start();
    m_navigator.show(Ecran::QuestionsEPP);
}

// Enter, space and S start the questionnaire; other characters are ignored.
void EppSession::presentationCharacter(char32_t typed) {
    if (estSuite(typed))
        commencer();
}

void EppSession::repondre(int value) {
    if (m_questionnaire.answer(value) != EppStep::Finished)
        return;
    // Scoring comes before the save because it fills ScoreEPP and ComptesReponses in the
    // passation; written the other way round, the save would miss them. A passation that was
    // itself loaded from a save is not written again.
    m_results = resultatsEPP(m_station, &m_norms);
    if (!m_station.passation.ChargeeDepuisSauvegarde)
        EcrireDernierePassation(m_station);
    m_navigator.show(Ecran::ResEpp);
}

void EppSession::retour() {
    m_questionnaire.back();
}

void EppSession::abandonner() {
    m_questionnaire.abandon();
    retourAuChoix({Ecran::QuestionsEPP});
}

// S abandons here, whereas on the presentation and result screens estSuite() takes it as "Suite".
// The two key handlers must stay separate.
void EppSession::questionnaireCharacter(char32_t typed) {
    if (typed == U'R' || typed == U'r')
        retour();
    else if (typed == U'S' || typed == U's')
        abandonner();
}

// Category numbers start at 1 and the score array at 0, hence the subtraction. The ranking must
// come from a completed scoring: its initial zeros would index before the array.
std::vector<std::string> EppSession::lignesClassement() const {
    std::vector<std::string> lines{""};
    for (int category : m_results.ranking)
        lines.push_back(tabulated(EppBank::categoryInfo(category).chartLabel, 25) +
                        twoDigits(m_results.scores[category - 1]));
    return lines;
}

std::vector<ChartBar> EppSession::barresClassement(double f) const {
    std::vector<ChartBar> bars;
    for (int r = 1; r <= EppBank::CategoryCount; ++r) {
        const int category = m_results.ranking[r - 1];
        // With f = 1, a score of 24 gives 200 * 24 = 4800, and rows are 165 apart: rank 1 at 190,
        // rank 2 at 355.
        bars.push_back({10, 200.0 * m_results.scores[category - 1] * f, (190.0 + 165.0 * (r - 1)) * f,
                        EppBank::categoryInfo(category).colour});
    }
    return bars;
}

std::string EppSession::texteSousGraphique() const {
    return joinLines({"Vos résultats sont affichés en 12 catégories qui représentent chacune un élément de votre "
                      "personnalité professionnelle.",
                      "Vos dominantes sont en tête de liste"});
}

std::string EppSession::texteAttention() const {
    return joinLines({"", "ATTENTION : Vous ne trouverez dans vos résultats que ce que ",
                      "vous y avez mis... Vous trouverez peut être des affirmations  contradictoires. Ne vous "
                      "inquiétez pas ces contradictions peuvent être très riches.",
                      "Il vous faudra certainement rencontrer " + m_station.Interlocuteur +
                          " pour mieux comprendre toute la complexité des résultats."});
}

// Only the button marks the module as finished at this point. The other route leads to ResEpp2,
// where suiteDescriptions1() sets the same flag.
void EppSession::suiteResultats(bool boutonSuite) {
    if (boutonSuite)
        m_station.passation.ModuleTermine = true;
    m_navigator.show(boutonSuite && comparaisonDisponible() ? Ecran::EtlEpp : Ecran::ResEpp2);
}

std::array<int, EppBank::CategoryCount> EppSession::ordreComparaison() const {
    return m_results.comparisonOrder;
}

std::vector<std::string> EppSession::lignesComparaison() const {
    std::vector<std::string> lines(4);
    for (int category : ordreComparaison()) {
        // A 0 fills the places of categories that had no class in 1..5. It names no category, and
        // using it would index before the arrays.
        if (category == 0)
            continue;
        lines.push_back(tabulated(EppBank::categoryInfo(category).chartLabel, 25) +
                        twoDigits(m_results.scores[category - 1]) +
                        " cat: " + std::to_string(m_results.classes[category - 1]));
    }
    return lines;
}

std::vector<std::string> EppSession::enteteComparaison() {
    return {"   Très faible   Faible      Moyen      Fort     Très Fort",
            "  ----- 1 --------- 2 -------- 3 -------- 4 -------- 5 ----"};
}

std::vector<ChartBar> EppSession::barresComparaison(double f) const {
    std::vector<ChartBar> bars;
    const auto order = ordreComparaison();
    // The row position follows r, not the number of bars added. With f = 1, class 4 gives 4000,
    // and the rows start at 730, then 895.
    for (int r = 1; r <= EppBank::CategoryCount; ++r) {
        const int category = order[r - 1];
        if (category == 0)
            continue;
        bars.push_back({10, 1000.0 * m_results.classes[category - 1] * f, (730.0 + 165.0 * (r - 1)) * f,
                        EppBank::categoryInfo(category).colour});
    }
    return bars;
}

std::string EppSession::texteComparaison() const {
    // The title keeps the blank that follows the comma in the norms file, so it is joined to
    // "comparé à" without adding one. Without norms it is empty.
    const std::string title = m_norms.norms ? m_norms.norms->title : std::string();
    return joinLines(
        {"(Répartition dans chaque catégorie        1: 10%    2: 20%     3: 40%    4: 20%    5: 10% de la "
         "population)",
         (m_station.passation.Sexe == Sexe::Garcon ? "Vous êtes comparé à" : "Vous êtes comparée à") + title});
}

void EppSession::suiteComparaison() {
    m_navigator.show(Ecran::ResEpp2);
}

// Slot i holds rank firstRank + i, so 7 covers ranks 7 to 12. A rank outside 1..12, or one with no
// category, leaves its text empty, and the array keeps six entries.
std::array<std::string, 6> EppSession::descriptions(int firstRank) const {
    std::array<std::string, 6> texts;
    for (int i = 0; i < 6; ++i) {
        const int rank = firstRank + i;
        if (rank >= 1 && rank <= EppBank::CategoryCount && m_results.ranking[rank - 1] != 0)
            texts[i] = std::string(EppBank::categoryInfo(m_results.ranking[rank - 1]).description);
    }
    return texts;
}

bool EppSession::tousResultatsImprimes() const {
    return m_station.passation.ModeImpression == 0;
}

// Sets the flag for visits that left the first result screen without the button; after the button
// it is already true.
void EppSession::suiteDescriptions1() {
    m_station.passation.ModuleTermine = true;
    m_navigator.show(Ecran::ResEpp3);
}

void EppSession::finModule() {
    Passation& p = m_station.passation;
    // A re-read passation leaves here, so it is neither ended a second time nor offered for
    // printing.
    if (p.EnRelecture) {
        quitterRelecture({Ecran::ResEpp3, Ecran::ResEpp2, Ecran::EtlEpp, Ecran::ResEpp}, "EPP",
                         {"EVP", "EAR", "EAR5", "ELA"});
        return;
    }
    terminer(0);
    // The test on ModeImpression comes first, so the printing question appears only in mode 0.
    // Refusing it skips the question about the answers as well.
    if (p.ModeImpression == 0 &&
        impressionAcceptee(joinLines({"Vos résultats peuvent s'imprimer", "Vérifiez l'imprimante et cliquez sur OUI",
                                      "", "Si vous n'avez pas d'imprimante connectée ",
                                      "ou si vous ne souhaitez pas imprimer vos résultats, cliquez sur NON"}),
                           "Impression Oribel EPP")) {
        // Both flags are set on the station before ImprimeEPP receives it; the second depends on
        // the pupil's answer to the dialog.
        m_station.EditionComplete = true;
        m_station.ImprimerReponses =
            m_station.dialogs().message(
                joinLines({"Souhaitez vous imprimer les questions qui vous ont été posées ? (une page)", "",
                           "Si OUI, cliquez sur le bouton OUI", "", "N'hésitez pas à répondre OUI"}),
                "Impression des réponses", MessageIcon::Question, MessageButtons::YesNo) == DialogAnswer::Yes;
        ImprimeEPP(m_station, m_progress, m_results);
    }
    // Restarts the questionnaire whether or not anything was printed. It stays after the printing
    // so that the report is made before the walk is reset.
    m_questionnaire.start();
    retourAuChoix({Ecran::ResEpp3, Ecran::ResEpp2, Ecran::EtlEpp, Ecran::ResEpp, Ecran::QuestionsEPP});
}

bool EppSession::estSuite(char32_t typed) {
    return typed == U'\r' || typed == U' ' || typed == U'S' || typed == U's';
}

} // namespace oribel

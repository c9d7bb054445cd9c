/*
 * Leads the pupil through the EPP5: opening texts, 30 questions, two result screens, then printing
 * and the return to the choice screen. Answers go straight into the passation while m_question
 * tracks the position; the answer to question 30 triggers the scoring, whose outcome in m_results
 * feeds the ranking lines, the bars and the descriptions. A passation being read back skips
 * printing at the end and moves on to the next module of the save.
 */
#include "personality/Epp5Session.h"

#include "personality/Epp5Report.h"
#include "reports/ReportFormat.h"
#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/Station.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

constexpr double StatementPoints = 16;
constexpr double ActionListPoints = 13;

// The result bars, in twips before RatioX.
constexpr double BarStart = 10;
constexpr double BarPerPoint = 400;
constexpr double FirstBarY = 500;
constexpr double BarSpacing = 295;

} // namespace

// The results are loaded from the passation at once, so the result screens can be shown without
// any question being answered. With no ScoreEPP5 all scores are 0 and the ranking is the tie
// order, which still gives six valid codes.
Epp5Session::Epp5Session(Station& station, Navigator& navigator, PrintProgress& progress)
    : ScreenSession(station, navigator, progress), m_results(Epp5Scoring::fromPassation(station.passation)) {}

std::string Epp5Session::titrePresentation() {
    return "Exploration Personnalité Professionnelle (EPP5)";
}

std::vector<std::string> Epp5Session::textesPresentation() const {
    return {
        joinLines({"On va vous poser 30 questions sur les métiers que vous aimeriez pratiquer sur les gens à qui vous "
                   "aimeriez ressembler, sur les qualités que vous pensez avoir, etc.",
                   "",
                   "On va donc vous demander de penser à votre propre personne et de répondre en toute honnéteté car "
                   "c'est pour vous que vous faites ce questionnaire."}),
        "L'ordinateur gardera toutes vos réponses en mémoire, il les triera, les classera et vous donnera une sorte de "
        "portrait schématique...",
        "Faites lire votre bilan à votre entourage, discutez-le en famille, discutez-en avec " +
            m_station.Interlocuteur + "...",
    };
}

void Epp5Session::commencer() {
    m_question = 1;
    m_navigator.show(Ecran::QuestionsEPP5);
}

void Epp5Session::presentationCharacter(char32_t typed) {
    if (estSuite(typed))
        commencer();
}

std::string Epp5Session::compteur() const {
    return " " + std::to_string(m_question) + " / " + std::to_string(Epp5Bank::QuestionCount);
}

std::string Epp5Session::texteQuestion() const {
    return CrLf + Epp5Bank::questionText(m_question);
}

double Epp5Session::taillePoliceQuestion() const {
    const double points = genreQuestion() == Epp5QuestionKind::Affirmation ? StatementPoints : ActionListPoints;
    return points * m_station.ratios.x;
}

// An answer the question cannot take is ignored and the question stays. Otherwise it is stored and
// the next question follows, or, after the last one, the scoring.
void Epp5Session::repondre(int value) {
    if (!Epp5Bank::validAnswer(m_question, value))
        return;
    auto& answers = m_station.passation.ReponsesEPP;
    // Answering question 1 starts afresh, so nothing remains from an earlier run. It also means
    // that going back to question 1 and answering it drops all later answers.
    if (m_question == 1)
        answers.fill(std::nullopt);
    answers[static_cast<std::size_t>(m_question)] = value;
    m_lastAnswer = value;
    if (m_question < Epp5Bank::QuestionCount) {
        ++m_question;
        return;
    }
    // CalculSuiteEpp5. The junior series reaches its last-passation file at the end of the visit.
    m_results = Epp5Scoring::scorePassation(m_station.passation);
    // Reset so that a later run begins at question 1; the scoring is already done and the results
    // no longer depend on m_question.
    m_question = 1;
    m_navigator.show(Ecran::ResEpp5);
}

// The stored answer is kept until the question is answered again; on question 1 nothing happens.
void Epp5Session::retour() {
    if (m_question > 1)
        --m_question;
}

// The answers given so far are neither scored nor erased here; the next answer to question 1
// clears them.
void Epp5Session::abandonner() {
    m_question = 1;
    retourAuChoix({Ecran::QuestionsEPP5});
}

// S leaves the questionnaire here, whereas on the presentation screen estSuite() takes the same
// key as the signal to start.
void Epp5Session::questionnaireCharacter(char32_t typed) {
    if (typed == U'R' || typed == U'r')
        retour();
    else if (typed == U'S' || typed == U's')
        abandonner();
}

// An empty line precedes each category, so the result has 12 lines and the text of rank r, counted
// from 1, is at index 2r - 1.
std::vector<std::string> Epp5Session::lignesClassement() const {
    std::vector<std::string> lines;
    for (int code : m_results.ranking) {
        lines.emplace_back();
        lines.push_back(std::string(Epp5Bank::category(code).chartLabel) +
                        twoDigits(m_results.scores[static_cast<std::size_t>(code - 1)]));
    }
    return lines;
}

// x2 is a position, not a length: with h = 1 a score of 5 ends at 2000, and the third bar lies at
// 500 + 2 x 295 = 1090. The first bar stays at 500 whatever h is, since only the spacing is
// scaled.
std::vector<ChartBar> Epp5Session::barresClassement(double h) const {
    std::vector<ChartBar> bars;
    for (int r = 1; r <= Epp5Bank::CategoryCount; ++r) {
        const int code = m_results.ranking[static_cast<std::size_t>(r - 1)];
        const int score = m_results.scores[static_cast<std::size_t>(code - 1)];
        bars.push_back(
            {BarStart, BarPerPoint * score * h, FirstBarY + BarSpacing * (r - 1) * h, Epp5Bank::category(code).colour});
    }
    return bars;
}

std::string Epp5Session::texteSousGraphique() {
    return joinLines({"Vos résultats sont affichés en 6 catégories qui représentent chacune un élément de votre "
                      "personnalité professionnelle.",
                      "Vos dominantes sont en tête de liste"});
}

std::string Epp5Session::texteAttention() const {
    return joinLines({"", "ATTENTION: Vous ne trouverez dans vos résultats que ce que vous y avez mis...",
                      "Vous trouverez peut être des affirmations contradictoires. Ne vous inquiétez pas ces "
                      "contradictions peuvent être très riches.Il vous faudra certainement rencontrer " +
                          m_station.Interlocuteur + " pour mieux comprendre toute la complexité des résultats."});
}

void Epp5Session::suiteResultats() {
    m_station.passation.ModuleTermine = true;
    m_navigator.show(Ecran::ResEpp25);
}

// The four best-ranked categories, best first; the ranking holds six codes, so the index stays in
// range.
std::array<std::string, 4> Epp5Session::descriptions() const {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::string(Epp5Bank::category(m_results.ranking[i]).description);
    return texts;
}

bool Epp5Session::tousResultatsImprimes() const {
    return m_station.passation.ModeImpression == 0;
}

// Rereading a save leaves at once, without the closing step or any print question. Otherwise the
// visit is closed first, then printing is offered only when ModeImpression is 0.
void Epp5Session::finModule() {
    Passation& p = m_station.passation;
    if (p.EnRelecture) {
        suiteRelecture();
        return;
    }
    terminer(0);
    if (p.ModeImpression == 0 &&
        impressionAcceptee(joinLines({"Vos résultats vont s'impimer", "Vérifiez l'imprimante", "et cliquez sur OUI",
                                      "Si vous n'avez pas d'imprimante connectée,", "cliquez sur NON"}),
                           "Impression Rezuzov 6-5")) {
        // Must be settled before ImprimeEPP5(), because the printed report reads ImprimerReponses
        // to decide whether the answers follow the results.
        m_station.ImprimerReponses =
            m_station.dialogs().message(
                joinLines({"Souhaitez vous imprimer", "l'ensemble de vos réponses ?", "",
                           "Si oui, cliquez sur le bouton OUI", "", "N'hésitez pas à répondre OUI"}),
                "Impression des réponses", MessageIcon::Question, MessageButtons::YesNo) == DialogAnswer::Yes;
        ImprimeEPP5(m_station, m_progress);
    }
    m_question = 1;
    retourAuChoix({Ecran::ResEpp25, Ecran::ResEpp5, Ecran::QuestionsEPP5});
}

// The modules that follow the EPP5 in a junior save, in the order their results are shown; one that this
// station lacks is passed over.
void Epp5Session::suiteRelecture() {
    quitterRelecture({Ecran::ResEpp25, Ecran::ResEpp5, Ecran::QuestionsEPP5}, "EPP5", {"ELA", "EAR5", "EAR"});
}

bool Epp5Session::estSuite(char32_t typed) {
    return typed == U'\r' || typed == U' ' || estSuiteDescriptions(typed);
}

// Narrower than estSuite(): Enter and the space bar do not count here, only S.
bool Epp5Session::estSuiteDescriptions(char32_t typed) {
    return typed == U'S' || typed == U's';
}

} // namespace oribel

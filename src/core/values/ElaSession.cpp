/*
 * Runs the ELA from its presentation page through the questions to the results and the return to
 * the choice screen. Answers are kept by the questionnaire inherited from PairSession, and the
 * score ends up in the passation, from which the report is made. Starting resets the
 * questionnaire; each choice then advances it until the last answer, which notes the score and
 * opens the result screen. Leaving the results takes one of two paths, depending on whether a save
 * is being re-read.
 */
#include "values/ElaSession.h"

#include "station/Station.h"
#include "storage/TextFormat.h"
#include "values/ElaReport.h"

namespace oribel {

namespace {

// Counted from 0, so this is the fourth box; it has to agree with the 3 given in ElaModule.
constexpr int ElaBox = 3;

} // namespace

ElaSession::ElaSession(Station& station, Navigator& navigator, PrintProgress& progress)
    : PairSession(station, navigator, progress,
                  {ElaBank::places(), ElaBank::questions(), Ecran::QuestionsELA, &Passation::ScoreELA, 75}, " 1") {}

std::vector<std::string> ElaSession::textesPresentation() const {
    return {
        "Ce module part du principe suivant :",
        joinLines({"Dans un métier on travaille dans des lieux et des conditions particulières. Celles-ci ne sont pas "
                   "les mêmes pour tous les métiers.",
                   "",
                   "Certains préfèrent travailler en plein air, d'autres travailler dans un bureau , dans un magasin, "
                   "etc."}),
        joinLines({"Ce module comporte 28 questions.",
                   "L'ordinateur vous permettra de les classer par ordre de préférence. Vous connaîtrez ainsi vos "
                   "lieux de travail préférés...",
                   "",
                   "Lors de la rencontre avec " + m_station.Interlocuteur +
                       " vous pourrez discuter de vos REPONSES et voir si certains métiers y correspondent assez "
                       "bien."}),
    };
}

// An earlier question screen is discarded: the new one starts with an empty answer table.
void ElaSession::commencer() {
    m_navigator.close(Ecran::QuestionsELA);
    // The answers and the counter are reset before the screen is shown, so it opens on question 1.
    m_questionnaire.start();
    m_compteur = " 1";
    m_navigator.show(Ecran::QuestionsELA);
}

void ElaSession::presentationCharacter(char32_t typed) {
    // Enter arrives as a carriage return; any other character is ignored.
    if (typed == U'\r' || typed == U' ' || typed == U'S' || typed == U's')
        commencer();
}

std::string ElaSession::titreQuestions() {
    return "E.L.A. Exploration  Lieux et Ambiances ";
}

std::string ElaSession::texteQuestion() {
    return joinLines({"Voici deux lieux de travail.",
                      "Essayez de vous imaginer dans ces lieux et dites dans lequel vous aimeriez être"});
}

std::string ElaSession::texteCentral() {
    return joinLines({"", "Faites votre choix."});
}

std::string ElaSession::nomBouton(Cote cote) const {
    return std::string(item(cote).name);
}

std::string ElaSession::definitionBouton(Cote cote) const {
    return std::string(item(cote).definition);
}

void ElaSession::choisir(Cote cote) {
    // Once the questionnaire is finished a further click changes nothing, so the score is not
    // noted twice.
    if (m_questionnaire.finished())
        return;
    // answer() returns true on the last question. Before that, question() already gives the next
    // one, which the counter below shows.
    if (m_questionnaire.answer(cote)) {
        // The junior series reaches its last-passation file at the end of the visit.
        noterScore();
        // The result screen is filled from ScoreELA, so noterScore() has to run before it is
        // shown.
        m_navigator.show(Ecran::ResValeur5);
        return;
    }
    m_compteur = " " + std::to_string(m_questionnaire.question()) + " / 28";
}

void ElaSession::retour() {
    m_questionnaire.back();
    m_compteur = " " + std::to_string(m_questionnaire.question()) + " / 28";
}

void ElaSession::questionnaireCharacter(char32_t typed) {
    // Keys are ignored after the last answer, so R cannot reopen a questionnaire whose score is
    // already noted.
    if (m_questionnaire.finished())
        return;
    if (typed == U'R' || typed == U'r') {
        m_questionnaire.back();
        m_compteur = " " + std::to_string(m_questionnaire.question());
    } else if (typed == U'S' || typed == U's') {
        abandonner();
    }
}

std::string ElaSession::titreResultats() {
    return "Voici vos résultats dans l'ordre avec vos lieux préférés en tête de liste";
}

std::vector<std::string> ElaSession::lignesClassement() const {
    std::vector<std::string> lines;
    for (const auto& [place, count] : classement())
        lines.push_back(std::string(place->resultLabel) + formatInteger(count));
    return lines;
}

void ElaSession::finModule() {
    Passation& p = m_station.passation;
    // A save being re-read leaves here, so the module is not ended a second time, nothing is
    // offered for printing and the questionnaire is left alone.
    if (p.EnRelecture) {
        quitterRelecture({Ecran::ResValeur5}, "ELA", {"EAR5", "EAR"});
        return;
    }
    terminer(ElaBox);
    // The question is put only when ModeImpression is 0; with any other value the && stops before
    // the dialog. Printing needs both that and the pupil's consent.
    if (p.ModeImpression == 0 &&
        impressionAcceptee(joinLines({"Vos résultats vont s'impimer", "Vérifiez l'imprimante", "et cliquez sur OUI",
                                      "Si vous n'avez pas d'imprimante connectée,", "cliquez sur annuler"}),
                           "Impression Rezuzov 6-5"))
        ImprimeELA(m_station, m_progress);
    // Clearing the answers loses no result: choisir() has noted the score, and the report reads it
    // from the passation.
    m_questionnaire.reset();
    retourAuChoix({Ecran::ResValeur5, Ecran::QuestionsELA});
}

} // namespace oribel

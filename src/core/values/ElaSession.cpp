#include "values/ElaSession.h"

#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/Rereading.h"
#include "station/Station.h"
#include "storage/TextFormat.h"
#include "values/ElaBank.h"
#include "values/ElaReport.h"

namespace oribel {

namespace {

constexpr int ElaBox = 3;

// The result bars, in twips before the ratios.
constexpr double BarStart = 10;
constexpr double BarPerChoice = 600;
constexpr double FirstBarY = 75;
constexpr double BarSpacing = 230;

} // namespace

ElaSession::ElaSession(Station& station, Navigator& navigator, PrintProgress& progress)
    : m_station(station), m_navigator(navigator), m_progress(progress), m_questionnaire(ElaBank::questions()),
      m_compteur(" 1") {}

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
    m_questionnaire.start();
    m_compteur = " 1";
    m_navigator.show(Ecran::QuestionsELA);
}

void ElaSession::presentationCharacter(char32_t typed) {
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
    const Paire p = paire();
    return std::string(ElaBank::place(cote == Cote::Gauche ? p.gauche : p.droite).name);
}

std::string ElaSession::definitionBouton(Cote cote) const {
    const Paire p = paire();
    return std::string(ElaBank::place(cote == Cote::Gauche ? p.gauche : p.droite).definition);
}

void ElaSession::choisir(Cote cote) {
    if (m_questionnaire.finished())
        return;
    if (m_questionnaire.answer(cote)) {
        // The junior series reaches its last-passation file at the end of the visit.
        m_station.passation.ScoreELA = PairScoring::scoreLine(PairScoring::countChoices(m_questionnaire.choix()));
        m_navigator.show(Ecran::ResValeur5);
        return;
    }
    m_compteur = " " + std::to_string(m_questionnaire.question()) + " / 28";
}

void ElaSession::retour() {
    m_questionnaire.back();
    m_compteur = " " + std::to_string(m_questionnaire.question()) + " / 28";
}

void ElaSession::abandonner() {
    m_questionnaire.reset();
    m_navigator.close(Ecran::QuestionsELA);
    m_navigator.show(Ecran::Choix);
}

void ElaSession::questionnaireCharacter(char32_t typed) {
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

PairCounts ElaSession::comptes() const {
    return PairScoring::readScoreLine(m_station.passation.ScoreELA);
}

std::vector<std::string> ElaSession::lignesClassement() const {
    const PairCounts counts = comptes();
    std::vector<std::string> lines;
    for (int place : PairScoring::rankByCount(counts))
        lines.push_back(std::string(ElaBank::place(place).resultLabel) +
                        formatInteger(counts[static_cast<std::size_t>(place - 1)]));
    return lines;
}

std::vector<ChartBar> ElaSession::barresClassement(double h, double v) const {
    const PairCounts counts = comptes();
    std::vector<ChartBar> bars;
    double y = FirstBarY * v;
    for (int place : PairScoring::rankByCount(counts)) {
        bars.push_back({BarStart, BarPerChoice * counts[static_cast<std::size_t>(place - 1)] * h, y,
                        ElaBank::place(place).colour});
        y += BarSpacing * h;
    }
    return bars;
}

std::vector<std::string> ElaSession::lignesDefinitions() {
    std::vector<std::string> lines{""};
    for (const PairItem& place : ElaBank::places())
        lines.push_back(" " + std::string(place.definition));
    return lines;
}

void ElaSession::finModule() {
    Passation& p = m_station.passation;
    if (p.EnRelecture) {
        m_navigator.close(Ecran::ResValeur5);
        relectureSuivante(m_station, m_navigator, "ELA", {"EAR5", "EAR"});
        return;
    }
    p.ModuleTermine = true;
    m_navigator.moduleTermine(ElaBox);
    if (p.ModeImpression == 0) {
        const DialogAnswer imprimer = m_station.dialogs().message(
            joinLines({"Vos résultats vont s'impimer", "Vérifiez l'imprimante", "et cliquez sur OUI",
                       "Si vous n'avez pas d'imprimante connectée,", "cliquez sur annuler"}),
            "Impression Rezuzov 6-5", MessageIcon::Question, MessageButtons::YesNo);
        if (imprimer == DialogAnswer::Yes)
            ImprimeELA(m_station, m_progress);
        else
            p.NonImprime = true;
    }
    m_questionnaire.reset();
    for (std::string_view ecran : {Ecran::ResValeur5, Ecran::QuestionsELA})
        m_navigator.close(ecran);
    m_navigator.show(Ecran::Choix);
}

} // namespace oribel

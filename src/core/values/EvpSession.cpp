#include "values/EvpSession.h"

#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/Rereading.h"
#include "station/Station.h"
#include "station/VisitFiles.h"
#include "storage/TextFormat.h"
#include "values/EvpBank.h"
#include "values/EvpReport.h"

namespace oribel {

namespace {

constexpr int EvpBox = 1;

// The result bars, in twips before the ratios.
constexpr double BarStart = 10;
constexpr double BarPerChoice = 600;
constexpr double FirstBarY = 170;
constexpr double BarSpacing = 230;
constexpr std::size_t CountColumn = 30;

// The label followed by blanks up to column `column` (1-based), as a tab stop does.
std::string tabTo(std::string_view label, std::size_t column) {
    std::string line(label);
    std::size_t length = 0;
    for (unsigned char c : line)
        length += (c & 0xC0) != 0x80;
    if (length + 1 < column)
        line.append(column - 1 - length, ' ');
    else
        line += ' ';
    return line;
}

} // namespace

EvpSession::EvpSession(Station& station, Navigator& navigator, PrintProgress& progress)
    : m_station(station), m_navigator(navigator), m_progress(progress), m_questionnaire(EvpBank::questions()) {
    m_compteur = "1 / 28";
}

std::string EvpSession::titrePresentation() {
    return "Exploration Valeurs Recherchées (EVP)";
}

std::vector<std::string> EvpSession::textesPresentation() const {
    return {
        "Ce module part du principe suivant :",
        joinLines({"Dans un métier on cherche un certain nombre de satisfactions. Celles-ci ne sont pas les mêmes pour "
                   "tout le monde, on les appelle des VALEURS.",
                   "",
                   "Les VALEURS que vous allez explorer avec ORIBEL sont l'indépendance, l'argent, le prestige, l'aide "
                   "aux autres, l'autorité, etc."}),
        joinLines({"Ce module comporte 28 questions.",
                   "L'ordinateur vous permettra de les classer par ordre de préférence. Vous connaîtrez ainsi votre "
                   "propre SYSTEME DE VALEURS ...",
                   "Lors de la rencontre avec " + m_station.Interlocuteur +
                       ", vous pourrez discuter de vos VALEURS et voir si certains métiers peuvent y répondre plus "
                       "que d'autres."}),
    };
}

void EvpSession::commencer() {
    m_questionnaire.start();
    m_compteur = "1 / 28";
    m_cote = Cote::Droite;
    m_flecheFaite = false;
    m_aspects = {};
    m_navigator.show(Ecran::QuestionsEVP);
}

void EvpSession::presentationCharacter(char32_t typed) {
    if (estSuite(typed))
        commencer();
}

std::string EvpSession::titreQuestions() {
    return "E.V.P. Exploration  des Valeurs Personnelles";
}

std::string EvpSession::texteQuestion() {
    return joinLines({"", "Voici deux valeurs", "Choisissez celle que vous attendez d'un métier en priorité."});
}

std::string EvpSession::texteCentral() {
    return joinLines({"", "Faites votre choix.", "<----  ----->", "ou"});
}

std::string EvpSession::nomCase(Cote cote) const {
    const Paire p = paire();
    return CrLf + std::string(EvpBank::value(cote == Cote::Gauche ? p.gauche : p.droite).name);
}

std::string EvpSession::definitionCase(Cote cote) const {
    const Paire p = paire();
    return std::string(EvpBank::value(cote == Cote::Gauche ? p.gauche : p.droite).definition);
}

void EvpSession::setCompteur() {
    m_compteur = " " + std::to_string(m_questionnaire.question()) + " /28";
}

void EvpSession::resetAspects(EncreCase encre) {
    for (AspectCase& aspect : m_aspects)
        aspect = {false, FondCase::Sarcelle, encre};
}

// The answer of the question on display, then the next question or, after the 28th, the results.
void EvpSession::repondre(Cote cote) {
    if (!m_questionnaire.answer(cote))
        return;
    Passation& p = m_station.passation;
    p.ScoreEVP = PairScoring::scoreLine(PairScoring::countChoices(m_questionnaire.choix()));
    EcrireDernierePassation(m_station);
    m_navigator.show(Ecran::ResValeur);
}

void EvpSession::cliquer(Cote cote) {
    if (m_questionnaire.finished())
        return;
    for (AspectCase& aspect : m_aspects) {
        aspect.opaque = false;
        aspect.encre = EncreCase::BordureInactive;
    }
    repondre(cote);
    if (!m_questionnaire.finished())
        setCompteur();
}

void EvpSession::retour() {
    m_questionnaire.back();
    setCompteur();
}

void EvpSession::abandonner() {
    m_questionnaire.reset();
    m_navigator.close(Ecran::QuestionsEVP);
    m_navigator.show(Ecran::Choix);
}

void EvpSession::touche(ToucheEvp key) {
    if (m_questionnaire.finished())
        return;
    for (AspectCase& aspect : m_aspects)
        aspect.opaque = true;
    switch (key) {
    case ToucheEvp::Gauche:
    case ToucheEvp::Droite: {
        m_cote = key == ToucheEvp::Gauche ? Cote::Gauche : Cote::Droite;
        m_flecheFaite = true;
        AspectCase& chosen = m_aspects[m_cote == Cote::Gauche ? 0 : 1];
        AspectCase& other = m_aspects[m_cote == Cote::Gauche ? 1 : 0];
        chosen.fond = FondCase::Jaune;
        chosen.encre = EncreCase::Noir;
        other.fond = FondCase::Sombre;
        break;
    }
    case ToucheEvp::Entree:
        if (!m_flecheFaite)
            break;
        repondre(m_cote);
        setCompteur();
        if (m_questionnaire.finished())
            break;
        resetAspects(EncreCase::BordureInactive);
        m_cote = Cote::Droite;
        m_flecheFaite = false;
        break;
    case ToucheEvp::Retour:
        retour();
        resetAspects(EncreCase::Blanc);
        break;
    case ToucheEvp::Stop:
        abandonner();
        break;
    case ToucheEvp::Autre:
        break;
    }
}

ToucheEvp EvpSession::toucheDe(char32_t typed) {
    switch (typed) {
    case U'\r':
        return ToucheEvp::Entree;
    case U'R':
    case U'r':
        return ToucheEvp::Retour;
    case U'S':
    case U's':
        return ToucheEvp::Stop;
    default:
        return ToucheEvp::Autre;
    }
}

std::string EvpSession::titreResultats() {
    return "Voici vos résultats dans l'ordre avec vos valeurs dominantes en tête de liste";
}

PairCounts EvpSession::comptes() const {
    return PairScoring::readScoreLine(m_station.passation.ScoreEVP);
}

std::vector<std::string> EvpSession::lignesClassement() const {
    const PairCounts counts = comptes();
    std::vector<std::string> lines;
    for (int v : PairScoring::rankByCount(counts))
        lines.push_back(tabTo(EvpBank::value(v).resultLabel, CountColumn) +
                        formatInteger(counts[static_cast<std::size_t>(v - 1)]));
    return lines;
}

std::vector<ChartBar> EvpSession::barresClassement(double h, double v) const {
    const PairCounts counts = comptes();
    std::vector<ChartBar> bars;
    double y = FirstBarY * v;
    for (int value : PairScoring::rankByCount(counts)) {
        bars.push_back({BarStart, BarPerChoice * counts[static_cast<std::size_t>(value - 1)] * h, y,
                        EvpBank::value(value).colour});
        y += BarSpacing * h;
    }
    return bars;
}

std::vector<std::string> EvpSession::lignesDefinitions() {
    std::vector<std::string> lines{""};
    for (const PairItem& value : EvpBank::values())
        lines.push_back(" " + std::string(value.definition));
    return lines;
}

void EvpSession::finModule() {
    Passation& p = m_station.passation;
    if (p.EnRelecture) {
        m_navigator.close(Ecran::ResValeur);
        relectureSuivante(m_station, m_navigator, "EVP", {"EAR", "EAR5", "ELA"});
        return;
    }
    p.ModuleTermine = true;
    m_navigator.moduleTermine(EvpBox);
    if (!p.ImpressionDifferee) {
        const DialogAnswer imprimer = m_station.dialogs().message(
            joinLines({"Vos résultats vont s'imprimer", "Vérifiez l'imprimante et cliquez sur OUI pour imprimer",
                       "Si vous n'avez pas d'imprimante connectée",
                       "ou si vous ne souhaitez pas l'impression, cliquez sur NON"}),
            "Impression Oribel EVP", MessageIcon::Question, MessageButtons::YesNo);
        if (imprimer == DialogAnswer::Yes)
            ImprimeEVP(m_station, m_progress);
        else
            p.NonImprime = true;
    }
    m_questionnaire.reset();
    for (std::string_view ecran : {Ecran::ResValeur, Ecran::QuestionsEVP})
        m_navigator.close(ecran);
    m_navigator.show(Ecran::Choix);
}

bool EvpSession::estSuite(char32_t typed) {
    return typed == U'\r' || typed == U' ' || typed == U'S' || typed == U's';
}

} // namespace oribel

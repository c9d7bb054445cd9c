/*
 * Runs the EVP from its presentation page to the end of the module. commencer() opens a fresh
 * walk; then clicks go through cliquer() and keys through touche(), and both reach repondre(),
 * which hands the side to the questionnaire of the base class. The 28th answer turns the choices
 * into the passation's score line, and the result screen is built from that line rather than from
 * the answers. The keyboard keeps a selection between two keys in m_cote, m_flecheFaite and
 * m_aspects, while a click answers at once. finModule() then either closes the module or moves on
 * in a save being re-read.
 */
#include "values/EvpSession.h"

#include "station/Station.h"
#include "station/VisitFiles.h"
#include "storage/TextFormat.h"
#include "values/EvpReport.h"

namespace oribel {

namespace {

constexpr int EvpBox = 1;

constexpr std::size_t CountColumn = 30;

} // namespace

// The pointer to ScoreEVP tells the base class which field of the passation to write and read
// back.
EvpSession::EvpSession(Station& station, Navigator& navigator, PrintProgress& progress)
    : PairSession(station, navigator, progress,
                  {EvpBank::values(), EvpBank::questions(), Ecran::QuestionsEVP, &Passation::ScoreEVP, 170}, "1 / 28") {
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

// The counter is set by hand because setCompteur() uses another spacing and would give " 1 /28".
// Clearing m_flecheFaite makes Enter do nothing until an arrow has been pressed, and the fresh
// m_aspects drops the colours of an earlier walk.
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
    return CrLf + std::string(item(cote).name);
}

std::string EvpSession::definitionCase(Cote cote) const {
    return std::string(item(cote).definition);
}

void EvpSession::setCompteur() {
    m_compteur = " " + std::to_string(m_questionnaire.question()) + " /28";
}

// Both boxes go back to teal and transparent; the caller picks the ink, which differs after an
// answer and after a step back.
void EvpSession::resetAspects(EncreCase encre) {
    for (AspectCase& aspect : m_aspects)
        aspect = {false, FondCase::Sarcelle, encre};
}

// The answer of the question on display, then the next question or, after the 28th, the results.
void EvpSession::repondre(Cote cote) {
    // answer() returns true for the 28th answer alone. For the others the questionnaire has
    // already moved to the next pair, and there is nothing to score yet.
    if (!m_questionnaire.answer(cote))
        return;
    // The score line must be in the passation before the result screen is shown, because
    // classement() reads it from there.
    noterScore();
    EcrireDernierePassation(m_station);
    m_navigator.show(Ecran::ResValeur);
}

void EvpSession::cliquer(Cote cote) {
    // A click that arrives after the 28th answer must not score the walk again.
    if (m_questionnaire.finished())
        return;
    for (AspectCase& aspect : m_aspects) {
        aspect.opaque = false;
        aspect.encre = EncreCase::BordureInactive;
    }
    repondre(cote);
    // After the 28th answer question() is 29, so on this path the counter is left as it was.
    if (!m_questionnaire.finished())
        setCompteur();
}

void EvpSession::retour() {
    m_questionnaire.back();
    setCompteur();
}

void EvpSession::touche(ToucheEvp key) {
    if (m_questionnaire.finished())
        return;
    // This comes before the key is looked at, so even a key without a meaning here makes both
    // boxes opaque. Enter after an arrow and R undo it through resetAspects(), except on the last
    // answer.
    for (AspectCase& aspect : m_aspects)
        aspect.opaque = true;
    switch (key) {
    case ToucheEvp::Gauche:
    case ToucheEvp::Droite: {
        m_cote = key == ToucheEvp::Gauche ? Cote::Gauche : Cote::Droite;
        m_flecheFaite = true;
        // Index 0 is the left box and index 1 the right one, the same order as in aspect().
        AspectCase& chosen = m_aspects[m_cote == Cote::Gauche ? 0 : 1];
        AspectCase& other = m_aspects[m_cote == Cote::Gauche ? 1 : 0];
        chosen.fond = FondCase::Jaune;
        chosen.encre = EncreCase::Noir;
        other.fond = FondCase::Sombre;
        break;
    }
    case ToucheEvp::Entree:
        // m_cote starts on the right as a mere default; without this test, Enter alone would
        // choose the right value though the pupil had selected nothing.
        if (!m_flecheFaite)
            break;
        repondre(m_cote);
        setCompteur();
        if (m_questionnaire.finished())
            break;
        // The next pair starts with no side selected. Clearing m_flecheFaite also stops a second
        // Enter from answering it with the side just used.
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

// Arrows have no character of their own, so Gauche and Droite are not produced here and must reach
// touche() by another way. R and S work in either case.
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

// The counts come from the saved score line through classement(), so the list does not depend on
// the questionnaire still holding its answers.
std::vector<std::string> EvpSession::lignesClassement() const {
    std::vector<std::string> lines;
    for (const auto& [value, count] : classement())
        lines.push_back(tabulated(value->resultLabel, CountColumn) + formatInteger(count));
    return lines;
}

void EvpSession::finModule() {
    Passation& p = m_station.passation;
    // A save being re-read leaves here, before terminer(), the printing question and the reset of
    // the questionnaire.
    if (p.EnRelecture) {
        quitterRelecture({Ecran::ResValeur}, "EVP", {"EAR", "EAR5", "ELA"});
        return;
    }
    // The module is ended before the printing question, so refusing to print changes nothing in
    // that step. When printing is deferred, the && stops at its first operand and the question is
    // not asked.
    terminer(EvpBox);
    if (!p.ImpressionDifferee &&
        impressionAcceptee(
            joinLines({"Vos résultats vont s'imprimer", "Vérifiez l'imprimante et cliquez sur OUI pour imprimer",
                       "Si vous n'avez pas d'imprimante connectée",
                       "ou si vous ne souhaitez pas l'impression, cliquez sur NON"}),
            "Impression Oribel EVP"))
        ImprimeEVP(m_station, m_progress);
    // Brings the question back from 29 to 1; otherwise the questionnaire would still count as
    // finished. The answers themselves stay until a new walk clears them.
    m_questionnaire.reset();
    retourAuChoix({Ecran::ResValeur, Ecran::QuestionsEVP});
}

// S stands for "Suite" here, whereas on the question screen toucheDe() turns the same letter into
// a stop.
bool EvpSession::estSuite(char32_t typed) {
    return typed == U'\r' || typed == U' ' || typed == U'S' || typed == U's';
}

} // namespace oribel

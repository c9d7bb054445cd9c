/*
 * Holds what the pair modules do alike: stop a walk, score it, and prepare its results. The score
 * line in the passation links the two halves: noterScore() writes it from the answers, and
 * comptes() reads it back for the ranking and the bars.
 */
#include "values/PairSession.h"

#include "station/Station.h"

#include <algorithm>

namespace oribel {

namespace {

// The result bars, in twips before the ratios.
constexpr double BarStart = 10;
constexpr double BarPerChoice = 600;
constexpr double BarSpacing = 230;

} // namespace

// The module description is copied, but its items and questions are references, and the
// questionnaire refers to the same question table. Both tables must therefore outlive the session.
PairSession::PairSession(Station& station, Navigator& navigator, PrintProgress& progress, const PairModule& module,
                         std::string compteur)
    : ScreenSession(station, navigator, progress), m_module(module), m_questionnaire(module.questions),
      m_compteur(std::move(compteur)) {}

// The answers given so far are not scored here.
void PairSession::abandonner() {
    m_questionnaire.reset();
    retourAuChoix({m_module.ecranQuestions});
}

PairCounts PairSession::comptes() const {
    return PairScoring::readScoreLine(m_station.passation.*m_module.score);
}

void PairSession::noterScore() {
    m_station.passation.*m_module.score = PairScoring::scoreLine(PairScoring::countChoices(m_questionnaire.choix()));
}

const PairItem& PairSession::item(Cote cote) const {
    const Paire p = paire();
    const int number = cote == Cote::Gauche ? p.gauche : p.droite;
    // The clamp keeps the index inside the table, whatever number the pair holds.
    return m_module.items[static_cast<std::size_t>(std::clamp(number, 1, PairItemCount) - 1)];
}

// Each pointer leads into the module's item table, so it stays good as long as that table does.
std::vector<std::pair<const PairItem*, int>> PairSession::classement() const {
    const PairCounts counts = comptes();
    std::vector<std::pair<const PairItem*, int>> ranked;
    for (int number : PairScoring::rankByCount(counts))
        ranked.emplace_back(&m_module.items[static_cast<std::size_t>(number - 1)],
                            counts[static_cast<std::size_t>(number - 1)]);
    return ranked;
}

std::vector<ChartBar> PairSession::barresClassement(double h, double v) const {
    std::vector<ChartBar> bars;
    double y = m_module.premiereBarre * v;
    for (const auto& [item, count] : classement()) {
        // With h at 1, a count of 5 gives 600 * 5 = 3000. A count of 0 gives 0 but still takes up
        // its row, so the bars stay level with the ranks.
        bars.push_back({BarStart, BarPerChoice * count * h, y, item->colour});
        y += BarSpacing * h;
    }
    return bars;
}

std::vector<std::string> PairSession::definitions(const PairItems& items) {
    std::vector<std::string> lines{""};
    for (const PairItem& item : items)
        lines.push_back(" " + std::string(item.definition));
    return lines;
}

} // namespace oribel

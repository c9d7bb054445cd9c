// Resultat.par counted for the satisfaction and the ranking of the activities, with their messages and
// charts; the first byte chooses the population.
#include "FuzzSupport.h"

#include "statistics/SatisfactionCounts.h"

#include <array>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    if (size == 0)
        return 0;
    static constexpr std::array<char, 3> Sexes{0, 'F', 'G'};
    static constexpr std::array<char, 5> Niveaux{0, '3', 'S', 'T', 'N'};
    // The remainder by 3 picks the sex and the quotient the level, so all 15 pairs can be reached:
    // a byte of 7 gives 7 % 3 = 1, 'F', and 7 / 3 = 2, 'S'.
    const ChoixPopulation choix{Sexes[data[0] % 3], Niveaux[(data[0] / 3) % 5]};
    const auto file = fuzz::writeInput(FichierStatistiques, fuzz::bytesOf(data + 1, size - 1));

    const ComptesSatisfaction satisfaction = compterSatisfaction({file}, choix);
    fuzz::check(satisfaction.lecture == LectureStatus::Lue && satisfaction.total() >= 0);
    messageSatisfaction(satisfaction, choix);
    const Graphique chart = graphiqueSatisfaction(satisfaction, 1.0, 5000);
    // A file that yields no counts must still give finite coordinates, never NaN or infinity.
    for (const ChartBar& bar : chart.barres)
        fuzz::check(std::isfinite(bar.x1) && std::isfinite(bar.x2) && std::isfinite(bar.y));

    const ComptesActivites activites = compterActivites({file}, choix);
    // The message and the chart get the same list, ActivitesClassees / 2 copies of one label, so
    // the input decides the counts but never the texts.
    std::vector<std::string> textes(ActivitesClassees / 2, "Une activité");
    messageClassement(activites, choix, textes);
    graphiqueClassement(activites, textes, 1.0, 5000);
    return 0;
}

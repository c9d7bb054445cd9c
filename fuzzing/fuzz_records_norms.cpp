// Resultat.par counted for the norms, then the limits, value points and lines of Etalon.par.
#include "FuzzSupport.h"

#include "statistics/NormBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    const auto file = fuzz::writeInput(FichierStatistiques, fuzz::bytesOf(data, size));
    const ComptesEtalonnage comptes = compterEtalonnage(file);
    fuzz::check(comptes.lecture == LectureStatus::Lue);
    LimitesTexte limites;
    for (const ComptesPopulation& population : comptes.populations) {
        calculerLimites(population, limites);
        const std::vector<int> points = pointsValeurs(population);
        fuzz::check(points.empty() || points.size() == ValeursEVP);
    }
    lignesEtalon(comptes, size % 2 == 1, "09/03/26");
    messageFinEtalonnage(comptes.totalEnregistrements);
    return 0;
}

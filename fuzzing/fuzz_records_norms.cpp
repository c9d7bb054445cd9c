// Resultat.par counted for the norms, then the limits, value points and lines of Etalon.par; and the same
// file read in runs side by side, which must visit the records one reading visits and leave out as much.
#include "FuzzSupport.h"

#include "statistics/NormBuilder.h"

namespace {

using Records = std::vector<std::string>;

oribel::VisiteEnregistrement collect(Records& records) {
    return [&records](const oribel::EnregistrementStatistique& e) {
        records.push_back(std::string(e.entete) + '\n' + std::string(e.ligne2) + '\n' + std::string(e.ligne3) +
                          '\n' + std::string(e.ligne4));
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    const auto file = fuzz::writeInput(FichierStatistiques, fuzz::bytesOf(data, size));
    const ComptesEtalonnage comptes = compterEtalonnage({file});
    fuzz::check(comptes.lecture == LectureStatus::Lue);
    LimitesTexte limites;
    for (const ComptesPopulation& population : comptes.populations) {
        calculerLimites(population, limites);
        const std::vector<int> points = pointsValeurs(population);
        fuzz::check(points.empty() || points.size() == ValeursEVP);
    }
    lignesEtalon(comptes, size % 2 == 1, "09/03/26");
    messageFinEtalonnage(comptes.totalEnregistrements);

    Records once;
    const LectureEnregistrements lecture = lireEnregistrements(file, false, collect(once));
    std::vector<Records> seen(3);
    std::vector<VisiteEnregistrement> visits;
    for (Records& records : seen)
        visits.push_back(collect(records));
    const LectureEnParties enParties = lireEnregistrementsEnParties(file, false, visits, {}, 1);
    Records joined;
    for (std::size_t i = 0; i < enParties.parties; ++i)
        joined.insert(joined.end(), seen[i].begin(), seen[i].end());
    fuzz::check(enParties.status == LectureStatus::Lue && joined == once && enParties.enregistrements == once.size() &&
                enParties.endommages == lecture.endommages);
    return 0;
}

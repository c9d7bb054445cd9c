// satisfaction [FILTRES]: the satisfaction count of the statistics menu, as console text.
#include "Commands.h"
#include "StatisticsOutput.h"

namespace oribel::admin {

int runSatisfaction(AdminContext& context, const Arguments& args) {
    return runPopulationCount(
        context, "satisfaction", args, [](const Station&, const auto& fichiers, const auto& choix) {
            const ComptesSatisfaction comptes = compterSatisfaction(fichiers, choix);
            return Comptage{comptes.lecture, comptes.endommages, comptes.fichierEnDefaut,
                            messageSatisfaction(comptes, choix)};
        });
}

} // namespace oribel::admin

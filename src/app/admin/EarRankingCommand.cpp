// ear-ranking [FILTRES]: the EAR activities most often found very interesting, as console text.
#include "Commands.h"
#include "StatisticsOutput.h"
#include "statistics/StatisticsController.h"

namespace oribel::admin {

int runEarRanking(AdminContext& context, const Arguments& args) {
    return runPopulationCount(context, "ear-ranking", args,
                              [](const Station& station, const auto& fichiers, const auto& choix) {
                                  const ComptesActivites comptes = compterActivites(fichiers, choix);
                                  return Comptage{comptes.lecture, comptes.endommages, comptes.fichierEnDefaut,
                                                  messageClassement(comptes, choix, textesActivites(station))};
                              });
}

} // namespace oribel::admin

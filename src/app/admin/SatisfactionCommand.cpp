// satisfaction [FILTRES]: the satisfaction count of the statistics menu, as console text.
#include "Commands.h"
#include "StatisticsOutput.h"

namespace oribel::admin {

namespace {

class SatisfactionCommand : public AdminCommand {
public:
    std::string_view name() const override { return "satisfaction"; }
    std::string_view synopsis() const override { return "satisfaction [FILTRES]"; }
    std::string_view description() const override {
        return "compte les taux de satisfaction de Resultat.par (dossier commun) et écrit\n"
               "le titre, puis le texte du message de la station ; FILTRES : --sex F|G\n"
               "(filles, garçons), --level 3|S|T|N (3ème, seconde, 1ère et terminale,\n"
               "non scolarisés) ; sans filtre, toute la population";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
        return runPopulationCount(context, name(), args,
                                  [](const Station&, const std::vector<std::filesystem::path>& fichiers,
                                     const ChoixPopulation& choix) -> std::variant<Message, std::filesystem::path> {
                                      const ComptesSatisfaction comptes = compterSatisfaction(fichiers, choix);
                                      if (comptes.lecture != LectureStatus::Lue)
                                          return comptes.fichierEnDefaut;
                                      return messageSatisfaction(comptes, choix);
                                  });
    }
};

} // namespace

const AdminCommand& satisfactionCommand() {
    static const SatisfactionCommand command;
    return command;
}

} // namespace oribel::admin

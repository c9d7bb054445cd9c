// ear-ranking [FILTRES]: the EAR activities most often found very interesting, as console text.
#include "Commands.h"
#include "StatisticsOutput.h"
#include "statistics/StatisticsController.h"

namespace oribel::admin {

namespace {

class EarRankingCommand : public AdminCommand {
public:
    std::string_view name() const override { return "ear-ranking"; }
    std::string_view synopsis() const override { return "ear-ranking [FILTRES]"; }
    std::string_view description() const override {
        return "classe les activités de l'EAR le plus souvent jugées très intéressantes\n"
               "dans Resultat.par (dossier commun) et écrit le titre, puis le texte du\n"
               "message de la station ; FILTRES comme pour satisfaction";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
        return runPopulationCount(context, name(), args,
                                  [](const Station& station, const std::vector<std::filesystem::path>& fichiers,
                                     const ChoixPopulation& choix) -> std::variant<Message, std::filesystem::path> {
                                      const ComptesActivites comptes = compterActivites(fichiers, choix);
                                      if (comptes.lecture != LectureStatus::Lue)
                                          return comptes.fichierEnDefaut;
                                      return messageClassement(comptes, choix, textesActivites(station));
                                  });
    }
};

} // namespace

const AdminCommand& earRankingCommand() {
    static const EarRankingCommand command;
    return command;
}

} // namespace oribel::admin

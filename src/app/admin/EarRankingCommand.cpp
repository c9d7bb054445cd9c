// ear-ranking [FILTRES]: the EAR activities most often found very interesting, as console text.
#include "Commands.h"
#include "NullPrinter.h"
#include "StatisticsOutput.h"
#include "station/Station.h"
#include "statistics/StatisticsController.h"

#include <ostream>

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
        const std::optional<ChoixPopulation> choix = populationOptions(name(), args, context.err);
        if (!choix)
            return ExitUsage;
        if (!context.requireStation())
            return ExitUsage;
        NullPrinter printer;
        const std::unique_ptr<Station> station = context.openStation(printer);
        const std::filesystem::path fichier = statisticsFile(*station);
        const ComptesActivites comptes = compterActivites(fichier, *choix);
        if (comptes.lecture != LectureStatus::Lue) {
            tell(context.err, "Impossible de lire le fichier " + fichier.string() + ".");
            return ExitFailed;
        }
        const Message message = messageClassement(comptes, *choix, textesActivites(*station));
        context.out << message.titre << "\n" << consoleText(message.texte);
        return ExitDone;
    }
};

} // namespace

const AdminCommand& earRankingCommand() {
    static const EarRankingCommand command;
    return command;
}

} // namespace oribel::admin

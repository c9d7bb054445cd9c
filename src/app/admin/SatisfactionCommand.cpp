// satisfaction [FILTRES]: the satisfaction count of the statistics menu, as console text.
#include "Commands.h"
#include "NullPrinter.h"
#include "StatisticsOutput.h"
#include "station/Station.h"

#include <ostream>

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
        const std::optional<ChoixPopulation> choix = populationOptions(name(), args, context.err);
        if (!choix)
            return ExitUsage;
        if (!context.requireStation())
            return ExitUsage;
        NullPrinter printer;
        const std::unique_ptr<Station> station = context.openStation(printer);
        const std::filesystem::path fichier = statisticsFile(*station);
        const ComptesSatisfaction comptes = compterSatisfaction(fichier, *choix);
        if (comptes.lecture != LectureStatus::Lue) {
            tell(context.err, "Impossible de lire le fichier " + fichier.string() + ".");
            return ExitFailed;
        }
        const Message message = messageSatisfaction(comptes, *choix);
        context.out << message.titre << "\n" << consoleText(message.texte);
        return ExitDone;
    }
};

} // namespace

const AdminCommand& satisfactionCommand() {
    static const SatisfactionCommand command;
    return command;
}

} // namespace oribel::admin

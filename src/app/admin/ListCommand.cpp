// list: the saves of the results directory, as the re-reading window lists them.
#include "Commands.h"
#include "NullPrinter.h"
#include "station/SaveFile.h"
#include "station/Station.h"
#include "storage/SaveNames.h"

#include <ostream>

namespace oribel::admin {

namespace {

class ListCommand : public AdminCommand {
public:
    std::string_view name() const override { return "list"; }
    std::string_view synopsis() const override { return "list"; }
    std::string_view description() const override {
        return "écrit le nom de chaque sauvegarde du dossier des résultats, une par ligne,\n"
               "puis WORIBEL.SOS et WORIBELS.SOS s'ils existent";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
        if (!args.empty())
            return fail(context.err, "list n'attend aucun argument.");
        if (!context.requireStation())
            return ExitUsage;
        NullPrinter printer;
        const std::unique_ptr<Station> station = context.openStation(printer);
        const ListeSauvegardes liste =
            listerSauvegardes(station->cheminDossier(station->DossierResultats), station->directory());
        // A name is one line on a terminal, whatever characters it holds.
        for (const std::string& name : liste.noms)
            context.out << printableName(name) << '\n';
        for (const std::string& name : liste.illisibles)
            tell(context.err, printableName(name) + " ne peut pas être lu : vérifiez qu'il est accessible.");
        if (liste.noms.empty() && liste.illisibles.empty())
            tell(context.err, "Aucune sauvegarde");
        return liste.illisibles.empty() ? ExitDone : ExitFailed;
    }
};

} // namespace

const AdminCommand& listCommand() {
    static const ListCommand command;
    return command;
}

} // namespace oribel::admin

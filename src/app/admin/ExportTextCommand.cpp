// export-text NOM...: the reports of saves as text files in the results directory.
#include "Commands.h"
#include "NullPrinter.h"
#include "SaveReports.h"
#include "station/Station.h"

namespace oribel::admin {

namespace {

class ExportTextCommand : public AdminCommand {
public:
    std::string_view name() const override { return "export-text"; }
    std::string_view synopsis() const override { return "export-text NOM..."; }
    std::string_view description() const override {
        return "écrit les comptes rendus de chaque sauvegarde NOM du dossier des\n"
               "résultats dans le fichier texte NOM (en majuscules).txt de ce dossier,\n"
               "en remplaçant le fichier précédent de ce nom";
    }

    int run(AdminContext& context, const std::vector<std::string>& names) const override {
        if (names.empty())
            return fail(context.err, "export-text attend au moins un nom de sauvegarde.");
        if (!context.requireStation())
            return ExitUsage;
        NullPrinter printer;
        const std::unique_ptr<Station> station = context.openStation(printer);
        return produceSaveReports(context, *station, names, ReportsTo::TextFiles,
                                  [](const Sortie& sortie) { return sortie.fichierTexte.string(); });
    }
};

} // namespace

const AdminCommand& exportTextCommand() {
    static const ExportTextCommand command;
    return command;
}

} // namespace oribel::admin

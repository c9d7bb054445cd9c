// init: makes a prepared directory a station every program accepts, as its first start would, for
// oribel-init-station: Oribel.Ini written from the defaults when there is none, and with --code the
// operator code's line in Site.ini.
#include "Commands.h"
#include "NullPrinter.h"
#include "OperatorCodeEntry.h"
#include "station/OperatorCode.h"
#include "station/SiteIniEdit.h"
#include "station/Station.h"
#include "storage/FileNames.h"

#include <ostream>

namespace oribel::admin {

namespace {

class InitCommand : public AdminCommand {
public:
    std::string_view name() const override { return "init"; }
    std::string_view synopsis() const override { return "init [--code]"; }
    std::string_view description() const override {
        return "écrit Oribel.Ini comme le premier lancement de la station, s'il n'existe pas\n"
               "(--code : demande aussi le code opérateur, comme code-operateur, et écrit\n"
               "sa ligne CodeOperateur= dans Site.ini)";
    }

    int run(AdminContext& context, const std::vector<std::string>& args) const override {
        bool withCode = false;
        for (const std::string& arg : args) {
            if (arg != "--code")
                return fail(context.err, "init : argument inconnu : " + arg);
            withCode = true;
        }
        // The path the station itself would have as its current directory: Oribel.Ini holds it.
        std::error_code error;
        const std::filesystem::path directory = std::filesystem::canonical(context.directory, error);
        if (error == std::errc::no_such_file_or_directory)
            return fail(context.err, "le dossier " + context.directory.string() + " n'existe pas.");
        if (error)
            return fail(context.err, "le dossier " + context.directory.string() + " est illisible.");
        if (!std::filesystem::is_directory(directory, error))
            return fail(context.err, context.directory.string() + " n'est pas un dossier.");

        NullPrinter printer;
        Station station(directory, context.clock, context.dialogs, printer, context.modules);
        if (findFileNoCase(directory, NomFichierConfiguration)) {
            context.out << "Gardé : " << NomFichierConfiguration << " (déjà présent)\n";
        } else if (station.EcrireConfigurationInitiale(ScreenSize{})) {
            context.out << "Écrit : " << NomFichierConfiguration << "\n";
        } else {
            tell(context.err,
                 std::string("impossible d'écrire ") + NomFichierConfiguration + " dans " + directory.string() + ".");
            return ExitFailed;
        }

        if (!withCode)
            return ExitDone;
        const std::optional<std::string> code = enterOperatorCode(context, name());
        if (!code)
            return ExitUsage;
        const std::filesystem::path site = station.fichierStation(NomFichierSite);
        if (!writeSiteValue(site, "CodeOperateur", nouveauCodeOperateur(*code))) {
            tell(context.err, "impossible d'écrire le code opérateur dans " + site.string() + ".");
            return ExitFailed;
        }
        context.out << "Écrit : CodeOperateur= dans " << site.filename().string() << "\n";
        return ExitDone;
    }
};

} // namespace

const AdminCommand& initCommand() {
    static const InitCommand command;
    return command;
}

} // namespace oribel::admin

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

int runInit(AdminContext& context, const Arguments& args) {
    bool withCode = false;
    for (const std::string& arg : args) {
        if (arg != "--code")
            return fail(context.err, "init : argument inconnu : " + arg);
        withCode = true;
    }
    if (!context.requireDirectory())
        return ExitUsage;
    // The path the station itself would have as its current directory: Oribel.Ini holds it.
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::canonical(context.directory, error);
    if (error)
        return fail(context.err, "le dossier " + shown(context.directory) + " est illisible.");

    NullPrinter printer;
    Station station(directory, context.clock, context.dialogs, printer, context.modules);
    if (findFileNoCase(directory, NomFichierConfiguration)) {
        context.out << "Gardé : " << NomFichierConfiguration << " (déjà présent)\n";
    } else if (station.EcrireConfigurationInitiale(ScreenSize{})) {
        context.out << "Écrit : " << NomFichierConfiguration << "\n";
    } else {
        return failure(context.err, std::string("impossible d'écrire ") + NomFichierConfiguration + " dans " +
                                        shown(directory) + ".");
    }

    if (!withCode)
        return ExitDone;
    const std::optional<std::string> code = enterOperatorCode(context, "init");
    if (!code)
        return ExitUsage;
    const std::filesystem::path site = station.fichierStation(NomFichierSite);
    if (!writeSiteValue(site, "CodeOperateur", nouveauCodeOperateur(*code)))
        return failure(context.err, "impossible d'écrire le code opérateur dans " + shown(site) + ".");
    context.out << "Écrit : CodeOperateur= dans " << site.filename().string() << "\n";
    return ExitDone;
}

} // namespace oribel::admin

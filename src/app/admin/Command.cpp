/*
 * Tells the operator what went wrong and opens the station that commands work on. The checks build
 * on one another: requireStation calls requireDirectory first, and openStation without a printer
 * calls requireStation, so a bad directory is told once on the error stream before any Station is
 * built.
 */
#include "Command.h"

#include "NullPrinter.h"
#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/StatisticsRecords.h"

#include <ostream>

namespace oribel::admin {

void tell(std::ostream& err, std::string_view message) {
    err << "oribel-admin : " << message << "\n";
}

int fail(std::ostream& err, std::string_view message) {
    tell(err, message);
    return ExitUsage;
}

int failure(std::ostream& err, std::string_view message) {
    tell(err, message);
    return ExitFailed;
}

std::string shown(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

bool AdminContext::requireDirectory() const {
    std::error_code error;
    // This overload reports a failed lookup through the type and `error` instead of throwing, and
    // it follows symbolic links.
    const std::filesystem::file_type type = std::filesystem::status(directory, error).type();
    if (type == std::filesystem::file_type::directory)
        return true;
    // Tested before `error`, which a missing path may set as well.
    if (type == std::filesystem::file_type::not_found)
        tell(err, "le dossier " + shown(directory) + " n'existe pas.");
    else if (error)
        tell(err, "le dossier " + shown(directory) + " est illisible.");
    else
        tell(err, shown(directory) + " n'est pas un dossier.");
    return false;
}

bool AdminContext::requireStation() const {
    if (!requireDirectory())
        return false;
    if (findFileNoCase(directory, NomFichierConfiguration))
        return true;
    tell(err, "pas de fichier Oribel.Ini dans " + shown(directory) + " : ce n'est pas un dossier de station.");
    return false;
}

std::unique_ptr<Station> AdminContext::openStation(PrinterService& printer) const {
    auto station = std::make_unique<Station>(directory, clock, dialogs, printer, modules);
    // Set before Demarrer, so that the start already finds the missing printer marked as reported.
    station->ImprimanteSignalee = true;
    station->Demarrer(ScreenSize{});
    return station;
}

std::unique_ptr<Station> AdminContext::openStation() const {
    // It keeps no state: one serves every station of the process.
    static NullPrinter printer;
    // The station outlives this call, hence a printer that is not a local object.
    return requireStation() ? openStation(printer) : nullptr;
}

} // namespace oribel::admin

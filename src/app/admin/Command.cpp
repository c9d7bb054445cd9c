#include "Command.h"

#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"

#include <ostream>

namespace oribel::admin {

void tell(std::ostream& err, std::string_view message) {
    err << "oribel-admin : " << message << "\n";
}

int fail(std::ostream& err, std::string_view message) {
    tell(err, message);
    return ExitUsage;
}

bool AdminContext::requireStation() const {
    if (findFileNoCase(directory, NomFichierConfiguration))
        return true;
    tell(err, "pas de fichier Oribel.Ini dans " + directory.string() + " : ce n'est pas un dossier de station.");
    return false;
}

std::unique_ptr<Station> AdminContext::openStation(PrinterService& printer) const {
    auto station = std::make_unique<Station>(directory, clock, dialogs, printer, modules);
    station->ImprimanteSignalee = true;
    station->Demarrer(ScreenSize{});
    return station;
}

} // namespace oribel::admin

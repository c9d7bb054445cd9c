// Text report frame: file resolution, heading rule and the single locked append.
#include "reports/TextReport.h"

#include "reports/TextReportSink.h"
#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/SaveNames.h"

namespace oribel {


std::filesystem::path textReportPath(const std::filesystem::path& directory, const std::string& nomPrenom) {
    return resolveNoCase(directory, nomPrenom + ".txt");
}

WriteStatus writeTextReport(const std::filesystem::path& directory, const std::string& nomPrenom,
                            const TextReport& report, std::chrono::milliseconds lockTimeout) {
    // The name must stay a single entry of the results directory.
    const auto nom = NomSauvegarde::existant(nomPrenom);
    if (!nom)
        return WriteStatus::Failed;
    const auto existing = findFileNoCase(directory, nom->fichierTexte());
    const std::filesystem::path path = existing ? *existing : directory / nom->fichierTexte();

    TextReportSink sink;
    if ((!existing || report.headingAlways) && report.fileHeading)
        report.fileHeading(sink);
    if (report.body)
        report.body(sink);
    return appendLocked(path, sink.bytes(), lockTimeout);
}

WriteStatus writeTextReport(const Station& station, const TextReport& report) {
    return writeTextReport(station.cheminDossier(station.DossierResultats), station.passation.NomPrenom, report);
}

} // namespace oribel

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

namespace {

// The report's bytes, after the file heading when it starts the file or always wants it.
std::string composeTextReport(const TextReport& report, bool startsTheFile) {
    TextReportSink sink;
    if ((startsTheFile || report.headingAlways) && report.fileHeading)
        report.fileHeading(sink);
    if (report.body)
        report.body(sink);
    return sink.bytes();
}

} // namespace

WriteStatus writeTextReport(const std::filesystem::path& directory, const std::string& nomPrenom,
                            const TextReport& report, std::chrono::milliseconds lockTimeout) {
    // The name must stay a single entry of the results directory.
    const auto nom = NomSauvegarde::existant(nomPrenom);
    if (!nom)
        return WriteStatus::Failed;
    const auto existing = findFileNoCase(directory, nom->fichierTexte());
    const std::filesystem::path path = existing ? *existing : directory / nom->fichierTexte();
    return appendLocked(path, composeTextReport(report, !existing), lockTimeout);
}

WriteStatus writeTextReport(const Station& station, const TextReport& report) {
    if (std::string* buffer = station.textReportBuffer) {
        *buffer += composeTextReport(report, buffer->empty());
        return WriteStatus::Ok;
    }
    return writeTextReport(station.cheminDossier(station.DossierResultats), station.passation.NomPrenom, report);
}

} // namespace oribel

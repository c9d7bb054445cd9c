// Text report frame: file resolution, heading rule and the single locked append.
#include "reports/TextReport.h"

#include "reports/TextReportSink.h"
#include "station/Station.h"
#include "storage/FileNames.h"

namespace oribel {

namespace {

constexpr const char* Extension = ".txt";

// The name must stay a single entry of the results directory.
bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

} // namespace

std::filesystem::path textReportPath(const std::filesystem::path& directory, const std::string& nomPrenom) {
    return resolveNoCase(directory, nomPrenom + Extension);
}

WriteStatus writeTextReport(const std::filesystem::path& directory, const std::string& nomPrenom,
                            const TextReport& report, std::chrono::milliseconds lockTimeout) {
    if (!isPlainFileName(nomPrenom))
        return WriteStatus::Failed;
    const auto existing = findFileNoCase(directory, nomPrenom + Extension);
    const std::filesystem::path path = existing ? *existing : directory / (nomPrenom + Extension);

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

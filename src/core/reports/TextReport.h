// The frame of a text report: the pupil's file DossierResultats + NomPrenom + ".txt" (name matched
// without regard to case), the module's file heading when the file is new, then the report. The whole
// report is composed first and appended in one write under a whole-file lock, so a failure leaves the
// file as it was and the caller can go on with the other modules.
#pragma once

#include "storage/FileOps.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace oribel {

class ReportSink;
class Station;

struct TextReport {
    // Written when the file is new, or always with headingAlways. May be empty.
    std::function<void(ReportSink&)> fileHeading;
    std::function<void(ReportSink&)> body;
    bool headingAlways = false;
};

// The pupil's text file in directory: an existing file whose name matches without regard to case,
// else a new file spelt as given.
std::filesystem::path textReportPath(const std::filesystem::path& directory, const std::string& nomPrenom);

// Appends the report to the pupil's text file. Locked when another holder kept the lock past
// lockTimeout; Failed for a name that is empty or not a plain file name, or a file that could not be
// written. Nothing is written unless Ok.
WriteStatus writeTextReport(const std::filesystem::path& directory, const std::string& nomPrenom,
                            const TextReport& report, std::chrono::milliseconds lockTimeout = std::chrono::seconds(10));

// The same in the station's DossierResultats for the passation's NomPrenom; while the station has a
// textReportBuffer, the report is added to it instead, with the heading when the buffer is empty.
WriteStatus writeTextReport(const Station& station, const TextReport& report);

} // namespace oribel

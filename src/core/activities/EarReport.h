// The EAR report: the activities grouped by the interest given, the two interesting groups with their
// references and advice, then the others; on the printer and in the pupil's text file.
#pragma once

#include "reports/TextReport.h"
#include "storage/FileOps.h"

namespace oribel {

class PrintProgress;
class Station;

// Prints the report of the passation's ReponsesEAR over the activity file on disk.
void ImprimeEAR(Station& station, PrintProgress& progress);

// Appends the report to the pupil's text file, with its file heading when the file is new.
WriteStatus EditionTexteEAR(Station& station);

// The heading and body that EditionTexteEAR appends; station must outlive the returned report.
TextReport earTextReport(const Station& station);

} // namespace oribel

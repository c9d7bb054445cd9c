// The EAR5 report: the trades found very interesting and interesting with the diplomas that prepare for
// them (none in the Belgian edition), then the others as plain names; on the printer and in the text file.
#pragma once

#include "reports/TextReport.h"
#include "storage/FileOps.h"

namespace oribel {

class PrintProgress;
class Station;

// Prints the report of the passation's ReponsesEAR5 over Metiers.txt on disk.
void ImprimeEAR5(Station& station, PrintProgress& progress);

// Appends the report to the pupil's text file, with its file heading when the file is new.
WriteStatus EditionTexteEAR5(Station& station);

// The heading and body that EditionTexteEAR5 appends; station must outlive the returned report.
TextReport ear5TextReport(const Station& station);

} // namespace oribel

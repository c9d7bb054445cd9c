// The ELA report: the eight places of work by decreasing count, each with a bar of "=" signs, then the
// definitions of the eight places.
#pragma once

#include "reports/TextReport.h"
#include "storage/FileOps.h"

namespace oribel {

class PrintProgress;
class Station;

// Prints the report of the passation's ScoreELA in the station's report font.
void ImprimeELA(Station& station, PrintProgress& progress);

// Appends the report to the pupil's text file, with its file heading when the file is new.
WriteStatus EditionTexteELA(Station& station);

// The heading and body that EditionTexteELA appends. They refer to station, which must outlive the report.
TextReport elaTextReport(const Station& station);

} // namespace oribel

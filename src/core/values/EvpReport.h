// The EVP report: the eight values by decreasing count, each with a bar of "=" signs, then the ranking of
// the same values in the pupil's population, read from the norms file, or the definitions of the values
// when the file gives no figures for that population.
#pragma once

#include "reports/TextReport.h"
#include "storage/FileOps.h"

namespace oribel {

class PrintProgress;
class Station;

// Prints the report of the passation's ScoreEVP in the station's report font.
void ImprimeEVP(Station& station, PrintProgress& progress);

// Appends the report to the pupil's text file, with its file heading when the file is new.
WriteStatus EditionTexteEVP(Station& station);

// The heading and body that EditionTexteEVP appends. They refer to station, which must outlive the report.
TextReport evpTextReport(const Station& station);

} // namespace oribel

// The EPP5 report: the six categories ranked by score with a bar of "=" signs, their descriptions in
// ranked order and the distribution of the answers, then the statements grouped by the answer given and
// the action lists: on the printer the answers come as a second document with ImprimerReponses, in the
// pupil's text file directly after the distribution. A passation loaded from a save keeps no answers, and
// its report has none.
#pragma once

#include "reports/TextReport.h"
#include "storage/FileOps.h"

namespace oribel {

class PrintProgress;
class Station;

// Prints the report of the passation's ScoreEPP5, ComptesReponses and answers in the station's report font.
void ImprimeEPP5(Station& station, PrintProgress& progress);

// Appends the report to the pupil's text file, with its file heading when the file is new.
WriteStatus EditionTexteEPP5(Station& station);

// The heading and body that EditionTexteEPP5 appends. They refer to station, which must outlive the
// returned report.
TextReport epp5TextReport(const Station& station);

} // namespace oribel

// The EPP5 report: the six categories ranked by score with a bar of "=" signs, their descriptions in
// ranked order and the distribution of the answers, then the statements grouped by the answer given and
// the action lists: on the printer the answers come as a second document with ImprimerReponses, in the
// pupil's text file directly after the distribution. A passation loaded from a save keeps no answers, and
// its report has none.
#pragma once

#include "station/Module.h"

namespace oribel {

// The report of the passation's ScoreEPP5, ComptesReponses and answers in the station's report font.
extern const ModuleReport RapportEPP5;

// Prints it: the print button of the results.
void ImprimeEPP5(Station& station, PrintProgress& progress);

} // namespace oribel

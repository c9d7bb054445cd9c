// The ELA report: the eight places of work by decreasing count, each with a bar of "=" signs, then the
// definitions of the eight places.
#pragma once

#include "station/Module.h"

namespace oribel {

// The report of the passation's ScoreELA in the station's report font.
extern const ModuleReport RapportELA;

// Prints it: the print button of the results.
void ImprimeELA(Station& station, PrintProgress& progress);

} // namespace oribel

// The EVP report: the eight values by decreasing count, each with a bar of "=" signs, then the ranking of
// the same values in the pupil's population, read from the norms file, or the definitions of the values
// when the file gives no figures for that population.
#pragma once

#include "station/Module.h"

namespace oribel {

// The report of the passation's ScoreEVP in the station's report font.
extern const ModuleReport RapportEVP;

// Prints it: the print button of the results.
void ImprimeEVP(Station& station, PrintProgress& progress);

} // namespace oribel

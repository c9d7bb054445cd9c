// The EAR5 report: the trades found very interesting and interesting with the diplomas that prepare for
// them (none in the Belgian edition), then the others as plain names; on the printer and in the text file.
#pragma once

#include "station/Module.h"

namespace oribel {

// The report of the passation's ReponsesEAR5 over Metiers.txt on disk.
extern const ModuleReport RapportEAR5;

} // namespace oribel

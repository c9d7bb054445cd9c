// The EAR report: the activities grouped by the interest given, the two interesting groups with their
// references and advice, then the others; on the printer and in the pupil's text file.
#pragma once

#include "station/Module.h"

namespace oribel {

// The report of the passation's ReponsesEAR over the activity file on disk.
extern const ModuleReport RapportEAR;

} // namespace oribel

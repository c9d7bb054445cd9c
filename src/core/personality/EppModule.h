// The EPP behind the module seam: box 1 of the choice screen for the main series.
#pragma once

#include "station/Module.h"

namespace oribel {

extern const DescribedModule EppModule;

} // namespace oribel

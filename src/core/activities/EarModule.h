// The EAR behind the module seam: box 3 of the choice screen, main series, open to both series.
#pragma once

#include "station/Module.h"

namespace oribel {

extern const DescribedModule EarModule;

} // namespace oribel

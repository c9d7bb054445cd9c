// The EAR5 behind the module seam: box 5 of the choice screen, junior series, open to both series.
#pragma once

#include "station/Module.h"

namespace oribel {

extern const DescribedModule Ear5Module;

} // namespace oribel

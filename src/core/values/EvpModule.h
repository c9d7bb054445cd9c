// The EVP behind the module seam: box 2 of the choice screen, for the main series and open to the junior series.
#pragma once

#include "station/Module.h"

namespace oribel {

extern const DescribedModule EvpModule;

} // namespace oribel

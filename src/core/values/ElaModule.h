// The ELA behind the module seam: box 4 of the choice screen, for the junior series and open to the main series.
#pragma once

#include "station/Module.h"

namespace oribel {

extern const DescribedModule ElaModule;

} // namespace oribel

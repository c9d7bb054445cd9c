// The EPP5 behind the module seam: box 1 of the choice screen for the junior series.
#pragma once

#include "station/Module.h"

namespace oribel {

extern const DescribedModule Epp5Module;

} // namespace oribel

// What the screens of the station's modules read aloud, beside the lists of Modules.h: a new module joins
// this list too.
#pragma once

namespace oribel {

class ScreenReadings;

// The screens of the modules of modulesStation() and the station's own screens that are read.
const ScreenReadings& lecturesModules();

} // namespace oribel

// The screens of the EAR: the rating screens with the activity in a band over its advice, boxes to rate it
// and a bar to step back.
#pragma once

namespace oribel {

class ModuleScreens;

// Adds the factories of the EAR screens.
void ajouterEcransEar(ModuleScreens& screens);

} // namespace oribel

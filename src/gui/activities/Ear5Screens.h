// The screens of the EAR5: the rating screens with the trade's name on a light band, a bar under it back to
// the choice, and buttons to rate it.
#pragma once

namespace oribel {

class ModuleScreens;

// Adds the factories of the EAR5 screens.
void ajouterEcransEar5(ModuleScreens& screens);

} // namespace oribel

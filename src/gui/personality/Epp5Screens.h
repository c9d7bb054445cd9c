// The screens of the EPP5 module: presentation, questionnaire and the two result screens. Each shows
// what the Epp5Session holds and forwards its clicks and keys to it.
#pragma once

namespace oribel {

class ModuleScreens;

// Adds the factories of the EPP5 screens.
void ajouterEcransEpp5(ModuleScreens& screens);

} // namespace oribel

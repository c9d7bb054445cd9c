// The screens of the EPP module: presentation, questionnaire and the four result screens.
// Each shows what the EppSession holds and forwards its clicks and keys to it.
#pragma once

namespace oribel {

class ModuleScreens;

// Adds the factories of the EPP screens.
void ajouterEcransEpp(ModuleScreens& screens);

} // namespace oribel

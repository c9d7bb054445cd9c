// The screens of EVP and ELA: presentation pages, question screens and result screens. Each shows what its
// module's session holds and forwards clicks and keys to it; the two modules share their shapes.
#pragma once

namespace oribel {

class ModuleScreens;

// Adds the factories of the EVP screens, and of the ELA screens.
void ajouterEcransEvp(ModuleScreens& screens);
void ajouterEcransEla(ModuleScreens& screens);

} // namespace oribel

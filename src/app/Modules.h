// The station's modules: the one list that a new module joins.
#pragma once

namespace oribel {

class ModuleRegistry;
class ModuleScreens;

// The modules in the order of the text reports of a visit.
const ModuleRegistry& modulesStation();
// The screens of those modules.
const ModuleScreens& ecransModules();

} // namespace oribel

// The station's modules (ModuleList.cpp, no Qt) and their screens (Modules.cpp): a new module joins both
// lists.
#pragma once

namespace oribel {

class ModuleRegistry;
class ModuleScreens;

// The modules in the order of the text reports of a visit.
const ModuleRegistry& modulesStation();
// The screens of those modules.
const ModuleScreens& ecransModules();

} // namespace oribel

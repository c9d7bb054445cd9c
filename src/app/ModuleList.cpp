// The station's modules, without their screens: what oribel-admin needs.
#include "Modules.h"

#include "activities/Ear5Module.h"
#include "activities/EarModule.h"
#include "personality/Epp5Module.h"
#include "personality/EppModule.h"
#include "station/ModuleRegistry.h"
#include "values/ElaModule.h"
#include "values/EvpModule.h"

namespace oribel {

// In the order of the text reports; Modules.cpp lists their screens in the same order.
const ModuleRegistry& modulesStation() {
    static const ModuleRegistry registry{&EppModule, &EvpModule, &EarModule, &Epp5Module, &ElaModule, &Ear5Module};
    return registry;
}

} // namespace oribel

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

namespace {

const EppModule epp;
const EvpModule evp;
const EarModule ear;
const Epp5Module epp5;
const ElaModule ela;
const Ear5Module ear5;

} // namespace

// In the order of the text reports; Modules.cpp lists their screens in the same order.
const ModuleRegistry& modulesStation() {
    static const ModuleRegistry registry{&epp, &evp, &ear, &epp5, &ela, &ear5};
    return registry;
}

} // namespace oribel

#include "Modules.h"

#include "personality/Epp5Module.h"
#include "personality/Epp5Screens.h"
#include "personality/EppModule.h"
#include "personality/EppScreens.h"
#include "station/ModuleRegistry.h"
#include "station/ModuleScreens.h"

namespace oribel {

namespace {

struct Entree {
    const Module& module;
    void (*ajouterEcrans)(ModuleScreens&);
};

const EppModule epp;
const Epp5Module epp5;

// One line per module, in the order of the text reports.
const Entree Liste[] = {
    {epp, ajouterEcransEpp},
    {epp5, ajouterEcransEpp5},
};

} // namespace

const ModuleRegistry& modulesStation() {
    static const ModuleRegistry registry = [] {
        ModuleRegistry modules;
        for (const Entree& entree : Liste)
            modules.ajouter(entree.module);
        return modules;
    }();
    return registry;
}

const ModuleScreens& ecransModules() {
    static const ModuleScreens screens = [] {
        ModuleScreens all;
        for (const Entree& entree : Liste)
            entree.ajouterEcrans(all);
        return all;
    }();
    return screens;
}

} // namespace oribel

#include "Modules.h"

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

// One line per module, in the order of the text reports.
const Entree Liste[] = {
    {epp, ajouterEcransEpp},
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

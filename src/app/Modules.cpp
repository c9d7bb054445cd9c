#include "Modules.h"

#include "activities/Ear5Module.h"
#include "activities/Ear5Screens.h"
#include "activities/EarModule.h"
#include "activities/EarScreens.h"
#include "personality/Epp5Module.h"
#include "personality/Epp5Screens.h"
#include "personality/EppModule.h"
#include "personality/EppScreens.h"
#include "station/ModuleRegistry.h"
#include "station/ModuleScreens.h"
#include "statistics/StatisticsWindow.h"
#include "values/ElaModule.h"
#include "values/EvpModule.h"
#include "values/ValueScreens.h"

namespace oribel {

namespace {

struct Entree {
    const Module& module;
    void (*ajouterEcrans)(ModuleScreens&);
};

const EppModule epp;
const EvpModule evp;
const EarModule ear;
const Epp5Module epp5;
const ElaModule ela;
const Ear5Module ear5;

// One line per module, in the order of the text reports.
const Entree Liste[] = {
    {epp, ajouterEcransEpp},
    {evp, ajouterEcransEvp},
    {ear, ajouterEcransEar},
    {epp5, ajouterEcransEpp5},
    {ela, ajouterEcransEla},
    {ear5, ajouterEcransEar5},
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
        all.statistiques = [](Station& station, Navigator& navigator, QWidget* over) -> QWidget* {
            return new StatisticsWindow(station, navigator, over);
        };
        return all;
    }();
    return screens;
}

} // namespace oribel

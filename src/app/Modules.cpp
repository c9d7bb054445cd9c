/*
 * Assembles the screens of the modules once, on the first call, by passing one ModuleScreens
 * through each module's function, then attaches the shared readings and the function that opens
 * the statistics window. Later calls return the same object.
 */
#include "Modules.h"
#include "ModuleReadings.h"

#include "activities/Ear5Screens.h"
#include "activities/EarScreens.h"
#include "personality/Epp5Screens.h"
#include "personality/EppScreens.h"
#include "station/ModuleScreens.h"
#include "statistics/StatisticsWindow.h"
#include "values/ValueScreens.h"

namespace oribel {

const ModuleScreens& ecransModules() {
    static const ModuleScreens screens = [] {
        ModuleScreens all;
        // One line per module of ModuleList.cpp.
        for (void (*ajouterEcrans)(ModuleScreens&) :
             {ajouterEcransEpp, ajouterEcransEvp, ajouterEcransEar, ajouterEcransEpp5, ajouterEcransEla, ajouterEcransEar5})
            ajouterEcrans(all);
        // Only the address is kept. The readings are completed while this object is still being
        // built, so they are destroyed after it.
        all.lectures = &lecturesModules();
        all.statistiques = [](Station& station, Navigator& navigator, QWidget* over) -> QWidget* {
            return new StatisticsWindow(station, navigator, over);
        };
        return all;
    }();
    return screens;
}

} // namespace oribel

/*
 * Builds the table of screen readings on the first call: the station's own readings go in first,
 * then each module's function adds to the same object. Later calls return that object, so a
 * pointer to it may be kept.
 */
#include "ModuleReadings.h"

#include "activities/ActivityReadings.h"
#include "personality/PersonalityReadings.h"
#include "speech/ScreenReadings.h"
#include "values/ValueReadings.h"

namespace oribel {

const ScreenReadings& lecturesModules() {
    static const ScreenReadings readings = [] {
        ScreenReadings all;
        ajouterLecturesStation(all);
        // One line per module of ModuleList.cpp.
        for (void (*ajouterLectures)(ScreenReadings&) : {ajouterLecturesEpp, ajouterLecturesEvp, ajouterLecturesEar,
                                                         ajouterLecturesEpp5, ajouterLecturesEla, ajouterLecturesEar5})
            ajouterLectures(all);
        return all;
    }();
    return readings;
}

} // namespace oribel

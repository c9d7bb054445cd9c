#include "reports/VisitReports.h"

#include "personality/EppModule.h"
#include "reports/EppReport.h"
#include "station/Station.h"

namespace oribel {

int EditionTexteVisite(Station& station) {
    const Passation& p = station.passation;
    int failures = 0;
    if (!p.ScoreEPP.empty() && EditionTexteEPP(station, resultatsEPP(station)) != WriteStatus::Ok)
        ++failures;
    // The reports of EVP, EAR, EPP5, ELA and EAR5 follow here in that order as those modules arrive.
    return failures;
}

} // namespace oribel

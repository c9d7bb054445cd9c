#include "activities/EarModule.h"

#include "activities/EarReport.h"
#include "activities/EarSession.h"

namespace oribel {

// Ties the EAR's code, box, screens, session and report together in one constant-initialised
// object, ready before any dynamic initialisation runs.
constinit const DescribedModule EarModule{{"EAR", 2, Serie::Principale, Acces::DeuxSeries, Ecran::PreEAR, Ecran::ResEAR,
                                           ligneNonBlanche<&Passation::ReponsesEAR>, ouvrirSession<EarSession>,
                                           &RapportEAR}};

} // namespace oribel

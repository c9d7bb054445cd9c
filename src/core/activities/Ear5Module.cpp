/*
 * Describes the EAR5 to the station in one constant: its series and access, its first and result
 * screens, how its session opens and its report.
 */
#include "activities/Ear5Module.h"

#include "activities/Ear5Report.h"
#include "activities/Ear5Session.h"

namespace oribel {

// constinit makes the build fail if this needed run-time initialisation, so other globals can
// refer to it in any order.
constinit const DescribedModule Ear5Module{{"EAR5", 4, Serie::Junior, Acces::DeuxSeries, Ecran::PreEAR5, Ecran::ResEar5,
                                            ligneNonBlanche<&Passation::ReponsesEAR5>, ouvrirSession<Ear5Session>,
                                            &RapportEAR5}};

} // namespace oribel

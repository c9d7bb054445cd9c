/*
 * Ties the ELA's screens, session class, report and test for a filled ScoreELA into one
 * constant-initialised module record.
 */
#include "values/ElaModule.h"

#include "values/ElaReport.h"
#include "values/ElaSession.h"

namespace oribel {

constinit const DescribedModule ElaModule{{"ELA", 3, Serie::Junior, Acces::DeuxSeries, Ecran::PreEVp5,
                                           Ecran::ResValeur5, ligneNonBlanche<&Passation::ScoreELA>,
                                           ouvrirSession<ElaSession>, &RapportELA}};

} // namespace oribel

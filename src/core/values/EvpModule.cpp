/*
 * Ties the EVP's screens, session class, report and test for a filled ScoreEVP into one
 * constant-initialised module record.
 */
#include "values/EvpModule.h"

#include "values/EvpReport.h"
#include "values/EvpSession.h"

namespace oribel {

constinit const DescribedModule EvpModule{{"EVP", 1, Serie::Principale, Acces::DeuxSeries, Ecran::PreEVP,
                                           Ecran::ResValeur, ligneNonBlanche<&Passation::ScoreEVP>,
                                           ouvrirSession<EvpSession>, &RapportEVP}};

} // namespace oribel

#include "values/EvpModule.h"

#include "station/Passation.h"
#include "values/EvpReport.h"
#include "values/EvpSession.h"

namespace oribel {

bool EvpModule::tenuePar(const Passation& passation) const {
    return passation.ScoreEVP.find_first_not_of(' ') != std::string::npos;
}

std::string_view EvpModule::ecranPresentation() const {
    return Ecran::PreEVP;
}

std::string_view EvpModule::premierEcranResultat() const {
    return Ecran::ResValeur;
}

std::unique_ptr<ModuleSession> EvpModule::session(Station& station, Navigator& navigator,
                                                  PrintProgress& progress) const {
    return std::make_unique<EvpSession>(station, navigator, progress);
}

void EvpModule::imprimer(Station& station, PrintProgress& progress) const {
    ImprimeEVP(station, progress);
}

WriteStatus EvpModule::editionTexte(Station& station) const {
    return EditionTexteEVP(station);
}

} // namespace oribel

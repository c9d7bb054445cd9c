#include "values/ElaModule.h"

#include "station/Passation.h"
#include "values/ElaReport.h"
#include "values/ElaSession.h"

namespace oribel {

bool ElaModule::tenuePar(const Passation& passation) const {
    return passation.ScoreELA.find_first_not_of(' ') != std::string::npos;
}

std::string_view ElaModule::ecranPresentation() const {
    return Ecran::PreEVp5;
}

std::string_view ElaModule::premierEcranResultat() const {
    return Ecran::ResValeur5;
}

std::unique_ptr<ModuleSession> ElaModule::session(Station& station, Navigator& navigator,
                                                  PrintProgress& progress) const {
    return std::make_unique<ElaSession>(station, navigator, progress);
}

void ElaModule::imprimer(Station& station, PrintProgress& progress) const {
    ImprimeELA(station, progress);
}

WriteStatus ElaModule::editionTexte(Station& station) const {
    return EditionTexteELA(station);
}

} // namespace oribel

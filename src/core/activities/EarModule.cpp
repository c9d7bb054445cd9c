#include "activities/EarModule.h"

#include "activities/EarReport.h"
#include "activities/EarSession.h"
#include "station/Passation.h"

namespace oribel {

bool EarModule::tenuePar(const Passation& passation) const {
    return passation.ReponsesEAR.find_first_not_of(' ') != std::string::npos;
}

std::string_view EarModule::ecranPresentation() const {
    return Ecran::PreEAR;
}

std::string_view EarModule::premierEcranResultat() const {
    return Ecran::ResEAR;
}

std::unique_ptr<ModuleSession> EarModule::session(Station& station, Navigator& navigator,
                                                  PrintProgress& progress) const {
    return std::make_unique<EarSession>(station, navigator, progress);
}

void EarModule::imprimer(Station& station, PrintProgress& progress) const {
    ImprimeEAR(station, progress);
}

WriteStatus EarModule::editionTexte(Station& station) const {
    return EditionTexteEAR(station);
}

} // namespace oribel

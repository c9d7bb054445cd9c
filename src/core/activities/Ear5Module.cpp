#include "activities/Ear5Module.h"

#include "activities/Ear5Report.h"
#include "activities/Ear5Session.h"
#include "station/Passation.h"

namespace oribel {

bool Ear5Module::tenuePar(const Passation& passation) const {
    return passation.ReponsesEAR5.find_first_not_of(' ') != std::string::npos;
}

std::string_view Ear5Module::ecranPresentation() const {
    return Ecran::PreEAR5;
}

std::string_view Ear5Module::premierEcranResultat() const {
    return Ecran::ResEar5;
}

std::unique_ptr<ModuleSession> Ear5Module::session(Station& station, Navigator& navigator,
                                                   PrintProgress& progress) const {
    return std::make_unique<Ear5Session>(station, navigator, progress);
}

void Ear5Module::imprimer(Station& station, PrintProgress& progress) const {
    ImprimeEAR5(station, progress);
}

WriteStatus Ear5Module::editionTexte(Station& station) const {
    return EditionTexteEAR5(station);
}

} // namespace oribel

#include "personality/Epp5Module.h"

#include "personality/Epp5Report.h"
#include "personality/Epp5Session.h"
#include "station/Passation.h"

namespace oribel {

bool Epp5Module::tenuePar(const Passation& passation) const {
    return !passation.ScoreEPP5.empty();
}

std::string_view Epp5Module::ecranPresentation() const {
    return Ecran::PreEPP5;
}

std::string_view Epp5Module::premierEcranResultat() const {
    return Ecran::ResEpp5;
}

std::unique_ptr<ModuleSession> Epp5Module::session(Station& station, Navigator& navigator,
                                                   PrintProgress& progress) const {
    return std::make_unique<Epp5Session>(station, navigator, progress);
}

void Epp5Module::imprimer(Station& station, PrintProgress& progress) const {
    ImprimeEPP5(station, progress);
}

WriteStatus Epp5Module::editionTexte(Station& station) const {
    return EditionTexteEPP5(station);
}

} // namespace oribel

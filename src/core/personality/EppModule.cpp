#include "personality/EppModule.h"

#include "personality/EppReport.h"
#include "personality/EppSession.h"
#include "station/Passation.h"

namespace oribel {

bool EppModule::tenuePar(const Passation& passation) const {
    if (!passation.ScoreEPP.empty())
        return true;
    if (!passation.ChargeeDepuisSauvegarde || passation.SerieJunior)
        return false;
    // A save keeps the answers, not the scores: answers all 0 stand for no EPP.
    long sum = 0;
    for (const auto& answer : passation.ReponsesEPP)
        sum += answer.value_or(0);
    return sum != 0;
}

std::string_view EppModule::ecranPresentation() const {
    return Ecran::PreEPP;
}

std::string_view EppModule::premierEcranResultat() const {
    return Ecran::ResEpp;
}

std::unique_ptr<ModuleSession> EppModule::session(Station& station, Navigator& navigator,
                                                  PrintProgress& progress) const {
    return std::make_unique<EppSession>(station, navigator, progress);
}

void EppModule::imprimer(Station& station, PrintProgress& progress) const {
    ImprimeEPP(station, progress, resultatsEPP(station));
}

WriteStatus EppModule::editionTexte(Station& station) const {
    return EditionTexteEPP(station, resultatsEPP(station));
}

} // namespace oribel

#include "personality/EppModule.h"

#include "personality/EppReport.h"
#include "personality/EppSession.h"

namespace oribel {

namespace {

// Scored in this visit, or answers read back from a main-series save.
bool tenue(const Passation& passation) {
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

} // namespace

constinit const DescribedModule EppModule{{"EPP", 0, Serie::Principale, Acces::SaSerie, Ecran::PreEPP, Ecran::ResEpp,
                                           tenue, ouvrirSession<EppSession>, &RapportEPP}};

} // namespace oribel

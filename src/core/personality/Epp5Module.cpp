#include "personality/Epp5Module.h"

#include "personality/Epp5Report.h"
#include "personality/Epp5Session.h"

namespace oribel {

namespace {

// Scored in this visit, or its ScoreEPP5 line read back from a junior save.
bool tenue(const Passation& passation) {
    return !passation.ScoreEPP5.empty();
}

} // namespace

constinit const DescribedModule Epp5Module{{"EPP5", 0, Serie::Junior, Acces::SaSerie, Ecran::PreEPP5, Ecran::ResEpp5,
                                            tenue, ouvrirSession<Epp5Session>, &RapportEPP5}};

} // namespace oribel

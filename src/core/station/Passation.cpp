#include "station/Passation.h"

namespace oribel {

void Passation::effacerIdentite() {
    NomPrenom.clear();
    Sexe = Sexe::Inconnu;
    Situation.clear();
    Appreciation.clear();
    ScoreEPP.clear();
    ScoreEVP.clear();
    ReponsesEAR.clear();
    ScoreEPP5.clear();
    ScoreELA.clear();
    ReponsesEAR5.clear();
    ReponsesEPP.fill(std::nullopt);
}

} // namespace oribel

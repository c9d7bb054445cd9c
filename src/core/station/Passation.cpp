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
    // A junior save writes the counters whether or not the EPP5 was taken: never an earlier pupil's.
    ComptesReponses.fill(0);
}

} // namespace oribel

// The current pupil's visit: one instance, reused for every pupil of a run.
#pragma once

#include "station/Sexe.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace oribel {

struct Passation {
    std::string NomPrenom;
    oribel::Sexe Sexe;
    std::string Situation; // "Segpa", "INS", "3Vp", "3ème", "Seconde", "Terminal", "Non" or empty
    bool SerieJunior = false;
    std::string Appreciation; // "1".."5" or empty

    // Item answers of EPP or EPP5, indexes 1..60 (index 0 unused).
    std::array<std::optional<int>, 61> ReponsesEPP{};
    std::array<int, 5> ComptesReponses{};

    // Module lines: an empty line means the module was not taken.
    std::string ScoreEPP;
    std::string ScoreEVP;
    std::string ReponsesEAR;
    std::string ScoreEPP5;
    std::string ScoreELA;
    std::string ReponsesEAR5;

    int ModeImpression = 0; // 0 after each module, 1 later, 2 simplified first module, 3 text file
    bool ImpressionDifferee = false;
    bool EditionTexte = false;
    bool NonImprime = false;
    bool ModuleTermine = false;

    bool EnRelecture = false;
    bool ChargeeDepuisSauvegarde = false;
    // Screen re-reading: the codes of the save's modules whose results are still to be shown.
    std::vector<std::string> ModulesARelire;
    std::string FichierSauvegarde;

    // Empties what identification empties: the pupil, the answers and their counters, and the six module
    // lines.
    void effacerIdentite();
};

} // namespace oribel

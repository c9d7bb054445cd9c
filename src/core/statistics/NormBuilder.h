// Norm building: the EPP limits and the value points of the six reference populations, counted in one
// reading of the main series' records and written as Etalon.par in the norms format.
#pragma once

#include "statistics/Populations.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace oribel {

class Station;

inline constexpr int CategoriesEPP = 12;
inline constexpr int ScoreMaxEPP = 28;
inline constexpr int ValeursEVP = 8;
inline constexpr int ChoixMaxEVP = 7;

struct ComptesPopulation {
    int elevesEPP = 0;     // lines of exactly 12 values
    int elevesValeurs = 0; // lines of exactly 8 values
    std::array<std::array<int, ScoreMaxEPP + 1>, CategoriesEPP> epp{};
    std::array<std::array<int, ChoixMaxEVP + 1>, ValeursEVP> valeurs{};
};

struct ComptesEtalonnage {
    std::array<ComptesPopulation, NombrePopulations> populations{};
    // Over the twelve passes: the records of the population whose line for the pass was not empty.
    std::uint64_t totalEnregistrements = 0;
    std::uint64_t enregistrementsLus = 0; // every whole record of the files read
    std::uint64_t endommages = 0;         // what the reading left out, as LectureSerie's
    LectureStatus lecture = LectureStatus::Absente;
    std::filesystem::path fichierEnDefaut; // as LectureSerie's
};

// Adds one record to the counts.
void compter(ComptesEtalonnage& comptes, const EnregistrementStatistique& enregistrement);
// The counts over the records of `fichiers` (fichiersSerie's), each file read in runs side by side.
ComptesEtalonnage compterEtalonnage(const std::vector<std::filesystem::path>& fichiers,
                                    const ProgressionLecture& progression = {});
// Whether the counts hold no pupil at all, in either pass.
bool aucunEleve(const ComptesEtalonnage& comptes);

// The four limits of each category, as written: five characters ("  2.5", " 11.5"), or empty when no
// score ever reached that limit in the run so far.
using LimitesTexte = std::array<std::array<std::string, 4>, CategoriesEPP>;

// The limits of one population. A limit that no score reaches keeps its text in `limites`, the value of
// the population computed before it in the run (empty before the first).
void calculerLimites(const ComptesPopulation& comptes, LimitesTexte& limites);

// 100 times the mean points of each value; none when the population counted nobody.
std::vector<int> pointsValeurs(const ComptesPopulation& comptes);

// The lines of Etalon.par (UTF-8), `date` being today's date in the short format.
std::vector<std::string> lignesEtalon(const ComptesEtalonnage& comptes, bool belgique, const std::string& date);

struct Etalonnage {
    ComptesEtalonnage comptes;
    std::filesystem::path fichier; // Etalon.par in the station directory
    bool ecrit = false;
    bool precedentConserve = false; // no pupil counted: the Etalon.par already there is kept
    bool refuseSurDommages = false; // records were left out and writing was not agreed: Etalon.par is kept
};

// Whether norms counted without the records the reading left out (`endommages` of them, at least one) may
// replace `fichier` all the same.
using AccordEtalonnageEndommage = std::function<bool(std::uint64_t endommages, const std::filesystem::path& fichier)>;

// Reads the main series in DossierCommun and writes Etalon.par in the station directory, replacing it
// whole. A file that cannot be read leaves Etalon.par as it was, and so do counts without any pupil when
// there is one: norms of nobody never replace norms built before. Nor do norms counted while records were
// left out, unless `malgreDommages` agrees (none: never).
Etalonnage construireEtalonnage(Station& station, const AccordEtalonnageEndommage& malgreDommages = {},
                                const ProgressionLecture& progression = {});

// What the operator is told when the counts held no pupil and `fichier` was kept.
std::string messageEtalonnageSansEleve(const std::filesystem::path& fichier);

// The message closing the building, and the invitation of "Fin" (empty when there are 100 records or
// fewer).
std::string messageFinEtalonnage(std::uint64_t totalEnregistrements);
std::string messageEnvoiResultats(std::uint64_t totalEnregistrements, const std::string& adresseEnvoi);

} // namespace oribel

// Who counts in a statistic, and how a record's lines are read: the population of a record (sex and the
// first letter of the situation) and the values of a score line.
#pragma once

#include "storage/StatisticsRecords.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace oribel {

// A population: a sex ('F' or 'G', 0 for any) and the first letters of the situations it takes (empty
// for any).
struct Filtre {
    char sexe = 0;
    std::string_view niveaux;

    bool accepte(const EnregistrementStatistique& enregistrement) const;
};

struct Population {
    std::string_view cle; // "GAR43"
    Filtre filtre;
    bool fille;
    std::string_view descriptionFrance;
    std::string_view descriptionBelgique;
};

// The six reference populations, in the order of the norms file.
inline constexpr std::size_t NombrePopulations = 6;
extern const std::array<Population, NombrePopulations> Populations;

// The population of a record among the six, or NombrePopulations when it has none. The populations do not
// overlap, so one reading of the file serves them all.
std::size_t populationDe(const EnregistrementStatistique& enregistrement);

// A line read as one field: leading blanks dropped, cut at the first comma.
std::string_view champ(std::string_view ligne);
// Whether that field is empty.
inline bool champVide(std::string_view ligne) {
    std::size_t i = 0;
    while (i < ligne.size() && ligne[i] == ' ')
        ++i;
    return i == ligne.size() || ligne[i] == ',';
}

// The values of a score line: the field is cut after each blank (or at its end), each piece read as the
// number it starts with (0 when none). At most MaxValeurs are read; returns how many.
inline constexpr std::size_t MaxValeurs = 30;
std::size_t lireValeurs(std::string_view ligne, std::array<int, MaxValeurs>& valeurs);

} // namespace oribel

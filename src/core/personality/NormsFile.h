// The norms file ORIBEL.ETL: the EPP norm limits of each population (sex and school level) and the
// mean value points read by the values report. Reading never throws; a file that cannot give the wanted
// block is reported by a status and leaves the EPP without comparison.
#pragma once

#include "personality/EppBank.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

// The four norm limits of one category cut the scores into classes 1..5 (about 10, 20, 40, 20, 10 %).
using NormLimits = std::array<double, 4>;

// Class of a score, testing from the top: 5 above L4, 4 above L3, 3 above L2, 2 above L1, else 1.
// Limits that are not ascending still give the highest class whose limit the score exceeds.
int normClass(double score, const NormLimits& limits);

struct EppNorms {
    // A fifth limit above every possible score (used to scale the comparison chart).
    static constexpr double TopLimit = 100;

    std::string key;   // "GAR43", "FILSPT", ...
    std::string title; // rest of the key line, DOS letters converted; begins with the blank after the comma
    std::array<NormLimits, EppBank::CategoryCount> limits{};

    // Class of category 1..12 for a score.
    int classOf(int category, int score) const;
};

struct ValueNorms {
    std::string key;   // "GAR43VALEUR", ...
    std::string title; // rest of the key line, DOS letters converted
    // Mean points of the eight values times 100, in value order (ARGENT .. SATISFACTION INTELLECTUELLE).
    std::array<int, 8> figures{};
};

enum class NormsStatus {
    Loaded,
    NoFile,        // no ORIBEL.ETL (or it cannot be read)
    NoPopulation,  // the pupil's situation belongs to no level family
    BlockMissing,  // no field of the file equals the population key
    BlockCutShort, // the file ends inside the block
    BadNumber,     // a limit or figure of the block is not a number
};

template <typename Norms> struct NormsLookup {
    NormsStatus status = NormsStatus::NoFile;
    std::optional<Norms> norms; // set exactly when status is Loaded
};

class NormsFile {
public:
    static constexpr std::string_view FileName = "ORIBEL.ETL";

    // ORIBEL.ETL of the station directory, whatever its letter case; nullopt when there is none.
    static std::optional<std::filesystem::path> locate(const std::filesystem::path& stationDirectory);

    // "GAR43", "FIL43", "GARSPT", "FILSPT", "GARNON", "FILNON" from the first three characters of the
    // situation; nullopt for a situation outside the three level families.
    static std::optional<std::string> populationKey(std::string_view sexe, std::string_view situation);
    // The values report's key: the population key followed by "VALEUR" (its own table of situations).
    static std::optional<std::string> valuesKey(std::string_view sexe, std::string_view situation);

    // The EPP block of `key` (letter case ignored) in a norms file: the key line, one line skipped, then
    // twelve category lines of a label and four limits each (an empty limit reads as 0). A category line
    // with fewer than four limits, or without its line end at the end of the file, cuts the block short.
    static NormsLookup<EppNorms> readEpp(const std::filesystem::path& file, std::string_view key);
    // The values block whose key line contains `key` (letter case ignored); its eight figures stand on
    // the next line.
    static NormsLookup<ValueNorms> readValues(const std::filesystem::path& file, std::string_view key);

    // The pupil's EPP norms from the station's ORIBEL.ETL.
    static NormsLookup<EppNorms> loadEpp(const std::filesystem::path& stationDirectory, std::string_view sexe,
                                         std::string_view situation);
    // The pupil's value figures from the station's ORIBEL.ETL.
    static NormsLookup<ValueNorms> loadValues(const std::filesystem::path& stationDirectory, std::string_view sexe,
                                              std::string_view situation);
};

} // namespace oribel

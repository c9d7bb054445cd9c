// Resultat.par and Resultat.pa5: the anonymous statistics records that every station appends, four
// Windows-1252 lines ended by CR LF per record, without header or separator. The one writer of their
// lines and the one reader of the files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

inline constexpr const char* FichierStatistiques = "Resultat.par";
inline constexpr const char* FichierStatistiquesJunior = "Resultat.pa5";

// The four lines of a record: "ORIBEL;" (or "ORIBELS;") + sex + ";00;" + situation + ";" + satisfaction,
// then the three module lines as given. Texts are UTF-8; the file takes them in Windows-1252.
std::vector<std::string> lignesEnregistrementStatistique(bool junior, std::string_view sexe,
                                                         std::string_view situation, std::string_view appreciation,
                                                         std::string_view ligne2, std::string_view ligne3,
                                                         std::string_view ligne4);

// One record as it stands in the file: Windows-1252 bytes, line ends removed. A record cut short at the
// end of the file has its missing lines empty. Views are valid during the visit of the record only.
struct EnregistrementStatistique {
    std::string_view entete;
    std::string_view ligne2;
    std::string_view ligne3;
    std::string_view ligne4;

    // Character 8 of the first line: 'F', 'G', or whatever stands there (0 past the end).
    char sexe() const { return entete.size() > 7 ? entete[7] : '\0'; }
    // The first character of the situation: the one after the first ';' at or after character 10
    // (0 when there is none).
    char initialeSituation() const;
    // The last character of the first line: the satisfaction code '1'..'5' when there is one.
    char appreciation() const { return entete.empty() ? '\0' : entete.back(); }
};

enum class LectureStatus { Lue, Absente, Illisible };

struct LectureEnregistrements {
    LectureStatus status = LectureStatus::Absente;
    std::uint64_t enregistrements = 0;
};

// Reads the file once from the start, in fixed-size chunks whatever its size, and calls `visite` for each
// record in order. `progression`, when given, is told the bytes read so far and the file's size after
// each chunk.
using VisiteEnregistrement = std::function<void(const EnregistrementStatistique&)>;
using ProgressionLecture = std::function<void(std::uint64_t lus, std::uint64_t taille)>;
LectureEnregistrements lireEnregistrements(const std::filesystem::path& fichier, const VisiteEnregistrement& visite,
                                           const ProgressionLecture& progression = {});

struct LectureEnParties {
    LectureStatus status = LectureStatus::Absente;
    std::uint64_t enregistrements = 0;
    std::size_t parties = 0; // the runs that count: visites[0] to visites[parties - 1]
};

// Reads the file cut into at most one run per visitor, side by side on threads of their own; visites[i] is
// called for the records of run i, in order, and only from that run's thread. A file under
// `tailleMinimalePartie` bytes per run is read by fewer runs. The records of runs [0, parties) are, together,
// each record of the file once, as lireEnregistrements would visit them; the later visitors saw records
// that must be dropped (a run starts where a line begins with a record's first line, and when that was not
// where a record starts, the run before it read on to the end of the file).
LectureEnParties lireEnregistrementsEnParties(const std::filesystem::path& fichier,
                                              const std::vector<VisiteEnregistrement>& visites,
                                              const ProgressionLecture& progression = {},
                                              std::uint64_t tailleMinimalePartie = std::uint64_t{4} << 20);

} // namespace oribel

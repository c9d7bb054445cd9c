// Resultat.par and Resultat.pa5: the anonymous statistics records that every station appends, four
// Windows-1252 lines ended by CR LF per record, without header or separator; only the first line of a record
// starts with "ORIBEL", which lets readers find the next record after damage. A station whose common folder
// is a share appends to a file of its own beside them instead (locks and append positions do not always
// reach the other clients of a share), through its spool (RecordSpool); the records of a series are those of
// the shared file and of every station file, read as one stream. The one writer of their lines and the one
// reader of the files.
#pragma once

#include "storage/FileOps.h"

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

// How the first line of a record of the series starts: "ORIBEL;" (main) or "ORIBELS;" (junior).
std::string_view marqueEnregistrement(bool junior);

// The four lines of a record: marqueEnregistrement + sex + ";00;" + situation + ";" + satisfaction,
// then the three module lines as given. Texts are UTF-8; the file takes them in Windows-1252.
std::vector<std::string> lignesEnregistrementStatistique(bool junior, std::string_view sexe, std::string_view situation,
                                                         std::string_view appreciation, std::string_view ligne2,
                                                         std::string_view ligne3, std::string_view ligne4);

// One record as it stands in the file: Windows-1252 bytes, line ends removed. Views are valid during the
// visit of the record only.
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

// Why a records file gave nothing, without a final stop: "Le fichier ... n'existe pas" or "Impossible de lire
// le fichier ...".
std::string echecLecture(LectureStatus status, const std::filesystem::path& fichier);

// What every reader of the records tells when it left some out: "12 fiches abîmées ont été ignorées."
// ("1 fiche abîmée a été ignorée."); empty for none.
std::string messageFichesIgnorees(std::uint64_t endommages);

// No line of a record comes near this length: a line of LongueurMaxLigne bytes or more (its line end
// aside) is damage, and its record is left out without being held in memory.
inline constexpr std::size_t LongueurMaxLigne = 4096;

struct LectureEnregistrements {
    LectureStatus status = LectureStatus::Absente;
    std::uint64_t enregistrements = 0; // visited
    // Left out: each record cut short or with a line too long, and each run of lines standing where a
    // record should start (before the first record, or between two).
    std::uint64_t endommages = 0;
};

// Reads the file of the series once from the start, in fixed-size chunks whatever its size, and calls
// `visite` for each whole record in order: a first line that starts with marqueEnregistrement(junior), then
// three lines that do not start with "ORIBEL", each ended by a line feed. Anything else is damage, left out
// up to the next line that starts a record: a record cut short (by a full disk, a crash) costs its own lines
// only. What follows the last record at the end of the file (a record being written by another station,
// fewer than four lines or a last line without its line end) is neither read nor damage. `progression`, when
// given, is told the bytes read so far and the file's size after each chunk.
using VisiteEnregistrement = std::function<void(const EnregistrementStatistique&)>;
using ProgressionLecture = std::function<void(std::uint64_t lus, std::uint64_t taille)>;
LectureEnregistrements lireEnregistrements(const std::filesystem::path& fichier, bool junior,
                                           const VisiteEnregistrement& visite,
                                           const ProgressionLecture& progression = {});

struct LectureEnParties {
    LectureStatus status = LectureStatus::Absente;
    std::uint64_t enregistrements = 0;
    std::uint64_t endommages = 0;
    std::size_t parties = 0; // the runs that count: visites[0] to visites[parties - 1]
};

// Reads the file cut into at most one run per visitor, side by side on threads of their own; visites[i] is
// called for the records of run i, in order, and only from that run's thread. A file under
// `tailleMinimalePartie` bytes per run is read by fewer runs. The records of runs [0, parties) are, together,
// each record of the file once, as lireEnregistrements would visit them, with the same damage; the later
// visitors saw records that must be dropped. A run starts at a line that starts a record, where one reading
// starts a record too whatever came before; should the run before it not stop there (a file changed
// meanwhile), that run reads on to the end of the file.
LectureEnParties lireEnregistrementsEnParties(const std::filesystem::path& fichier, bool junior,
                                              const std::vector<VisiteEnregistrement>& visites,
                                              const ProgressionLecture& progression = {},
                                              std::uint64_t tailleMinimalePartie = std::uint64_t{4} << 20);

// The records file of a station: "Resultat-" + identity + ".par" (".pa5" for the junior series), the identity
// being recordIdentity()'s.
std::string nomFichierPoste(std::string_view identite, bool junior);
// Whether a name is that of a station file of the series: "Resultat-", a host name of ASCII letters,
// digits, '-' and '_', '-', at least twelve hexadecimal digits, then the extension, in any letter case.
bool estFichierPoste(std::string_view nom, bool junior);

// The files of a series in the common folder: the shared file first (Resultat.par or Resultat.pa5, in any
// letter case, given even when it does not exist), then every station file by name.
std::vector<std::filesystem::path> fichiersSerie(const std::filesystem::path& dossierCommun, bool junior);
// Whether the series has a file there: the shared one or a station's.
bool enregistrementsPresents(const std::filesystem::path& dossierCommun, bool junior);
// The bytes of the files that exist.
std::uint64_t tailleSerie(const std::vector<std::filesystem::path>& fichiers);

struct LectureSerie {
    // Lue when a file was read and none failed; Absente when none exists; Illisible when one could not be
    // read, the reading stopping there.
    LectureStatus status = LectureStatus::Absente;
    std::uint64_t enregistrements = 0;
    std::uint64_t endommages = 0;
    // When not read: the file that could not be read, or the first one (the shared file) when none exists.
    std::filesystem::path fichierEnDefaut;
};

// What the reading of one file of a series gives.
struct LectureFichier {
    LectureStatus status = LectureStatus::Absente;
    std::uint64_t enregistrements = 0;
    std::uint64_t endommages = 0;
};
using LireFichier =
    std::function<LectureFichier(const std::filesystem::path& fichier, const ProgressionLecture& progression)>;

// Reads each file in turn with `lire`, the progression of each told as that of the whole series; the reading
// stops at the first file that could not be read.
LectureSerie lireSerieAvec(const std::vector<std::filesystem::path>& fichiers, const ProgressionLecture& progression,
                           const LireFichier& lire);

// lireEnregistrements over each file of the series in turn, as one stream of records.
LectureSerie lireSerie(const std::vector<std::filesystem::path>& fichiers, bool junior,
                       const VisiteEnregistrement& visite, const ProgressionLecture& progression = {});

// Appends a record (its lines encoded, CR LF ended) to the shared file of its series in a local common
// folder, as appendLocked does.
WriteStatus ajouterEnregistrement(const std::filesystem::path& dossierCommun, bool junior, std::string_view octets);

// Whether `chemin` is one of the record files of the common folder, of either series, or a name one of
// them would take there.
bool estFichierEnregistrements(const std::filesystem::path& dossierCommun, const std::filesystem::path& chemin);

struct CopieEnregistrements {
    LectureSerie lecture;
    bool destinationRefusee = false; // one of the files read, or not a regular file
    bool ecrit = false;
};

// Every whole record of `fichiers` (of the series), in their order, as records: four lines ended by CR LF,
// their bytes as they are; damage is left out. `destination` is replaced once the copy is complete; it is
// left as it was when a file cannot be read, when none exists, when writing fails, or when it is one of
// `fichiers` or not a regular file.
CopieEnregistrements copierEnregistrements(const std::filesystem::path& destination,
                                           const std::vector<std::filesystem::path>& fichiers, bool junior);

} // namespace oribel

// The statistics records of both series (Resultat.par, Resultat.pa5 and the station files) as one CSV
// table for a spreadsheet: one row per record, its fields decoded (UTF-8), each score of a module in a
// column of its own. Fields are quoted when they hold the separator, a quote or a line break; rows end
// with CR LF.
#pragma once

#include "storage/StatisticsRecords.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

// Columns of each module: EPP, EVP, EAR of the main series, then EPP5, ELA, EAR5 of the junior series.
// A line with more values than its module's columns has its extra values left out.
inline constexpr std::size_t ColonnesEPP = 12;
inline constexpr std::size_t ColonnesEVP = 8;
inline constexpr std::size_t ColonnesEAR = 60;
inline constexpr std::size_t ColonnesEPP5 = 6;
inline constexpr std::size_t ColonnesELA = 8;
inline constexpr std::size_t ColonnesEAR5 = 60;

// How the table is written. RFC 4180: comma separators, no byte-order mark. For a French spreadsheet
// opening the file with a double click: semicolons (the comma is the decimal separator there) and a UTF-8
// byte-order mark, without which the file is taken for Windows-1252.
struct FormatCsv {
    char separateur = ',';
    bool marqueOrdreOctets = false;
    bool belgique = false; // the situations in the words of the Belgian edition
};
inline constexpr FormatCsv FormatRfc4180{};
inline constexpr FormatCsv FormatTableur{.separateur = ';', .marqueOrdreOctets = true};
inline constexpr std::string_view MarqueOrdreOctets = "\xEF\xBB\xBF";

// The field as written in a row: as it is, or between quotes with its quotes doubled.
std::string champCsv(std::string_view texte, char separateur = ',');

// The header row: serie, sexe, famille, situation, situation_en_clair, satisfaction, EPP1..EPP12,
// EVP1..EVP8, EAR1..EAR60, EPP5_1..EPP5_6, ELA1..ELA8, EAR5_1..EAR5_60; CR LF ended.
std::string enteteCsv(const FormatCsv& format = FormatRfc4180);

// The situation of a record in words: the label of its box on the identification screen of the edition,
// found by the code the station writes ("3ème", "Seconde", "Segpa"...); empty for any other situation.
std::string_view situationEnClair(std::string_view situation, bool belgique);

// The family of the reference populations a situation falls in, by its first letter: "43" (4ème, 3ème),
// "SPT" (seconde, première, terminale), "NON" (non scolarisés), empty for any other. Junior records have
// none.
std::string_view familleNiveau(char initialeSituation);

struct LigneCsv {
    std::string texte;           // the row, CR LF ended
    bool valeursCoupees = false; // a module line had more values than its columns
};

// The row of one record; `junior` for a record of Resultat.pa5. The first line is read as
// marker;sex;00;situation;satisfaction, the satisfaction being what follows the last ';'. Module values
// are the words of their line (blanks separate them), as written.
void ligneCsv(const EnregistrementStatistique& enregistrement, bool junior, LigneCsv& ligne,
              const FormatCsv& format = FormatRfc4180);

struct ExportCsv {
    LectureStatus principale = LectureStatus::Absente;
    LectureStatus junior = LectureStatus::Absente;
    std::uint64_t enregistrementsPrincipale = 0;
    std::uint64_t enregistrementsJunior = 0;
    std::uint64_t enregistrementsCoupes = 0; // records with values left out
    std::uint64_t endommages = 0;            // records the reading left out, both series
    bool ecrit = false;                      // every row went out (for exporterCsv: to the destination)
    std::filesystem::path fichierEnDefaut;   // the file that could not be read

    // Neither file unreadable, and at least one of them read.
    bool lu() const;
};

// The byte-order mark of the format if any, the header, then the rows of the files of the main series,
// then those of the junior series (fichiersSerie's), streamed to `sortie` record by record. A missing file
// gives no rows, damage none either (it is counted); reading stops at the first file that cannot be read.
ExportCsv ecrireCsv(std::ostream& sortie, const std::vector<std::filesystem::path>& principale,
                    const std::vector<std::filesystem::path>& junior, const FormatCsv& format = FormatRfc4180);

// ecrireCsv into a temporary file beside `destination`, renamed over it once complete: `destination` is
// left as it was when a file cannot be read, when neither exists, or when writing fails.
ExportCsv exporterCsv(const std::filesystem::path& destination, const std::vector<std::filesystem::path>& principale,
                      const std::vector<std::filesystem::path>& junior, const FormatCsv& format = FormatRfc4180);

} // namespace oribel

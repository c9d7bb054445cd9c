// The statistics records as a CSV table: quoting, decoding, the cells of each module in both series,
// records cut short, and the export replacing its file only once complete.
#include "statistics/RecordsCsv.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// Situations in words: the labels of the identification screen's boxes.
const std::string College = "Vous êtes en collège et vous pensez suivre des études";
const std::string SecondeEnClair = "Vous êtes en seconde de lycée";
const std::string NonScolarise = "Vous n'êtes pas scolarisé (ou autres situations)";
const std::string SegpaEnClair = "Vous êtes en Segpa ou ULIS";

// The six identification columns come first, then the main series' modules (12, 8, 60), then the
// junior ones (6, 8, 60), 160 in all. A row of either series has all 160 and leaves the other
// series' columns empty. The modules thus start at columns 6, 18, 26, 86, 92 and 100.
constexpr std::size_t Colonnes = 6 + 12 + 8 + 60 + 6 + 8 + 60;
// The first column of each module.
constexpr std::size_t EPP = 6, EVP = EPP + 12, EAR = EVP + 8, EPP5 = EAR + 60, ELA = EPP5 + 6, EAR5 = ELA + 8;

// The fields of one CSV row (without its CR LF), quotes undone.
Strings fields(std::string_view row, char separator = ',') {
    // Starting with one empty field makes n separators give n + 1 fields: an empty row yields one
    // empty field, and a trailing separator leaves an empty last one.
    Strings out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character, and the extra
            // increment consumes its second half. This test has to come before the one for a
            // closing quote, or the first half would end the field.
            if (c == '"' && i + 1 < row.size() && row[i + 1] == '"')
                out.back() += row[++i];
            else if (c == '"')
                quoted = false;
            else
                out.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            // Reached only outside quotes, so a separator within a quoted field stays part of its
            // text.
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// The rows of a CSV text; each must end with CR LF and a CR LF inside quotes stays in its row.
Strings rows(const std::string& csv) {
    Strings out;
    std::string row;
    bool quoted = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        // A doubled quote flips the state twice and leaves it unchanged, so no look-ahead is
        // needed here. The quotes are kept in the row for fields() to undo.
        if (csv[i] == '"')
            quoted = !quoted;
        // At the last character, compare sees a single character, which cannot equal the pair, so
        // nothing is read past the end. The increment below skips the LF, and the loop's own
        // increment skips the CR.
        if (!quoted && csv.compare(i, 2, "\r\n") == 0) {
            out.push_back(row);
            row.clear();
            ++i;
            continue;
        }
        row += csv[i];
    }
    // Leftover text means a missing line end or a quote never closed. The check is not fatal, so
    // the complete rows are still returned.
    EXPECT_EQ(row, "") << "last row not ended by CR LF";
    return out;
}

// An omitted module line is an empty view, which stands for a module not taken. The lines l2, l3
// and l4 feed EPP, EVP and EAR in the main series, and EPP5, ELA and EAR5 in the junior one.
EnregistrementStatistique record(std::string_view entete, std::string_view l2 = {}, std::string_view l3 = {},
                                 std::string_view l4 = {}) {
    return {entete, l2, l3, l4};
}

// The fields of the row of a record, checked to have every column.
Strings rowOf(const EnregistrementStatistique& e, bool junior, bool* cut = nullptr,
              const FormatCsv& format = FormatRfc4180) {
    LigneCsv ligne;
    ligneCsv(e, junior, ligne, format);
    EXPECT_TRUE(ligne.texte.ends_with("\r\n"));
    if (cut)
        *cut = ligne.valeursCoupees;
    // The row is split on the separator of the format that wrote it, after dropping the two
    // line-end characters. The fields are copies, so they outlive the local ligne.
    const Strings f = fields(std::string_view(ligne.texte).substr(0, ligne.texte.size() - 2), format.separateur);
    EXPECT_EQ(f.size(), Colonnes) << ligne.texte;
    return f;
}

// The range is not checked: from + count must not exceed the size of the row. The casts are there
// because iterator offsets are signed.
Strings cells(const Strings& row, std::size_t from, std::size_t count) {
    return Strings(row.begin() + static_cast<std::ptrdiff_t>(from),
                   row.begin() + static_cast<std::ptrdiff_t>(from + count));
}

bool allEmpty(const Strings& row, std::size_t from, std::size_t count) {
    for (const std::string& cell : cells(row, from, count))
        if (!cell.empty())
            return false;
    return true;
}

// A comma, a quote, a CR or an LF forces quoting; accents and outer blanks do not. A lone quote is
// written as four: the enclosing pair around the doubled character.
TEST(RecordsCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        std::string_view text;
        std::string_view written;
    } cases[] = {
        {"", ""},
        {"Seconde", "Seconde"},
        {"3ème", "3ème"},
        {"Apprenti, CFA", "\"Apprenti, CFA\""},
        {"dit \"oui\"", "\"dit \"\"oui\"\"\""},
        {"\"", "\"\"\"\""},
        {"a\rb", "\"a\rb\""},
        {"a\nb", "\"a\nb\""},
        {" espaces ", " espaces "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(champCsv(c.text), c.written) << c.text;
        // Reading the written field back must give the original text as a single field, which also
        // exercises the fields() helper that the later tests depend on.
        EXPECT_EQ(fields(champCsv(c.text)), Strings{std::string(c.text)}) << c.text;
    }
}

TEST(RecordsCsv, HeaderNamesEveryColumnOnce) {
    const std::string header = enteteCsv();
    ASSERT_TRUE(header.ends_with("\r\n"));
    const Strings names = fields(std::string_view(header).substr(0, header.size() - 2));
    ASSERT_EQ(names.size(), Colonnes);
    EXPECT_EQ(cells(names, 0, 6),
              (Strings{"serie", "sexe", "famille", "situation", "situation_en_clair", "satisfaction"}));
    // Checking both ends of each module catches a wrong length: one column too many in EPP would
    // push EVP1 from column 18 to 19.
    const struct {
        std::size_t column;
        std::string_view first, last;
        std::size_t count;
    } modules[] = {{EPP, "EPP1", "EPP12", 12},    {EVP, "EVP1", "EVP8", 8}, {EAR, "EAR1", "EAR60", 60},
                   {EPP5, "EPP5_1", "EPP5_6", 6}, {ELA, "ELA1", "ELA8", 8}, {EAR5, "EAR5_1", "EAR5_60", 60}};
    for (const auto& m : modules) {
        EXPECT_EQ(names[m.column], m.first);
        EXPECT_EQ(names[m.column + m.count - 1], m.last);
    }
    // A set drops duplicates, so equal sizes prove that no name occurs twice, even between the two
    // series.
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
}

// One character decides, and its case matters: 'S' gives SPT while 's' gives nothing. An unknown
// initial or a null character yields an empty family, not an error.
TEST(RecordsCsv, FamilyIsThatOfTheReferencePopulations) {
    const struct {
        char initial;
        std::string_view family;
    } cases[] = {{'3', "43"},  {'4', "43"},  {'S', "SPT"}, {'P', "SPT"}, {'T', "SPT"},
                 {'N', "NON"}, {'O', "NON"}, {'I', ""},    {'s', ""},    {'\0', ""}};
    for (const auto& c : cases)
        EXPECT_EQ(familleNiveau(c.initial), c.family) << c.initial;
}

// The first line of a record: sex, family, situation decoded from Windows-1252 and in words, satisfaction.
TEST(RecordsCsv, FirstLineIsDecodedIntoItsFields) {
    const std::string terminale = "Vous êtes en première ou terminale";
    const std::string insertion = "Vous êtes en stage d'insertion";
    // The situation runs from the third semicolon to the last one, so "Apprenti; CFA" keeps its
    // own semicolon. When the third is also the last, as in "ORIBEL;F;00;INS", the rest is the
    // situation and satisfaction is empty. The "00" reaches no column. When adding cases, note
    // that a hex escape swallows every hex digit after it: "\xE8me" works because m is not one.
    const struct {
        std::string_view entete;
        Strings fields; // sexe, famille, situation, situation_en_clair, satisfaction
    } cases[] = {
        {"ORIBEL;F;00;3\xE8me;4", {"F", "43", "3ème", College, "4"}},
        {"ORIBEL;G;00;Seconde;1", {"G", "SPT", "Seconde", SecondeEnClair, "1"}},
        {"ORIBEL;;00;Terminal;5", {"", "SPT", "Terminal", terminale, "5"}},
        {"ORIBEL;G;00;Non;", {"G", "NON", "Non", NonScolarise, ""}},          // no satisfaction
        {"ORIBEL;F;00;INS", {"F", "", "INS", insertion, ""}},                 // cut before it
        {"ORIBEL;F;00;Apprenti; CFA;3", {"F", "", "Apprenti; CFA", "", "3"}}, // ';' inside the situation
        {"ORIBEL;F;00;Apprenti, \"CFA\";2", {"F", "", "Apprenti, \"CFA\"", "", "2"}},
        {"ORIBEL;F;00;\xC9l\xE8ve \x80;2", {"F", "", "Élève €", "", "2"}},
        {"ORIBEL;F;00;seconde;2", {"F", "", "seconde", "", "2"}}, // codes are matched as written
        {"ORIBEL;F", {"F", "", "", "", ""}},
        {"ORIBEL", {"", "", "", "", ""}},
        {"", {"", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        const Strings row = rowOf(record(c.entete), false);
        EXPECT_EQ(row[0], "principale");
        EXPECT_EQ(cells(row, 1, 5), c.fields) << c.entete;
        // No module line was given, so the 154 columns after the first six must be present and
        // empty.
        EXPECT_TRUE(allEmpty(row, EPP, Colonnes - EPP)) << c.entete;
    }
}

// Each code of the identification screen has its box's label, in the words of the edition; a box the
// edition hides has none.
TEST(RecordsCsv, SituationsInWordsAreThoseOfTheIdentificationScreen) {
    // The code has to match in full, and "3ème" is given here already decoded. The Belgian edition
    // rewords Seconde and Terminal and has no label for Segpa; an empty or unknown code gives
    // empty words in the same way.
    const struct {
        std::string_view code;
        bool belgique;
        std::string_view words;
    } cases[] = {
        {"Segpa", false, "Vous êtes en Segpa ou ULIS"},
        {"INS", false, "Vous êtes en stage d'insertion"},
        {"3Vp", false, "Vous êtes en collège et souhaitez apprendre rapidement un métier"},
        {"3ème", false, "Vous êtes en collège et vous pensez suivre des études"},
        {"Seconde", false, "Vous êtes en seconde de lycée"},
        {"Terminal", false, "Vous êtes en première ou terminale"},
        {"Non", false, "Vous n'êtes pas scolarisé (ou autres situations)"},
        {"Seconde", true, "Vous êtes en quatrieme année"},
        {"Terminal", true, "Vous êtes en 5ème ou 6ème année"},
        {"Segpa", true, ""},
        {"", false, ""},
        {"Apprenti", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(situationEnClair(c.code, c.belgique), c.words) << c.code << (c.belgique ? " (Belgique)" : "");
    FormatCsv belge = FormatTableur;
    belge.belgique = true;
    // The edition changes only the words: the situation column still holds the code as recorded.
    EXPECT_EQ(cells(rowOf(record("ORIBEL;F;00;Seconde;2"), false, nullptr, belge), 3, 2),
              (Strings{"Seconde", "Vous êtes en quatrieme année"}));
}

// For a French spreadsheet: semicolons, a field quoted for a semicolon but not for a comma, and the
// byte-order mark before the header.
TEST(RecordsCsv, SpreadsheetFormSeparatesWithSemicolons) {
    EXPECT_EQ(champCsv("Apprenti, CFA", ';'), "Apprenti, CFA");
    EXPECT_EQ(champCsv("Apprenti; CFA", ';'), "\"Apprenti; CFA\"");
    EXPECT_EQ(champCsv("dit \"oui\"", ';'), "\"dit \"\"oui\"\"\"");
    const std::string header = enteteCsv(FormatTableur);
    EXPECT_TRUE(header.starts_with("serie;sexe;famille;situation;situation_en_clair;satisfaction;EPP1;")) << header;
    EXPECT_EQ(fields(std::string_view(header).substr(0, header.size() - 2), ';').size(), Colonnes);
    // With semicolons in use, a single comma would betray a separator written without regard to
    // the format.
    EXPECT_EQ(header.find(','), std::string::npos);

    // The situation holds a semicolon, a comma and quotes at once, so it has to be quoted with its
    // inner quotes doubled and still come back unchanged. Its initial, A, belongs to no family,
    // hence the empty third cell.
    const Strings row =
        rowOf(record("ORIBEL;G;00;Apprenti; CFA, \"B\";3", "17 05 ", " 4 5"), false, nullptr, FormatTableur);
    EXPECT_EQ(cells(row, 0, 6), (Strings{"principale", "G", "", "Apprenti; CFA, \"B\"", "", "3"}));
    // Scores are copied as text, so "05" keeps its leading zero.
    EXPECT_EQ(cells(row, EPP, 3), (Strings{"17", "05", ""}));
    EXPECT_EQ(cells(row, EVP, 3), (Strings{"4", "5", ""}));

    std::ostringstream empty;
    ecrireCsv(empty, {}, {}, FormatTableur);
    // With no files at all, the output is the header alone. The byte-order mark comes from
    // ecrireCsv, not from enteteCsv, whose text starts directly with "serie"; the comma form has
    // none.
    EXPECT_EQ(empty.str(), "\xEF\xBB\xBF" + header);
    std::ostringstream comma;
    ecrireCsv(comma, {}, {}, FormatRfc4180);
    EXPECT_EQ(comma.str(), enteteCsv());
}

TEST(RecordsCsv, MainSeriesScoresFillTheirOwnColumns) {
    // Starting from true means that the check below passes only if the call really reports that
    // nothing was cut.
    bool cut = true;
    const Strings row = rowOf(
        record("ORIBEL;F;00;3\xE8me;4", "17 05 00 28 10 11 12 13 14 15 16 15 ", " 4 5 4 4 3 3 3 2", " 0 1 2 3 4 4 3"),
        false, &cut);
    EXPECT_FALSE(cut);
    EXPECT_EQ(cells(row, EPP, 12), (Strings{"17", "05", "00", "28", "10", "11", "12", "13", "14", "15", "16", "15"}));
    EXPECT_EQ(cells(row, EVP, 8), (Strings{"4", "5", "4", "4", "3", "3", "3", "2"}));
    EXPECT_EQ(cells(row, EAR, 7), (Strings{"0", "1", "2", "3", "4", "4", "3"}));
    // Only 7 of the 60 ratings are given; the other 53 and the whole junior block stay empty.
    EXPECT_TRUE(allEmpty(row, EAR + 7, Colonnes - EAR - 7));
}

TEST(RecordsCsv, JuniorSeriesScoresFillTheJuniorColumns) {
    const Strings row = rowOf(record("ORIBELS;G;00;Segpa;1", " 05 12 07 10 11 12", " 1 2 3 4 5 6 7 0", " 4 0 2"), true);
    // The family is empty although Segpa starts with S, which counts as SPT in the main series:
    // junior rows get no family.
    EXPECT_EQ(cells(row, 0, 6), (Strings{"junior", "G", "", "Segpa", SegpaEnClair, "1"}));
    // EPP5 - EPP covers the 80 columns of the three main modules.
    EXPECT_TRUE(allEmpty(row, EPP, EPP5 - EPP));
    EXPECT_EQ(cells(row, EPP5, 6), (Strings{"05", "12", "07", "10", "11", "12"}));
    EXPECT_EQ(cells(row, ELA, 8), (Strings{"1", "2", "3", "4", "5", "6", "7", "0"}));
    EXPECT_EQ(cells(row, EAR5, 3), (Strings{"4", "0", "2"}));
    EXPECT_TRUE(allEmpty(row, EAR5 + 3, 57));
}

// Module not taken, line cut short, values beyond the columns, odd words: every row keeps every column.
TEST(RecordsCsv, ModuleLinesOfAnyShapeKeepTheColumns) {
    // The values cycle from 0 to 4, and the last two of the 62 have no column. The ones at offsets
    // 58 and 59 are 58 % 5 = 3 and 59 % 5 = 4, which is what the two "62" cases expect.
    std::string longEar;
    for (int i = 0; i < 62; ++i)
        longEar += " " + std::to_string(i % 5);
    const struct {
        const char* name;
        std::string_view l2, l3, l4;
        bool junior;
        std::size_t column;
        // Where a module has a right-hand neighbour, the list goes one cell further to show that
        // surplus values do not spill into it: after "11", "12" the empty cell is EVP1. EAR5 ends
        // the row, so its case stops at two cells.
        Strings expected;
        bool cut;
    } cases[] = {
        {"EPP only", "17 05 ", "", "", false, EPP, {"17", "05", ""}, false},
        {"EVP only", "", " 4 5", "", false, EVP, {"4", "5", ""}, false},
        {"13 EPP scores", "01 02 03 04 05 06 07 08 09 10 11 12 13 ", "", "", false, EPP + 10, {"11", "12", ""}, true},
        {"62 ratings", "", "", longEar, false, EAR + 58, {"3", "4", ""}, true},
        {"62 junior ratings", "", "", longEar, true, EAR5 + 58, {"3", "4"}, true},
        {"7 EPP5 scores", " 01 02 03 04 05 06 07", "", "", true, EPP5 + 5, {"06", ""}, true},
        {"tabs and double blanks", "\t1  2\t", "", "", false, EPP, {"1", "2", ""}, false},
        {"words kept as written", "1,5 x\xE9 \"a\"", "", "", false, EPP, {"1,5", "xé", "\"a\"", ""}, false},
    };
    for (const auto& c : cases) {
        // Reset for each case, so that a cut reported by an earlier one cannot carry over.
        bool cut = false;
        const Strings row = rowOf(record("ORIBEL;F;00;Seconde;2", c.l2, c.l3, c.l4), c.junior, &cut);
        EXPECT_EQ(cells(row, c.column, c.expected.size()), c.expected) << c.name;
        EXPECT_EQ(cut, c.cut) << c.name;
    }
}

class RecordsCsvFiles : public TempDirectoryTest {
protected:
    std::filesystem::path par() const { return dir() / "Resultat.par"; }
    std::filesystem::path pa5() const { return dir() / "Resultat.pa5"; }

    // The CSV text is the return value, so the counts and statuses come back through the
    // parameter. Both paths are passed even when a file does not exist, which is how the
    // missing-file cases reach ecrireCsv.
    std::string csvOf(ExportCsv& result) {
        std::ostringstream out;
        result = ecrireCsv(out, {par()}, {pa5()});
        return out.str();
    }
};

TEST_F(RecordsCsvFiles, BothSeriesInOrderUnderOneHeader) {
    // A record is a first line and three module lines, each ended by CR LF; an empty line keeps
    // the place of a module not taken. The first record skips its second module, and " 4 0" must
    // still land in EAR.
    writeFile("Resultat.par", "ORIBEL;F;00;3\xE8me;4\r\n17 05 00 28 10 11 12 13 14 15 16 15 \r\n\r\n 4 0\r\n"
                              "ORIBEL;G;00;Non;\r\n\r\n 4 5 4 4 3 3 3 2\r\n\r\n");
    // The last record still being written by a station: not exported.
    writeFile("Resultat.pa5", "ORIBELS;F;00;Segpa;3\r\n 05 12 07 10 11 12\r\n 1 2 3 4 5 6 7 0\r\n\r\n"
                              "ORIBELS;G;00;Segpa;1\r\n 05 12 07 10 11 12\r\n 1 2 3 4 5 6 7 0");
    ExportCsv result;
    const Strings all = rows(csvOf(result));
    EXPECT_EQ(result.principale, LectureStatus::Lue);
    EXPECT_EQ(result.junior, LectureStatus::Lue);
    EXPECT_EQ(result.enregistrementsPrincipale, 2u);
    // The second junior record stops within its third line, without a line end or a fourth line,
    // so it is left out. It does not raise the count of cut records either.
    EXPECT_EQ(result.enregistrementsJunior, 1u);
    EXPECT_EQ(result.enregistrementsCoupes, 0u);
    EXPECT_TRUE(result.ecrit);
    EXPECT_TRUE(result.lu());
    ASSERT_EQ(all.size(), 4u);
    // rows() removes the line ends, so one is put back for the comparison with the header.
    EXPECT_EQ(all[0] + "\r\n", enteteCsv());

    const Strings first = fields(all[1]);
    EXPECT_EQ(cells(first, 0, 6), (Strings{"principale", "F", "43", "3ème", College, "4"}));
    EXPECT_EQ(first[EPP + 11], "15");
    EXPECT_TRUE(allEmpty(first, EVP, 8));
    EXPECT_EQ(cells(first, EAR, 3), (Strings{"4", "0", ""}));

    const Strings second = fields(all[2]);
    EXPECT_EQ(cells(second, 0, 6), (Strings{"principale", "G", "NON", "Non", NonScolarise, ""}));
    EXPECT_EQ(second[EVP + 7], "2");

    const Strings junior = fields(all[3]);
    ASSERT_EQ(junior.size(), Colonnes);
    EXPECT_EQ(cells(junior, 0, 6), (Strings{"junior", "F", "", "Segpa", SegpaEnClair, "3"}));
    EXPECT_EQ(junior[EPP5 + 5], "12");
    EXPECT_EQ(junior[ELA + 7], "0");
    EXPECT_TRUE(allEmpty(junior, EAR5, 60));
}

// Workstations' own files are exported after the shared file of their series.
TEST_F(RecordsCsvFiles, StationFilesFollowTheSharedFileOfTheirSeries) {
    writeFile("Resultat.par", "ORIBEL;F;00;Seconde;1\r\n\r\n\r\n\r\n");
    writeFile("Resultat-a-02fc00000001.par", "ORIBEL;G;00;Non;2\r\n\r\n\r\n\r\n");
    writeFile("Resultat-a-02fc00000001.pa5", "ORIBELS;F;00;Segpa;3\r\n\r\n\r\n\r\n");
    std::ostringstream out;
    // fichiersSerie picks the files of one series, .par for false and .pa5 for true, and the order
    // of its lists becomes the order of the rows.
    const ExportCsv result = ecrireCsv(out, fichiersSerie(dir(), false), fichiersSerie(dir(), true));
    EXPECT_EQ(result.enregistrementsPrincipale, 2u);
    EXPECT_EQ(result.enregistrementsJunior, 1u);
    const Strings all = rows(out.str());
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(cells(fields(all[1]), 0, 6), (Strings{"principale", "F", "SPT", "Seconde", SecondeEnClair, "1"}));
    EXPECT_EQ(cells(fields(all[2]), 0, 6), (Strings{"principale", "G", "NON", "Non", NonScolarise, "2"}));
    EXPECT_EQ(cells(fields(all[3]), 0, 6), (Strings{"junior", "F", "", "Segpa", SegpaEnClair, "3"}));

    std::filesystem::remove(dir() / "Resultat-a-02fc00000001.pa5");
    // A directory under the same name cannot be read as a file whatever rights the test runs with,
    // while fichiersSerie still lists it.
    std::filesystem::create_directory(dir() / "Resultat-a-02fc00000001.pa5");
    std::ostringstream unread;
    const ExportCsv failed = ecrireCsv(unread, fichiersSerie(dir(), false), fichiersSerie(dir(), true));
    EXPECT_EQ(failed.junior, LectureStatus::Illisible);
    // The path names the one file that failed, which the status of a whole series cannot tell.
    EXPECT_EQ(failed.fichierEnDefaut, dir() / "Resultat-a-02fc00000001.pa5");
}

// A station appends while the operator exports: its record reaches the file in pieces, as over a slow
// share, and no export may hold a part of it.
TEST_F(RecordsCsvFiles, AnExportDuringAWriteHoldsWholeRecordsOnly) {
    const std::string bytes = "ORIBEL;F;00;Seconde;2\r\n17 05 00 28 10 11 12 13 14 15 16 15 \r\n"
                              " 4 5 4 4 3 3 3 2\r\n 0 4 4 1 2\r\n";
    LigneCsv expected;
    // The reference row comes from ligneCsv itself, so this test is about whole records, not about
    // the contents of the cells.
    ligneCsv(record("ORIBEL;F;00;Seconde;2", "17 05 00 28 10 11 12 13 14 15 16 15 ", " 4 5 4 4 3 3 3 2", " 0 4 4 1 2"),
             false, expected);
    // One complete record is in place before the writer starts, so even the first export has a row
    // to end with. The file must also exist already, because the writer opens it without O_CREAT.
    writeFile("Resultat.par", bytes);
    constexpr int Records = 150;
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    // The child leaves through _exit on every path, so it never returns into the test framework or
    // runs the exit handlers inherited from the parent.
    if (writer == 0) {
        const int fd = ::open(par().c_str(), O_WRONLY | O_APPEND);
        for (int r = 0; r < Records; ++r)
            for (std::size_t at = 0; at < bytes.size(); at += 9) {
                // The record has 91 bytes, so each one takes ten pieces of 9 and a last one of a
                // single byte, the final LF. Exports can therefore meet a record cut within a
                // line, and one lacking nothing but that LF.
                if (::write(fd, bytes.data() + at, std::min<std::size_t>(9, bytes.size() - at)) < 0)
                    ::_exit(1);
                ::usleep(200);
            }
        ::_exit(0);
    }
    int exports = 0;
    int status = 0;
    for (;;) {
        // The writer's state is read before the export. Once it is found finished, one more export
        // still runs on the complete file; asking afterwards could end the loop without it.
        const bool done = ::waitpid(writer, &status, WNOHANG) == writer;
        std::ostringstream out;
        const ExportCsv result = ecrireCsv(out, {par()}, {pa5()});
        const std::string csv = out.str();
        ++exports;
        ASSERT_TRUE(csv.ends_with(expected.texte))
            << "export " << exports << " ends with: " << csv.substr(csv.size() - std::min<std::size_t>(csv.size(), 80));
        // All records are identical, so the size has to be the header plus a whole number of rows.
        // This catches a partial or surplus row anywhere, while the check above looks only at the
        // end.
        ASSERT_EQ(csv.size(), enteteCsv().size() + result.enregistrementsPrincipale * expected.texte.size())
            << "export " << exports;
        if (done)
            break;
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The total is 151 records of 91 bytes, counting the one written before the fork; it proves
    // that the writer finished its work and was not just seen to exit.
    EXPECT_EQ(readFile(par()).size(), (Records + 1) * bytes.size());
}

TEST_F(RecordsCsvFiles, MissingAndUnreadableFiles) {
    const auto main = "ORIBEL;F;00;Seconde;2\r\n\r\n\r\n\r\n";
    const auto junior = "ORIBELS;G;00;Segpa;1\r\n\r\n\r\n\r\n";
    // Empty files count as read and give a header alone, whereas two missing files give the same
    // header with lu() false. When the main file is unreadable, the junior one is reported as
    // absent although it exists, and its record is not exported. When the junior file is
    // unreadable, the main row has already been written but lu() is still false.
    const struct {
        const char* name;
        const char* par; // nullptr: missing; "/": a directory
        const char* pa5;
        LectureStatus principale, junior;
        std::size_t rows; // header included
        bool read;
    } cases[] = {
        {"main only", main, nullptr, LectureStatus::Lue, LectureStatus::Absente, 2, true},
        {"junior only", nullptr, junior, LectureStatus::Absente, LectureStatus::Lue, 2, true},
        {"neither", nullptr, nullptr, LectureStatus::Absente, LectureStatus::Absente, 1, false},
        {"empty files", "", "", LectureStatus::Lue, LectureStatus::Lue, 1, true},
        {"main unreadable", "/", junior, LectureStatus::Illisible, LectureStatus::Absente, 1, false},
        {"junior unreadable", main, "/", LectureStatus::Lue, LectureStatus::Illisible, 2, false},
    };
    for (const auto& c : cases) {
        // The previous case may have left a directory here; remove_all deals with that as well as
        // with a file or nothing at all.
        std::filesystem::remove_all(par());
        std::filesystem::remove_all(pa5());
        for (const auto& [path, content] : {std::pair{par(), c.par}, std::pair{pa5(), c.pa5}}) {
            // The null test has to come first, since a string_view cannot be built from a null
            // pointer. A null content leaves the path missing.
            if (content && std::string_view(content) == "/")
                std::filesystem::create_directory(path);
            else if (content)
                writeBytes(path, content);
        }
        ExportCsv result;
        EXPECT_EQ(rows(csvOf(result)).size(), c.rows) << c.name;
        EXPECT_EQ(result.principale, c.principale) << c.name;
        EXPECT_EQ(result.junior, c.junior) << c.name;
        EXPECT_EQ(result.lu(), c.read) << c.name;
    }
}

TEST_F(RecordsCsvFiles, ExportReplacesItsFileOnlyWhenComplete) {
    const std::filesystem::path csv = dir() / "out" / "records.csv";
    // A directory that does not exist: nothing written anywhere.
    writeFile("Resultat.par", "ORIBEL;F;00;Seconde;2\r\n\r\n\r\n\r\n");
    EXPECT_FALSE(exporterCsv(csv, {par()}, {pa5()}).ecrit);
    // The listing shows that the export neither created the missing directory nor left a partial
    // file beside the source.
    EXPECT_EQ(entries(), Strings{"Resultat.par"});

    std::filesystem::create_directory(dir() / "out");
    writeBytes(csv, "ancien\r\n");
    const ExportCsv done = exporterCsv(csv, {par()}, {pa5()});
    EXPECT_TRUE(done.ecrit);
    EXPECT_EQ(done.enregistrementsPrincipale, 1u);
    const Strings all = rows(readFile(csv));
    // The header and one record: the old line "ancien" would make a third row if the export
    // appended to the file instead of replacing it.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(cells(fields(all[1]), 0, 6), (Strings{"principale", "F", "SPT", "Seconde", SecondeEnClair, "2"}));
    // No working file may remain next to the result after a success.
    EXPECT_EQ(entryNames(dir() / "out"), Strings{"records.csv"});

    // An unreadable file, then no file at all: the previous export stays, no temporary is left.
    const std::string before = readFile(csv);
    std::filesystem::remove(par());
    std::filesystem::create_directory(par());
    const ExportCsv unreadable = exporterCsv(csv, {par()}, {pa5()});
    EXPECT_FALSE(unreadable.lu());
    EXPECT_FALSE(unreadable.ecrit);
    std::filesystem::remove(par());
    // With both sources missing, the result would be a bare header, and that must not overwrite a
    // good export.
    EXPECT_FALSE(exporterCsv(csv, {par()}, {pa5()}).ecrit);
    EXPECT_EQ(readFile(csv), before);
    EXPECT_EQ(entryNames(dir() / "out"), Strings{"records.csv"});

    // A directory in the way of the destination.
    writeFile("Resultat.par", "ORIBEL;F;00;Seconde;2\r\n\r\n\r\n\r\n");
    // The entry inside keeps the directory from being empty, so a plain remove could not clear the
    // way for the export.
    std::filesystem::create_directories(dir() / "out" / "dir.csv" / "inside");
    EXPECT_FALSE(exporterCsv(dir() / "out" / "dir.csv", {par()}, {pa5()}).ecrit);
    // The failed export leaves no file of its own behind, and the earlier export is still there.
    EXPECT_EQ(entryNames(dir() / "out"), (Strings{"dir.csv", "records.csv"}));
}

} // namespace

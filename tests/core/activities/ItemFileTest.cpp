// The activity and trades files: the count line, the records read as fields and lines, the comma that
// shifts a record, files cut short, DOS letters, and counts the tables cannot hold.
#include "activities/ItemFile.h"

#include "support/ItemFiles.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

using namespace oribel;
using namespace oribel::test;

namespace {

// Each test writes bytes to a real file in the temporary directory and reads it back through the
// loader, so opening, line splitting and letter conversion are exercised together.
class ItemFileTest : public TempDirectoryTest {
protected:
    // Takes raw file bytes, not UTF-8 text, which lets a test place DOS codes or stray line ends
    // exactly. A second call in the same test uses the same file name again.
    FichierActivites load(const std::string& bytes) { return chargerActivites(writeFile("kiosque.txt", bytes)); }
};

TEST_F(ItemFileTest, ThreeRecordsAreReadInFileOrderAndWhatFollowsIsIgnored) {
    // The count of 3 stops the reading before the fourth record. The comma in the first advice
    // must survive, because text, reference and advice are read as whole lines; only a record's
    // first line ends at a comma.
    const auto file = load(itemFileBytes("3", 7,
                                         {{"Soigner des animaux", "Domaine 1", "Conseil, avec virgule"},
                                          {"Réparer des moteurs", "Domaine 2", "Conseil 2"},
                                          {"Dessiner des plans", "Domaine 3", "Conseil 3"}},
                                         {"4", "Activité de trop", "Domaine 4", "Conseil 4"}));
    ASSERT_EQ(file.status, ItemFileStatus::Loaded);
    EXPECT_EQ(file.declared, 3);
    // ASSERT rather than EXPECT, since the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(file.items.size(), 3u);
    EXPECT_EQ(file.items[0].texte, "Soigner des animaux");
    EXPECT_EQ(file.items[0].reference, "Domaine 1");
    EXPECT_EQ(file.items[0].conseil, "Conseil, avec virgule");
    EXPECT_EQ(file.items[2].texte, "Dessiner des plans");
    EXPECT_EQ(file.items[2].conseil, "Conseil 3");
}

TEST_F(ItemFileTest, ACommaInARecordsFirstLineShiftsEveryLaterLine) {
    std::string bytes = itemFileBytes("3", 7,
                                      {{"Activité 1", "Réf 1", "Conseil 1"},
                                       {"Activité 2", "Réf 2", "Conseil 2"},
                                       {"Activité 3", "Réf 3", "Conseil 3"}},
                                      {"après"});
    // The c and a of "décalé" are written as \x63 and \x61 because a hex escape swallows every hex
    // digit after it. The field "2" ends at the comma, so the rest of that line is taken as the
    // activity text and record 2 finishes one line early, at "Réf 2".
    bytes.replace(bytes.find("\r\n2\r\n"), 5, "\r\n2,Texte d\xe9\x63\x61l\xe9\r\n");
    const auto file = load(bytes);
    ASSERT_EQ(file.items.size(), 3u);
    EXPECT_EQ(file.items[0].conseil, "Conseil 1");
    EXPECT_EQ(file.items[1].texte, "Texte décalé");
    EXPECT_EQ(file.items[1].reference, "Activité 2");
    EXPECT_EQ(file.items[1].conseil, "Réf 2");
    // Record 3 starts at "Conseil 2".
    EXPECT_EQ(file.items[2].texte, "3");
    EXPECT_EQ(file.items[2].reference, "Activité 3");
    EXPECT_EQ(file.items[2].conseil, "Réf 3");
}

TEST_F(ItemFileTest, AFileCutShortKeepsItsCountAndTheRecordsItHolds) {
    std::string bytes =
        itemFileBytes("5", 7, {{"A1", "R1", "C1"}, {"A2", "R2", "C2"}, {"A3", "R3", "C3"}, {"A4", "R4", "C4"}});
    const auto file = load(bytes);
    ASSERT_EQ(file.status, ItemFileStatus::Loaded);
    EXPECT_EQ(file.declared, 5);
    // Four records are present but five are declared: the count line decides how many questions
    // there are, and the fifth entry exists with empty texts.
    EXPECT_EQ(file.questions(), 5);
    ASSERT_EQ(file.items.size(), 5u);
    EXPECT_EQ(file.items[3].conseil, "C4");
    EXPECT_EQ(file.items[4].texte, "");

    // Cut inside a record: the lines read stay.
    bytes.resize(bytes.find("C4"));
    // The bytes now end just after the line "R4", so record 4 has its text and reference but no
    // advice.
    const auto cut = load(bytes);
    EXPECT_EQ(cut.items[3].texte, "A4");
    EXPECT_EQ(cut.items[3].reference, "R4");
    EXPECT_EQ(cut.items[3].conseil, "");
}

TEST_F(ItemFileTest, DosAndWindowsLettersReadTheSameInEveryText) {
    // 0x82 and 0xE9 are both "é"; 0x84 is no DOS letter of the table.
    const std::string bytes = "1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n1\r\n"
                              "Activit\x82 cr\xe9\x61tive\r\nCasier \x82t\xe9\r\nConseil \x84\x82\r\n";
    const auto file = load(bytes);
    ASSERT_EQ(file.items.size(), 1u);
    EXPECT_EQ(file.items[0].texte, "Activité créative");
    EXPECT_EQ(file.items[0].reference, "Casier été");
    // Conversion goes byte by byte: 0x84 keeps its Windows-1252 meaning, the low quote U+201E,
    // while the 0x82 next to it becomes "é".
    EXPECT_EQ(file.items[0].conseil, "Conseil \u201Eé");
}

TEST_F(ItemFileTest, LinesEndedByLineFeedAloneAreRead) {
    std::string bytes = itemFileBytes("1", 7, {{"Activité", "Réf", "Conseil"}});
    // Removes every CR, leaving LF as the only line end.
    std::erase(bytes, '\r');
    const auto file = load(bytes);
    ASSERT_EQ(file.items.size(), 1u);
    EXPECT_EQ(file.items[0].conseil, "Conseil");
}

TEST_F(ItemFileTest, CountsTheTablesCannotHoldLoadNothing) {
    const struct {
        const char* countLine;
        ItemFileStatus status;
        int declared;
        int questions;
    } cases[] = {
        {"3", ItemFileStatus::Loaded, 3, 3},
        {"3 activités, à lire", ItemFileStatus::Loaded, 3, 3},
        {" 100", ItemFileStatus::Loaded, 100, 60},
        {"70", ItemFileStatus::Loaded, 70, 60},
        {"activités", ItemFileStatus::Unusable, 0, 0},
        {"0", ItemFileStatus::Unusable, 0, 0},
        {"-4", ItemFileStatus::Unusable, 0, 0},
        {"101", ItemFileStatus::Unusable, 0, 0},
        {"99999999999999999999", ItemFileStatus::Unusable, 0, 0},
    };
    // One record is written whatever the count says. The number may follow a space or precede
    // words, 100 is the highest count accepted, and questions() stops at 60 even when more are
    // declared. The twenty-digit count exceeds 64 bits and must be refused, not wrapped into a
    // plausible number.
    for (const auto& c : cases) {
        const auto file = load(itemFileBytes(c.countLine, 7, {{"A", "R", "C"}}));
        EXPECT_EQ(file.status, c.status) << c.countLine;
        EXPECT_EQ(file.declared, c.declared) << c.countLine;
        EXPECT_EQ(file.questions(), c.questions) << c.countLine;
        // The list is sized by the declared count: 100 gives 100 entries from a single record, and
        // an unusable count gives none.
        EXPECT_EQ(file.items.size(), static_cast<std::size_t>(c.declared)) << c.countLine;
    }
    EXPECT_EQ(chargerActivites(dir() / "absent.txt").status, ItemFileStatus::Missing);
    std::filesystem::create_directory(dir() / "dossier.txt");
    // A directory exists under that name but cannot be read as a file, so it is reported like an
    // absent one.
    EXPECT_EQ(chargerActivites(dir() / "dossier.txt").status, ItemFileStatus::Missing);
}

TEST_F(ItemFileTest, TheTradesFileHasOneHeaderLineFewer) {
    // The header argument is 6 here against 7 for activity files; the records keep the same
    // four-line shape.
    const auto path =
        writeFile("Metiers.txt", itemFileBytes("2", 6,
                                               {{"Boulanger", "CAP Boulanger", "Bac pro boulanger-p\u201Atissier"},
                                                {"Fleuriste", "CAP Fleuriste", "BP Fleuriste"}}));
    const auto file = chargerMetiers(path);
    ASSERT_EQ(file.items.size(), 2u);
    EXPECT_EQ(file.items[0].nom, "Boulanger");
    EXPECT_EQ(file.items[0].formation1, "CAP Boulanger");
    // The low quote U+201A is 0x82 in Windows-1252, which is also the DOS code for "é", hence
    // "pétissier".
    EXPECT_EQ(file.items[0].formation2, "Bac pro boulanger-pétissier");
    EXPECT_EQ(file.items[1].formation2, "BP Fleuriste");
    // Read as an activity file it is shifted by one line.
    EXPECT_EQ(chargerActivites(path).items[0].texte, "CAP Boulanger");
}

TEST(ActivityFileName, AutodocForSourceZeroKiosqueOtherwise) {
    EXPECT_EQ(nomFichierActivites(0), "Autodoc.txt");
    EXPECT_EQ(nomFichierActivites(1), "kiosque.txt");
    // Source 2 gives the same name as 1: the argument is a number, not a yes/no flag.
    EXPECT_EQ(nomFichierActivites(2), "kiosque.txt");
}

} // namespace

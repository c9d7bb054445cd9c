// Save names typed by pupils: which ones may become file names, and whether a save already exists.
#include "storage/SaveNames.h"

#include "support/StationFixture.h"

#include <gtest/gtest.h>

using namespace oribel;
using namespace oribel::test;

namespace {

TEST(SaveNames, AcceptsOrdinaryNamesAndTheEmptyName) {
    const std::string accepted[] = {
        "", // no save wanted
        "Dupont Marie",
        "Élodie-Zoé",
        "O'Neil",
        "CONSOLE",
        "COM10",
        "Lpt",
        "COM",
        "nul1",
        "Marie.Dupont",
        "a.b c",
        "#1 (bis) & co",
        "Łukasz Øster",
        "COM\u2074", // superscript four is no port
        "LPT\u00B90",
        "CONIN",
        "conout",
        "CONIN$$",
        "a\u00A0b", // a no-break space is visible
        std::string(120, 'x'),
    };
    for (const std::string& name : accepted)
        EXPECT_EQ(motifRefusNom(name), std::nullopt) << name;
    // 120 bytes of two-byte letters is still short enough.
    std::string accents;
    for (int i = 0; i < 60; ++i)
        accents += "é";
    EXPECT_EQ(motifRefusNom(accents), std::nullopt);
}

TEST(SaveNames, RefusesNamesAFileSystemCannotHoldAndSaysWhy) {
    struct Case {
        std::string name;
        std::string reason; // part of the first line of the message
    } cases[] = {
        {"a/b", "il contient le caractère « / »"},
        {"a\\b", "il contient le caractère « \\ »"},
        {"x:y", "il contient le caractère « : »"},
        {"star*", "il contient le caractère « * »"},
        {"q?", "il contient le caractère « ? »"},
        {"quote\"", "il contient le caractère « \" »"},
        {"<a>", "il contient le caractère « < »"},
        {"pipe|", "il contient le caractère « | »"},
        {"tab\there", "caractère invisible"},
        {"ligne\r\nsuite", "caractère invisible"},
        {"del\x7F", "caractère invisible"},
        {"c1\xC2\x85", "caractère invisible"}, // U+0085
        {"c1\xC2\x9F", "caractère invisible"}, // U+009F
        {"latin\xE9", "caractère illisible"},  // a Windows-1252 byte, not UTF-8
        {".", "« . » désigne un dossier"},
        {"..", "« .. » désigne un dossier"},
        {".cache", "il commence par un point"},
        {"nom ", "il se termine par un espace"},
        {"nom.", "il se termine par un point"},
        {"CON", "« CON » est un nom réservé"},
        {"con.txt", "« CON » est un nom réservé"},
        {"Lpt9", "« LPT9 » est un nom réservé"},
        {"COM1.doc", "« COM1 » est un nom réservé"},
        {"aux.tar.gz", "« AUX » est un nom réservé"},
        {"Prn", "« PRN » est un nom réservé"},
        {"nul", "« NUL » est un nom réservé"},
        {std::string(121, 'x'), "trop long"},
        {"COM0", "« COM0 » est un nom réservé"},
        {"lpt0.txt", "« LPT0 » est un nom réservé"},
        {"COM\u00B9", "« COM\u00B9 » est un nom réservé"}, // superscript digits
        {"com\u00B2.doc", "« COM\u00B2 » est un nom réservé"},
        {"Com\u00B3", "« COM\u00B3 » est un nom réservé"},
        {"LPT\u00B9", "« LPT\u00B9 » est un nom réservé"},
        {"lpt\u00B2", "« LPT\u00B2 » est un nom réservé"},
        {"Lpt\u00B3.txt", "« LPT\u00B3 » est un nom réservé"},
        {"conin$", "« CONIN$ » est un nom réservé"},
        {"CONOUT$.txt", "« CONOUT$ » est un nom réservé"},
        {"Marie\u200BDupont", "caractère de mise en forme invisible"},    // zero-width space
        {"\uFEFFDupont", "caractère de mise en forme invisible"},         // byte order mark
        {"rapport\u202Etxt.exe", "caractère de mise en forme invisible"}, // right-to-left override
        {"Dup\u00ADont", "caractère de mise en forme invisible"},         // soft hyphen
        {"a\u200Db", "caractère de mise en forme invisible"},
        {"a\u2066b", "caractère de mise en forme invisible"},
        {"a\u2060b", "caractère de mise en forme invisible"},
        {"a\u061Cb", "caractère de mise en forme invisible"},
        {"a\u180Eb", "caractère de mise en forme invisible"},
        {"a\uFFFAb", "caractère de mise en forme invisible"},
        {"a\U000E0041b", "caractère de mise en forme invisible"}, // tag letter
        {"ligne\u2028suite", "caractère invisible"},              // line separator
    };
    for (const Case& c : cases) {
        const auto message = motifRefusNom(c.name);
        ASSERT_TRUE(message.has_value()) << c.name;
        const std::size_t lineEnd = message->find("\r\n");
        ASSERT_NE(lineEnd, std::string::npos) << *message;
        EXPECT_NE(message->substr(0, lineEnd).find(c.reason), std::string::npos) << c.name << ": " << *message;
        // The second line tells the pupil what to type instead.
        EXPECT_TRUE(message->substr(lineEnd + 2).starts_with("Donnez") ||
                    message->substr(lineEnd + 2).starts_with("Retapez"))
            << *message;
    }
}

TEST(SaveNames, ReportsTheFirstForbiddenCharacterExactly) {
    EXPECT_EQ(motifRefusNom("Dupont/Marie*"), "Ce nom ne peut pas servir de nom de fichier : il contient le caractère "
                                              "« / ».\r\nDonnez votre nom et prénom sans ce caractère.");
}

TEST(SaveNames, LengthCountsBytesNotLetters) {
    std::string accents;
    for (int i = 0; i < 61; ++i)
        accents += "é"; // 61 letters, 122 bytes
    const auto message = motifRefusNom(accents);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("trop long"), std::string::npos);
}

class SaveExists : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& name) const { return dir.path() / name; }
    // Whether the name is taken in `folder`; a name that is no single entry is never taken.
    bool taken(const std::string& name, const std::string& folder = "") const {
        const auto nom = NomSauvegarde::existant(name);
        return nom && nom->estPris(dir.path() / folder);
    }

    TempDir dir;
};

TEST_F(SaveExists, MatchesAnyEntryOfTheSameNameWithoutRegardToCase) {
    writeBytes(file("DUPONT"), "");
    writeBytes(file("dupont.txt"), "");
    writeBytes(file("ÉLODIE"), "");
    std::filesystem::create_directories(file("Dossier"));
    struct Case {
        std::string name;
        bool exists;
    } cases[] = {
        {"dupont", true}, {"Dupont", true},   {"élodie", true},     {"dossier", true}, {"oribel.ini", true},
        {"dupon", false}, {"dupont.", false}, {"dupont.TXT", true}, {"martin", false}, {"dupont ", false},
        {"dup*", false},  {"?upont", false},  {"*", false},         {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(taken(c.name), c.exists) << c.name;
}

TEST_F(SaveExists, TextReportsAndStationFilesTakeTheirNames) {
    // Results elsewhere: the station's own files are refused by name, not found on disk.
    std::filesystem::create_directories(file("resultats"));
    writeBytes(file("resultats") / "L\u00E9a.TXT", "");
    writeBytes(file("resultats") / "\u0153uvre.txt", "");
    struct Case {
        std::string name;
        bool taken;
    } cases[] = {
        {"Autodoc", true},
        {"AUTODOC.TXT", true},
        {"autodoc.txt.txt", false},
        {"kiosque", true},
        {"METIERS", true},
        {"oribel.ini", true},
        {"Oribel", false},
        {"site.INI", true},
        {"Site", false},
        {"woribel.sos", true},
        {"WORIBELS.sos", true},
        {"oribel.etl", true},
        {"ORIBELFRANCE.ETL", true},
        {"OribelBelgique.ETL", true},
        {"etalon.PAR", true},
        {"resultat.par", true},
        {"Resultat.PA5", true},
        {"Resultat", false},
        {"l\u00E9a", true},
        {"L\u00C9A.txt", true},
        {"\u0152UVRE", true},
        {"Martin", false},
        {"Autodo?", false},
        {"*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(taken(c.name, "resultats"), c.taken) << c.name;
}

TEST_F(SaveExists, LooksInTheResultsDirectory) {
    std::filesystem::create_directories(file("resultats"));
    writeBytes(file("resultats") / "Martin", "");
    writeBytes(file("Durand"), "");
    EXPECT_TRUE(taken("MARTIN", "resultats"));
    EXPECT_FALSE(taken("durand", "resultats"));
}

} // namespace

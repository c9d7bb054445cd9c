// Save names typed by pupils: which ones may become file names, and whether a save already exists.
#include "storage/SaveNames.h"

#include "support/StationFixture.h"

#include <gtest/gtest.h>

using namespace oribel;
using namespace oribel::test;

namespace {

// Most entries sit one step away from a refused form, so a check that is too broad fails here.
// COM10 has two digits after the port prefix, COM and Lpt have none, nul1 and CONIN$$ carry one
// character too many, and the dots in Marie.Dupont are neither first nor last. An empty optional
// means that the name is not refused.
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
    // Sixty letters of two bytes make exactly 120 bytes, the same size as the row of 120 x above.
    // Both being accepted shows that the limit is inclusive; 121 bytes are refused in the next
    // test.
    for (int i = 0; i < 60; ++i)
        accents += "é";
    EXPECT_EQ(motifRefusNom(accents), std::nullopt);
}

// The comparison covers the whole text, so any change of wording, spacing or punctuation in a
// refusal has to be made here too.
TEST(SaveNames, RefusesNamesAFileSystemCannotHoldAndSaysWhy) {
    // The message: why the name cannot be a file name, then what to type instead.
    const auto refus = [](const std::string& why, const std::string& instead) {
        // The reason and the advice are two lines of one message, joined by CR LF and not by a
        // lone LF.
        return "Ce nom ne peut pas servir de nom de fichier : " + why + "\r\n" + instead;
    };
    const std::string Caractere = "Donnez votre nom et prénom sans ce caractère.";
    const std::string NomPrenom = "Donnez votre nom et prénom.";
    const std::string Invisible = "il contient un caractère invisible (tabulation, retour à la ligne…).";
    const std::string MiseEnForme =
        "il contient un caractère de mise en forme invisible (espace sans largeur, changement du sens d'écriture…).";
    const std::string Retapez = "Retapez votre nom et prénom avec seulement des lettres, des chiffres et des espaces.";
    // This message stands without the common opening sentence, so it is compared as it is and not
    // built with refus().
    const std::string TropLong = "Ce nom est trop long pour servir de nom de fichier.\r\nDonnez un nom plus court : "
                                 "votre nom et votre prénom suffisent.";
    // The rows also settle which rule wins when several apply. "." and ".." both begin and end
    // with a point, yet must be reported as folders. For a reserved name, what counts is the part
    // before the first point, in any case, and the message shows it in capitals: aux.tar.gz gives
    // « AUX ».
    struct Case {
        std::string name;
        std::string message;
    } cases[] = {
        {"a/b", refus("il contient le caractère « / ».", Caractere)},
        {"a\\b", refus("il contient le caractère « \\ ».", Caractere)},
        {"x:y", refus("il contient le caractère « : ».", Caractere)},
        {"star*", refus("il contient le caractère « * ».", Caractere)},
        {"q?", refus("il contient le caractère « ? ».", Caractere)},
        {"quote\"", refus("il contient le caractère « \" ».", Caractere)},
        {"<a>", refus("il contient le caractère « < ».", Caractere)},
        {"pipe|", refus("il contient le caractère « | ».", Caractere)},
        {"tab\there", refus(Invisible, Retapez)},
        {"ligne\r\nsuite", refus(Invisible, Retapez)},
        {"del\x7F", refus(Invisible, Retapez)},
        {"c1\xC2\x85", refus(Invisible, Retapez)}, // U+0085
        {"c1\xC2\x9F", refus(Invisible, Retapez)}, // U+009F
        // A Windows-1252 byte, not UTF-8.
        {"latin\xE9", refus("il contient un caractère illisible.", "Retapez votre nom et prénom.")},
        {".", refus("« . » désigne un dossier.", NomPrenom)},
        {"..", refus("« .. » désigne un dossier.", NomPrenom)},
        {".cache", refus("il commence par un point.", "Donnez votre nom et prénom sans point au début.")},
        {"nom ", refus("il se termine par un espace.", "Donnez votre nom et prénom sans espace à la fin.")},
        {"nom.", refus("il se termine par un point.", "Donnez votre nom et prénom sans point à la fin.")},
        {"CON", refus("« CON » est un nom réservé par le système.", NomPrenom)},
        {"con.txt", refus("« CON » est un nom réservé par le système.", NomPrenom)},
        {"Lpt9", refus("« LPT9 » est un nom réservé par le système.", NomPrenom)},
        {"COM1.doc", refus("« COM1 » est un nom réservé par le système.", NomPrenom)},
        {"aux.tar.gz", refus("« AUX » est un nom réservé par le système.", NomPrenom)},
        {"Prn", refus("« PRN » est un nom réservé par le système.", NomPrenom)},
        {"nul", refus("« NUL » est un nom réservé par le système.", NomPrenom)},
        {std::string(121, 'x'), TropLong},
        {"COM0", refus("« COM0 » est un nom réservé par le système.", NomPrenom)},
        {"lpt0.txt", refus("« LPT0 » est un nom réservé par le système.", NomPrenom)},
        {"COM\u00B9", refus("« COM\u00B9 » est un nom réservé par le système.", NomPrenom)}, // superscript digits
        {"com\u00B2.doc", refus("« COM\u00B2 » est un nom réservé par le système.", NomPrenom)},
        {"Com\u00B3", refus("« COM\u00B3 » est un nom réservé par le système.", NomPrenom)},
        {"LPT\u00B9", refus("« LPT\u00B9 » est un nom réservé par le système.", NomPrenom)},
        {"lpt\u00B2", refus("« LPT\u00B2 » est un nom réservé par le système.", NomPrenom)},
        {"Lpt\u00B3.txt", refus("« LPT\u00B3 » est un nom réservé par le système.", NomPrenom)},
        {"conin$", refus("« CONIN$ » est un nom réservé par le système.", NomPrenom)},
        {"CONOUT$.txt", refus("« CONOUT$ » est un nom réservé par le système.", NomPrenom)},
        {"Marie\u200BDupont", refus(MiseEnForme, Retapez)},    // zero-width space
        {"\uFEFFDupont", refus(MiseEnForme, Retapez)},         // byte order mark
        {"rapport\u202Etxt.exe", refus(MiseEnForme, Retapez)}, // right-to-left override
        {"Dup\u00ADont", refus(MiseEnForme, Retapez)},         // soft hyphen
        {"a\u200Db", refus(MiseEnForme, Retapez)},
        {"a\u2066b", refus(MiseEnForme, Retapez)},
        {"a\u2060b", refus(MiseEnForme, Retapez)},
        {"a\u061Cb", refus(MiseEnForme, Retapez)},
        {"a\u180Eb", refus(MiseEnForme, Retapez)},
        {"a\uFFFAb", refus(MiseEnForme, Retapez)},
        {"a\U000E0041b", refus(MiseEnForme, Retapez)},   // tag letter
        {"ligne\u2028suite", refus(Invisible, Retapez)}, // line separator
    };
    // An empty optional never equals a string, so a name wrongly accepted fails here just as one
    // refused with the wrong message does.
    for (const Case& c : cases)
        EXPECT_EQ(motifRefusNom(c.name), c.message) << c.name;
}

// Two forbidden characters are present, and the message must name the slash, which comes first in
// the name, not the star at its end. The expected text is spelled out in full, which also checks
// the joining of the two lines without the helper of the previous test.
TEST(SaveNames, ReportsTheFirstForbiddenCharacterExactly) {
    EXPECT_EQ(motifRefusNom("Dupont/Marie*"), "Ce nom ne peut pas servir de nom de fichier : il contient le caractère "
                                              "« / ».\r\nDonnez votre nom et prénom sans ce caractère.");
}

// Counted in letters, 61 would be far below the limit of 120; counted in bytes, 61 x 2 = 122 goes
// over it.
TEST(SaveNames, LengthCountsBytesNotLetters) {
    std::string accents;
    for (int i = 0; i < 61; ++i)
        accents += "é"; // 61 letters, 122 bytes
    EXPECT_EQ(motifRefusNom(accents), "Ce nom est trop long pour servir de nom de fichier.\r\nDonnez un nom plus "
                                      "court : votre nom et votre prénom suffisent.");
}

// GoogleTest builds a new fixture object for each test, so each has its own dir and must write the
// entries it expects to find.
class SaveExists : public ::testing::Test {
protected:
    std::filesystem::path file(const std::string& name) const { return dir.path() / name; }
    // Whether the name is taken in `folder`; a name that is no single entry is never taken.
    bool taken(const std::string& name, const std::string& folder = "") const {
        // A false result has two causes that the callers cannot tell apart: existant() gave
        // nothing for this name, or the name is free in the folder. The test of nom must come
        // first, since an empty optional may not be dereferenced.
        const auto nom = NomSauvegarde::existant(name);
        // Appending the default empty folder leaves the path on dir itself.
        return nom && nom->estPris(dir.path() / folder);
    }

    TempDir dir;
};

// Accented letters are matched without regard to case too, and a folder counts as well as a file.
// A star or question mark matches nothing: "?upont" stays false although DUPONT exists. No
// oribel.ini is written here, so that row is true by its name alone.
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

// Only two reports are on disk, so the other names expected as taken are so by rule: Dupont.TXT is
// taken although no such file exists. Names are compared whole, not by their beginning: Site is
// taken, Sitelle is free.
TEST_F(SaveExists, TextReportsAndStationFilesTakeTheirNames) {
    // Results elsewhere: the station's own files are refused by name, not found on disk.
    std::filesystem::create_directories(file("resultats"));
    // These reports also take the bare name: "léa" is taken because of Léa.TXT, and "ŒUVRE"
    // because of œuvre.txt, a pair of cases that lies outside Latin-1.
    writeBytes(file("resultats") / "L\u00E9a.TXT", "");
    writeBytes(file("resultats") / "\u0153uvre.txt", "");
    struct Case {
        std::string name;
        bool taken;
    } cases[] = {
        {"Autodoc", true},
        {"AUTODOC.TXT", true},
        {"autodoc.txt.txt", true}, // a text report's name: never listed as a save
        {"kiosque", true},
        {"METIERS", true},
        {"oribel.ini", true},
        {"Oribel", true}, // named like Oribel.Ini: never listed nor read back as a save
        {"site.INI", true},
        {"Site", true},
        {"Etalon.bak", true},
        {"Resultat-poste1.par", true},
        {"Dupont.TXT", true},
        {"M. L\u00E9a", false},
        {"Dupont J.P", false},
        {"Sitelle", false},
        {"woribel.sos", true},
        {"WORIBELS.sos", true},
        {"oribel.etl", true},
        {"ORIBELFRANCE.ETL", true},
        {"OribelBelgique.ETL", true},
        {"etalon.PAR", true},
        {"resultat.par", true},
        {"Resultat.PA5", true},
        {"Resultat", true},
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

// Each file is in a different folder, so the answer must depend on the folder given: Durand lies
// one level above resultats and must not count as taken there.
TEST_F(SaveExists, LooksInTheResultsDirectory) {
    std::filesystem::create_directories(file("resultats"));
    writeBytes(file("resultats") / "Martin", "");
    writeBytes(file("Durand"), "");
    EXPECT_TRUE(taken("MARTIN", "resultats"));
    EXPECT_FALSE(taken("durand", "resultats"));
}

// A name as the operator's terminal shows it: one line, nothing invisible, nothing that moves the text.
TEST(PrintableName, EscapesWhatATerminalWouldNotShowAsIs) {
    const struct Case {
        std::string name;
        std::string shown;
    } cases[] = {
        {"M. L\u00E9a", "M. L\u00E9a"},
        {"Dupont J.P", "Dupont J.P"},
        {"bip\x07", "bip\\x07"},
        {"deux\nlignes", "deux\\x0alignes"},
        {"\x1B[2Jeffac\u00E9", "\\x1b[2Jeffac\u00E9"},
        {"suppr\x7F", "suppr\\x7f"},
        {"c1\u0085", "c1\\x85"},
        {"octet \xFF", "octet \\xff"},
        {"invers\u00E9\u202Eabc", "invers\u00E9\\u202eabc"},
        {"ligne\u2028s\u00E9par\u00E9e", "ligne\\u2028s\u00E9par\u00E9e"},
        {"tag\U000E0041", "tag\\U0e0041"},
        {"a\\b", "a\\\\b"},
    };
    // The label is the escaped form; streaming c.name instead would send raw control bytes, such
    // as the escape sequence that clears the screen, to the test output.
    for (const Case& c : cases)
        EXPECT_EQ(printableName(c.name), c.shown) << c.shown;
}

} // namespace

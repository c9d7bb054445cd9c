// The operator code: its hashed form, the check of a typed code against the value of Site.ini, and the
// masked box that asks for it.
#include "station/OperatorCode.h"
#include "station/SiteIdentity.h"
#include "support/StationFixture.h"

#include <functional>
#include <regex>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

using namespace oribel;
using namespace oribel::test;

namespace {

// Computed apart from this code (PBKDF2-HMAC-SHA256, 32 bytes).
const std::string Hache1234 =
    "pbkdf2-sha256$3$73656c2d66697865$1b93ba7830180a3bd3a8f4a539d04344d6e06dd3301fdcdbc89c253a3399c2bb";
// The salt is the sixteen bytes 0 to 15, written in hexadecimal; the number between the dollar
// signs is the 1000 iterations.
const std::string HacheAccents = "pbkdf2-sha256$1000$000102030405060708090a0b0c0d0e0f$"
                                 "03482d41f727da31c2b29a5a3a5a960156af0eb229e69d39abb3c061fec36c6a";

} // namespace

TEST(OperatorCode, HashedFormOfACode) {
    // The result is made of four fields separated by dollar signs: the method, the iterations, the
    // salt and the hash. The salt is given as raw bytes and written as hexadecimal, so "sel-fixe"
    // becomes 73656c2d66697865.
    EXPECT_EQ(hacherCodeOperateur("1234", "sel-fixe", 3), Hache1234);
    std::string salt;
    // Built byte by byte because the first one is zero, which would end a string given as a C
    // literal.
    for (int i = 0; i < 16; ++i)
        salt += static_cast<char>(i);
    EXPECT_EQ(hacherCodeOperateur("Clé ü", salt, 1000), HacheAccents);
}

TEST(OperatorCode, NewCodesHaveTheirOwnSaltAndTheStationIterations) {
    // 32 hexadecimal digits make a salt of 16 bytes, and 64 make a hash of 32 bytes.
    const std::regex form(R"(pbkdf2-sha256\$100000\$[0-9a-f]{32}\$[0-9a-f]{64})");
    std::set<std::string> salts;
    for (int i = 0; i < 2; ++i) {
        const std::string hashed = nouveauCodeOperateur("1234");
        ASSERT_TRUE(std::regex_match(hashed, form)) << hashed;
        // The salt starts at position 21: 14 characters for "pbkdf2-sha256$" and 7 for "100000$".
        salts.insert(hashed.substr(21, 32));
        EXPECT_TRUE(codeOperateurCorrect(hashed, "1234"));
        EXPECT_FALSE(codeOperateurCorrect(hashed, "1235"));
    }
    // The same code hashed twice must give two salts; a fixed salt would leave one entry in the
    // set.
    EXPECT_EQ(salts.size(), 2u);
}

TEST(OperatorCode, TypedCodeAgainstTheValueOfSiteIni) {
    // The part after the last dollar sign, that is the hash alone, from which the malformed values
    // below are put together.
    const std::string hash = Hache1234.substr(Hache1234.rfind('$') + 1);
    // A stored value that begins with the prefix, in any case, is treated as a hash and never as a
    // plain code. Other values are compared exactly, such as "pbkdf2-sha25", one character short
    // of the prefix. The prefix has 13 characters, hence substr(13). An iteration count must be
    // plain digits above zero and within a limit that 4294967295 exceeds; the salt needs whole
    // bytes and the hash exactly 32.
    const struct {
        std::string stored;
        std::string typed;
        bool right;
    } cases[] = {
        {Hache1234, "1234", true},
        {Hache1234, "1235", false},
        {Hache1234, "12345", false},
        {Hache1234, "", false},
        {Hache1234, Hache1234, false},
        {HacheAccents, "Clé ü", true},
        {HacheAccents, "Cle u", false},
        // Upper-case hexadecimal is the same value.
        {"pbkdf2-sha256$3$73656C2D66697865$" + std::string("1B93BA7830180A3BD3A8F4A539D04344D6E06DD3301FDCDBC89C253A3399C2BB"),
         "1234", true},
        // A plain code, as an installer may type it.
        {"Tilleuls 2026", "Tilleuls 2026", true},
        {"Tilleuls 2026", "tilleuls 2026", false},
        {"Tilleuls 2026", "Tilleuls 202", false},
        {"Tilleuls 2026", "", false},
        {"", "", false},
        {"pbkdf2-sha25", "pbkdf2-sha25", true},
        // The prefix in any case still names a hash: the hash itself is never the code.
        {"PBKDF2-SHA256" + Hache1234.substr(13), "1234", true},
        {"PBKDF2-SHA256" + Hache1234.substr(13), "PBKDF2-SHA256" + Hache1234.substr(13), false},
        {"Pbkdf2-Sha256" + Hache1234.substr(13), "1234", true},
        {"Pbkdf2-Sha256" + Hache1234.substr(13), "Pbkdf2-Sha256" + Hache1234.substr(13), false},
        {"PBKDF2-SHA256$3$73656c2d66697865", "PBKDF2-SHA256$3$73656c2d66697865", false},
        // Malformed hashed values never match, not even themselves typed in full.
        {"pbkdf2-sha256$0$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$-3$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$+3$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$3x$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$ 3$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$99999999999999999999$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$4294967295$73656c2d66697865$" + hash, "1234", false},
        {"pbkdf2-sha256$3$$" + hash, "1234", false},
        {"pbkdf2-sha256$3$73656c2d6669786$" + hash, "1234", false},
        {"pbkdf2-sha256$3$73656c2d6669786g$" + hash, "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865$" + hash.substr(2), "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865$" + hash + "00", "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865$" + hash.substr(1) + "z", "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865", "1234", false},
        {"pbkdf2-sha256$3$73656c2d66697865$" + hash + "$", "1234", false},
        {"pbkdf2-sha256$", "pbkdf2-sha256$", false},
        {"pbkdf2-sha256$$$", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codeOperateurCorrect(c.stored, c.typed), c.right) << c.stored << " / " << c.typed;
}

TEST(OperatorCode, SiteIniKey) {
    // The key is found in any case, with spaces around it and after a UTF-8 mark. The value starts
    // after the first equals sign, so "a=b" keeps its own, and a line without one sets no code.
    // The literal with the mark is cut in two because the c that follows would be read as part of
    // the hexadecimal escape.
    const struct {
        std::string text;
        std::string code;
        bool locked;
    } cases[] = {
        {"NomSite=CIO\nCodeOperateur=" + Hache1234 + "\n", Hache1234, false},
        {"\xEF\xBB\xBF"
         "codeoperateur = 1234 \r\nNomSite=CIO\r\n",
         "1234", false},
        {"CODEOPERATEUR=a=b\n", "a=b", false},
        {"CodeOperateur=\nNomSite=CIO\n", "", false},
        {"NomSite=CIO\n", "", false},
        {"CodeOperateur 1234\n", "", false},
        // A second line, whatever it holds, leaves the code unknown: the keys lock.
        {"CodeOperateur=1\nCodeOperateur=2", {}, true},
        {"CodeOperateur=1234\nNomSite=CIO\nCodeOperateur=\n", {}, true},
        {"CodeOperateur=1234\ncodeoperateur = 1234\n", {}, true},
        {"CodeOperateur=\nCodeOperateur=", {}, true},
    };
    for (const auto& c : cases) {
        const SiteIdentity site = parseSiteIdentity(c.text);
        EXPECT_EQ(site.codeOperateurBloque(), c.locked) << c.text;
        // Once locked, what the code field holds is of no interest, so it is not compared.
        if (!c.locked) {
            EXPECT_EQ(site.CodeOperateur, c.code) << c.text;
        }
    }
    // A code line does not stop the reading: the keys after it still count.
    EXPECT_EQ(parseSiteIdentity("NomSite=CIO\nCodeOperateur=1234\nImprimante=PDF\n").Imprimante, "PDF");
}

namespace {

// Starts a station with a given code, for tests that call accesOperateur directly, without the
// home screen.
class OperatorAccess : public StationFixture {
protected:
    // The file has to be there before the start, which is when the station takes its code.
    void startWithCode(const std::string& code) {
        writeBytes(file("Site.ini"), "NomSite=CIO\nCodeOperateur=" + code + "\n");
        startLocal();
    }
};

} // namespace

TEST_F(OperatorAccess, AskedInAMaskedBoxAndAWrongCodeIsTold) {
    // An empty answer is a wrong code and is told as such. A cancelled box gives no value at all,
    // and is refused without a message.
    const struct {
        std::optional<std::string> typed;
        bool granted;
        bool toldWrong;
    } cases[] = {
        {"1234", true, false},
        {"4321", false, true},
        {"", false, true},
        {std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(annulé)"));
        startWithCode(Hache1234);
        dialogs.answerSecret(c.typed);
        EXPECT_EQ(accesOperateur(*station), c.granted);
        // The code box comes first, then the notice if there is one; the size is asserted because
        // index 1 is read below.
        ASSERT_EQ(dialogs.asked().size(), c.toldWrong ? 2u : 1u);
        const AskedDialog& asked = dialogs.asked()[0];
        EXPECT_TRUE(asked.isSecret);
        EXPECT_EQ(asked.text, "Tapez le code opérateur :");
        EXPECT_EQ(asked.title, "Code opérateur");
        if (c.toldWrong) {
            const AskedDialog& told = dialogs.asked()[1];
            EXPECT_FALSE(told.isInput);
            EXPECT_EQ(told.text, "Code incorrect.");
            EXPECT_EQ(told.title, "Code opérateur");
            EXPECT_EQ(told.icon, MessageIcon::Warning);
        }
    }
}

TEST_F(OperatorAccess, NoCodeAsksNothing) {
    // An empty file, a file without the key, an empty value and a value of spaces all mean that no
    // code is set, so access is given without a box.
    for (const std::string site : {"", "NomSite=CIO\n", "NomSite=CIO\nCodeOperateur=\n", "CodeOperateur=   \n"}) {
        writeBytes(file("Site.ini"), site);
        startLocal();
        EXPECT_TRUE(accesOperateur(*station)) << site;
        EXPECT_TRUE(dialogs.asked().empty()) << site;
    }
    // No Site.ini at all: a station without a site, not a damaged one.
    std::filesystem::remove(file("Site.ini"));
    startLocal();
    EXPECT_TRUE(accesOperateur(*station));
    EXPECT_TRUE(dialogs.asked().empty());
}

namespace {

// The exact messages expected, one for each reason to lock. The tests compare them whole, so a
// change of wording in the station must be made here too.
const std::string Illisible = "Site.ini ne peut pas être lu : les touches de l'opérateur restent bloquées. Faites-en "
                              "un fichier texte de moins de 1 Mo lisible par la station, puis relancez ORIBEL.";
const std::string PasOrdinaire = "Site.ini n'est pas un fichier ordinaire : les touches de l'opérateur restent "
                                 "bloquées. Faites-en un fichier texte de moins de 1 Mo lisible par la station, puis "
                                 "relancez ORIBEL.";
const std::string TropGros = "Site.ini est trop volumineux : les touches de l'opérateur restent bloquées. Faites-en "
                             "un fichier texte de moins de 1 Mo lisible par la station, puis relancez ORIBEL.";
const std::string PlusieursLignes = "Site.ini contient plusieurs lignes CodeOperateur= : les touches de l'opérateur "
                                    "restent bloquées. Gardez-en une seule, puis relancez ORIBEL.";

} // namespace

// Tests a station whose Site.ini leaves the code in doubt. The outcome is a refusal with the
// reason, not the free access of a station without a code.
class LockedSite : public OperatorAccess {
protected:
    // The station starts; every try is refused with `message`, without asking for a code, even the
    // right one.
    void expectLocked(const std::string& message) {
        startLocal();
        // A second try must end like the first: the lock is not lifted by having been told, and
        // does not turn into the wait that follows wrong codes.
        for (int i = 0; i < 2; ++i) {
            dialogs.answerSecret("1234");
            EXPECT_FALSE(accesOperateur(*station));
            ASSERT_EQ(dialogs.asked().size(), 1u);
            const AskedDialog& told = dialogs.asked()[0];
            // The message must be the only dialog, so the right code queued above is never asked
            // for.
            EXPECT_FALSE(told.isSecret);
            EXPECT_EQ(told.text, message);
            EXPECT_EQ(told.title, "Code opérateur");
            EXPECT_EQ(told.icon, MessageIcon::Error);
            dialogs.clear();
        }
    }
};

TEST_F(LockedSite, ASiteIniThatCannotBeTrustedLocksTheOperatorKeys) {
    const std::string code = "NomSite=CIO\nCodeOperateur=" + Hache1234 + "\n";
    // A pipe has to be recognised before it is opened, since opening one for reading can block
    // until somebody writes to it. The oversized file starts with a valid code line, which must
    // not be used. In the last four cases the text is readable, but two lines name the key, and
    // that locks even when both say the same.
    const struct {
        const char* name;
        std::function<void()> prepare;
        const std::string& message;
    } cases[] = {
        {"pipe", [&] { ASSERT_EQ(::mkfifo(file("Site.ini").c_str(), 0644), 0); }, PasOrdinaire},
        {"folder", [&] { std::filesystem::create_directory(file("SITE.INI")); }, PasOrdinaire},
        {"over 1 MB", [&] { writeBytes(file("Site.ini"), code + std::string(MaxSettingsFileSize, '\n')); }, TropGros},
        {"link to itself", [&] { std::filesystem::create_symlink("Site.ini", file("Site.ini")); }, Illisible},
        {"empty later line", [&] { writeBytes(file("Site.ini"), code + "CodeOperateur=\n"); }, PlusieursLignes},
        {"same line twice", [&] { writeBytes(file("Site.ini"), code + code); }, PlusieursLignes},
        {"empty then code", [&] { writeBytes(file("Site.ini"), "CodeOperateur=\n" + code); }, PlusieursLignes},
        {"other case", [&] { writeBytes(file("Site.ini"), code + "codeoperateur = 1234\n"); }, PlusieursLignes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One case uses the upper-case name, so both are removed. A leftover under the other name
        // could decide the next case in its place.
        for (const char* name : {"Site.ini", "SITE.INI"})
            std::filesystem::remove(file(name));
        c.prepare();
        expectLocked(c.message);
    }
}

TEST_F(LockedSite, ASiteIniWithoutReadRightsLocksTheOperatorKeys) {
    writeBytes(file("Site.ini"), "NomSite=CIO\nCodeOperateur=" + Hache1234 + "\n");
    std::filesystem::permissions(file("Site.ini"), std::filesystem::perms::none);
    // An account such as root reads the file whatever its permissions, so there would be no
    // refusal to observe.
    if (::access(file("Site.ini").c_str(), R_OK) == 0)
        GTEST_SKIP() << "Ce compte lit un fichier sans droit de lecture (root) : cas non vérifiable ici.";
    expectLocked(Illisible);
    // The name in the file is not taken either: an unreadable file yields no identity.
    EXPECT_TRUE(station->site.NomSite.empty());
}

namespace {

// ASCII text in UTF-16, as an editor saves it when asked for "Unicode".
std::string utf16(std::string_view text, bool bigEndian) {
    // Each character becomes two bytes, with the zero first in big-endian order and last in
    // little-endian. This holds for ASCII only.
    std::string bytes;
    for (const char c : text)
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

} // namespace

TEST(SiteIni, TextThatDoesNotReadAsItsLinesIsNotClean) {
    // A line may have 200 bytes without its end: "NomSite=" takes 8, so SiteLineMaximum - 8
    // letters reach the limit and one more passes it. The text with a NUL gives its length, or it
    // would stop there. Some literals are cut after an escape because the next letter would be
    // read as a hexadecimal digit. A UTF-8 mark is accepted once, complete and at the very start.
    const struct {
        const char* what;
        std::string bytes;
        bool clean;
    } cases[] = {
        {"LF", "NomSite=CIO\nCodeOperateur=1234\n", true},
        {"CR LF, last line without its end", "NomSite=CIO\r\nCodeOperateur=1234", true},
        {"UTF-8 mark at the start",
         "\xEF\xBB\xBFNomSite=Lyc\xC3\xA9"
         "e\n",
         true},
        {"tab and Windows-1252 letters",
         "NomSite=\tLyc\xE9"
         "e\n",
         true},
        {"empty", "", true},
        {"one line of 200 bytes", "NomSite=" + std::string(SiteLineMaximum - 8, 'x'), true},
        {"one line of 201 bytes", "NomSite=" + std::string(SiteLineMaximum - 7, 'x'), false},
        {"NUL", std::string("NomSite=CIO\n\0\n", 15), false},
        {"UTF-16LE mark", "\xFF\xFE", false},
        {"UTF-16BE mark", "\xFE\xFF", false},
        {"UTF-16 without mark", utf16("A=1\n", false), false},
        {"CR only", "NomSite=CIO\rCodeOperateur=1234\r", false},
        {"CR at the very end", "CodeOperateur=1234\r", false},
        {"one lone CR among CR LF", "NomSite=CIO\r\nImprimante=\rCodeOperateur=1234\r\n", false},
        {"form feed", "NomSite=CIO\f\n", false},
        {"UTF-8 mark twice", "\xEF\xBB\xBF\xEF\xBB\xBFNomSite=CIO\n", false},
        {"UTF-8 mark on a later line",
         "NomSite=CIO\n\xEF\xBB\xBF"
         "CodeOperateur=1234\n",
         false},
        {"UTF-8 mark cut", "\xEF\xBBNomSite=CIO\n", false},
        {"UTF-8 mark without its first byte", "\xBB\xBFNomSite=CIO\n", false},
        {"UTF-8 mark encoded twice", "\xC3\xAF\xC2\xBB\xC2\xBFNomSite=CIO\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isCleanSiteText(c.bytes), c.clean) << c.what;
}

// A Site.ini damaged so that its code line is not found would open the operator keys without a code:
// it locks them as an unreadable file does, and gives no site identity either.
TEST_F(LockedSite, ASiteIniThatDoesNotReadAsTextLocksTheOperatorKeys) {
    // A valid code line and two other settings. In the cases built from the full text, nothing but
    // the encoding is wrong, so the lock cannot come from the contents.
    const std::string codeLine = "CodeOperateur=" + Hache1234;
    const std::string lines = "NomSite=CIO\r\nImprimante=PDF\r\n" + codeLine + "\r\n";
    const struct {
        const char* name;
        std::function<void()> prepare;
    } cases[] = {
        {"UTF-16LE with its mark", [&] { writeBytes(file("Site.ini"), "\xFF\xFE" + utf16(lines, false)); }},
        {"UTF-16BE with its mark", [&] { writeBytes(file("Site.ini"), "\xFE\xFF" + utf16(lines, true)); }},
        {"UTF-16LE without mark", [&] { writeBytes(file("Site.ini"), utf16(lines, false)); }},
        {"UTF-16BE without mark", [&] { writeBytes(file("Site.ini"), utf16(lines, true)); }},
        {"CR-only line ends", [&] { writeBytes(file("Site.ini"), "NomSite=CIO\r" + codeLine + "\r"); }},
        {"NUL between the lines",
         [&] { writeBytes(file("Site.ini"), "NomSite=CIO" + std::string(1, '\0') + codeLine); }},
        {"UTF-8 mark before the code line",
         [&] { writeBytes(file("Site.ini"), "NomSite=CIO\n\xEF\xBB\xBF" + codeLine + "\n"); }},
        {"UTF-8 mark encoded twice", [&] { writeBytes(file("Site.ini"), "\xC3\xAF\xC2\xBB\xC2\xBF" + codeLine); }},
        {"link to a share that is not mounted",
         [&] { std::filesystem::create_symlink(file("partage") / "Site.ini", file("Site.ini")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the link itself in the last case, and clears the way for the next file.
        std::filesystem::remove(file("Site.ini"));
        c.prepare();
        expectLocked(Illisible);
        // Still empty, although several of the files do carry these values: a text that is not
        // clean is dropped as a whole.
        EXPECT_EQ(station->site.NomSite, "");
        EXPECT_EQ(station->site.Imprimante, "");
    }

    // The same lines after a UTF-8 mark are the centre's code, asked for and taken.
    std::filesystem::remove(file("Site.ini"));
    // The same lines, with a mark that is allowed, show that the refusals above come from the
    // encoding and not from the text.
    writeBytes(file("Site.ini"), "\xEF\xBB\xBF" + lines);
    startLocal();
    dialogs.answerSecret("1234");
    EXPECT_TRUE(accesOperateur(*station));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].isSecret);
    EXPECT_EQ(station->site.NomSite, "CIO");
    EXPECT_EQ(station->site.Imprimante, "PDF");
}

// Wrong codes in a row: from the third on, each try waits twice as long as the one before, up to
// 30 s; a try before the wait is over asks nothing and is not counted.
TEST_F(OperatorAccess, WrongCodesInARowMakeTheNextTryWait) {
    startWithCode(Hache1234);
    const std::string wrong = "Code incorrect.";
    // Two messages: this one follows a wrong code and gives the full wait, while the one below
    // answers a try made too early and gives the time left.
    const auto waitAfter = [&](const char* seconds) { return wrong + " Attendez " + seconds + " avant de réessayer."; };
    const auto stillWait = [](const char* seconds) {
        return "Trop de codes incorrects : attendez encore " + std::string(seconds) + " avant de réessayer.";
    };
    // The third wrong code, at 0 s, blocks until 2, so a try at 1 s has 1 second left. The next
    // ones block from 2 to 6, from 6 to 14 and from 14 to 30. The wait of 32 s that would follow
    // is cut to 30 and runs to 60, then again to 90. The cancelled box near the start is neither
    // counted nor does it reset the count.
    const struct {
        int second;                       // of the clock, from 10:00:00
        std::optional<std::string> typed; // nullopt: the box is cancelled
        bool asked;
        bool granted;
        std::string told; // empty: nothing
    } tries[] = {
        {0, "1", true, false, wrong},
        {0, std::nullopt, true, false, ""},
        {0, "2", true, false, wrong},
        {0, "3", true, false, waitAfter("2 secondes")},
        {1, "1234", false, false, stillWait("1 seconde")},
        {2, "4", true, false, waitAfter("4 secondes")},
        {3, "1234", false, false, stillWait("3 secondes")},
        {6, "5", true, false, waitAfter("8 secondes")},
        {14, "6", true, false, waitAfter("16 secondes")},
        {30, "7", true, false, waitAfter("30 secondes")},
        {59, "1234", false, false, stillWait("1 seconde")},
        {60, "8", true, false, waitAfter("30 secondes")},
        {90, "1234", true, true, ""},
        // A right code starts the count again.
        {90, "1", true, false, wrong},
        {90, "2", true, false, wrong},
        {90, "3", true, false, waitAfter("2 secondes")},
        {92, "1234", true, true, ""},
    };
    for (const auto& t : tries) {
        SCOPED_TRACE(std::to_string(t.second) + " s, " + t.typed.value_or("(annulé)"));
        // Seconds past 59 are carried into the minutes: 90 gives 10:01:30.
        clock.set(TimeOfDay{10, t.second / 60, t.second % 60});
        dialogs.clear();
        // An answer is queued only when a box is expected, so the right code typed too early is
        // not left for a later try.
        if (t.asked)
            dialogs.answerSecret(t.typed);
        EXPECT_EQ(accesOperateur(*station), t.granted);
        const auto& asked = dialogs.asked();
        // One dialog for the box if it is asked and one for the message if there is one. A right
        // code and a cancelled box therefore leave just the box.
        ASSERT_EQ(asked.size(), (t.asked ? 1u : 0u) + (t.told.empty() ? 0u : 1u));
        if (t.asked) {
            EXPECT_TRUE(asked[0].isSecret);
        }
        if (!t.told.empty()) {
            // The message is the last dialog in both situations, after the box or on its own.
            EXPECT_EQ(asked.back().text, t.told);
            EXPECT_EQ(asked.back().title, "Code opérateur");
            EXPECT_EQ(asked.back().icon, MessageIcon::Warning);
        }
    }
}

// Tests of case-insensitive names, wild cards and lookups in a directory.
#include "storage/FileNames.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace oribel {
namespace {

namespace fs = std::filesystem;

TEST(FileNames, EqualsNoCaseFoldsEveryWindows1252Letter) {
    // Most accented pairs lie 0x20 apart, as É (C9) and é (E9) do. The signs × (D7) and ÷ (F7)
    // have the same distance without being a pair, while Œ, Š, Ž and Ÿ follow no such step: Ÿ is
    // U+0178 and ÿ is U+00FF.
    const struct {
        std::string a;
        std::string b;
        bool equal;
    } cases[] = {
        {"", "", true},
        {"ORIBEL.INI", "Oribel.Ini", true},
        {"R\u00C9SULTAT.PAR", "r\u00E9sultat.par", true},
        {"\u00C0\u00C7\u00D0\u00D6\u00D8\u00DE", "\u00E0\u00E7\u00F0\u00F6\u00F8\u00FE", true},
        {"\u00D7", "\u00F7", false}, // multiplication and division signs are not letters
        {"C\u0152UR", "c\u0153ur", true},
        {"\u0152\u0160\u017D\u0178", "\u0153\u0161\u017E\u00FF", true},
        {"\u0178", "y", false},
        {"\u00DF", "SS", false},     // no capital sharp s in Windows-1252
        {"\u00B5", "\u039C", false}, // micro sign is not Greek mu
        {"\u0141", "\u0142", false}, // letters outside Windows-1252 are left alone
        {"\u00C9", "e", false},
        {"abc", "abcd", false},
        {"a_b", "a-b", false},
        {"\xFF", "\xFF", true},
        {"\xFF", "\xFE", false}, // invalid bytes are compared, not all taken as one character
        {"\xC3", "\xC3\xA9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(equalsNoCase(c.a, c.b), c.equal);
        // Both orders are tried, since folding just one of the two arguments could pass in one
        // direction.
        EXPECT_EQ(equalsNoCase(c.b, c.a), c.equal);
    }
}

TEST(FileNames, WildcardMatchNoCase) {
    // A star stands for any run of characters, even none, and a question mark for exactly one code
    // point. For "*aab" against "aaab" the star first takes nothing, b then meets the third a, and
    // the match succeeds after the star takes one a. "*.*" has no special meaning: the dot must be
    // there.
    const struct {
        std::string pattern;
        std::string name;
        bool match;
    } cases[] = {
        {"", "", true},
        {"", "a", false},
        {"*", "", true},
        {"*", "anything.txt", true},
        {"**x", "x", true},
        {"*.ETL", "oribel.etl", true},
        {"*.etl", "etl", false},
        {"*.etl", "oribel.etl.bak", false},
        {"Resultat.pa?", "RESULTAT.PAR", true},
        {"Resultat.pa?", "Resultat.pa", false},
        {"?", "\u00E9", true}, // one code point, two bytes
        {"??", "\u00E9", false},
        {"r?sultat*", "R\u00C9SULTAT.PAR", true},
        {"\u00C9L\u00C8VE*", "\u00E9l\u00E8ve01", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbYcd", false},
        {"*ab", "aab", true}, // the star has to give back a character
        {"*aab", "aaab", true},
        {"a*", "", false},
        {"*.*", "noext", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern + " / " + c.name);
        EXPECT_EQ(wildcardMatchNoCase(c.pattern, c.name), c.match);
    }
}

class FileNamesDirTest : public test::TempDirectoryTest {
protected:
    // The working directory belongs to the whole process, so it is put back after each test, even
    // one stopped by a failed assertion. Later tests would otherwise resolve relative paths from a
    // temporary folder.
    void TearDown() override { fs::current_path(m_oldCwd); }

private:
    // Initialised when the fixture is built, before the test body can change directory.
    fs::path m_oldCwd = fs::current_path();
};

TEST_F(FileNamesDirTest, FindsEntryWhateverTheCase) {
    writeFile("r\u00E9sultat.par", "x");
    fs::create_directory(dir() / "Impressions");

    EXPECT_EQ(findFileNoCase(dir(), "R\u00C9SULTAT.PAR"), dir() / "r\u00E9sultat.par");
    EXPECT_EQ(findFileNoCase(dir(), "r\u00E9sultat.par"), dir() / "r\u00E9sultat.par");
    // Folders are found as well, unlike with FichierExiste, which answers for files alone.
    EXPECT_EQ(findFileNoCase(dir(), "impressions"), dir() / "Impressions");
    // Case is folded but accents are not removed: e and é remain different letters.
    EXPECT_EQ(findFileNoCase(dir(), "resultat.par"), std::nullopt);
    // An empty name matches nothing, rather than giving back the folder itself.
    EXPECT_EQ(findFileNoCase(dir(), ""), std::nullopt);
    EXPECT_EQ(findFileNoCase(dir() / "missing", "r\u00E9sultat.par"), std::nullopt);
}

TEST_F(FileNamesDirTest, FindsWindows1252LettersBeyondLatin1WhateverTheCase) {
    // A second text export of "\u00FF" is named "\u0178.TXT": it must find and replace the first file.
    writeFile("\u00FF.txt", "x");
    writeFile("c\u0153ur", "x");
    writeFile("\u0160KODA", "x");
    writeFile("\u017Eofka.txt", "x");

    const struct {
        std::string name;
        std::string found;
    } cases[] = {
        {"\u0178.TXT", "\u00FF.txt"},
        {"C\u0152UR", "c\u0153ur"},
        {"\u0161koda", "\u0160KODA"},
        {"\u017DOFKA.TXT", "\u017Eofka.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(findFileNoCase(dir(), c.name), dir() / c.found);
        // The existence check must agree with the lookup; otherwise an export could be announced
        // as new and then land on an existing file.
        EXPECT_TRUE(FichierExiste((dir() / c.name).string()));
    }
}

TEST_F(FileNamesDirTest, PrefersExactSpellingThenSmallestName) {
    // The three names differ only in case, so the test needs a file system that keeps them apart.
    writeFile("data.txt", "lower");
    writeFile("DATA.TXT", "upper");
    writeFile("Data.txt", "mixed");

    EXPECT_EQ(findFileNoCase(dir(), "Data.txt"), dir() / "Data.txt");
    EXPECT_EQ(findFileNoCase(dir(), "data.txt"), dir() / "data.txt");
    // No entry is spelled this way, so the smallest in byte order wins: A (65) comes before a
    // (97), which puts DATA.TXT ahead of Data.txt and data.txt. The choice does not depend on the
    // order in which the folder is read.
    EXPECT_EQ(findFileNoCase(dir(), "dATA.txt"), dir() / "DATA.TXT");
}

TEST_F(FileNamesDirTest, ResolveKeepsGivenSpellingForNewFiles) {
    writeFile("ORIBEL.ETL", "x");
    EXPECT_EQ(resolveNoCase(dir(), "Oribel.etl"), dir() / "ORIBEL.ETL");
    EXPECT_EQ(resolveNoCase(dir(), "Nouveau.Txt"), dir() / "Nouveau.Txt");
    // With no folder to search, the path is still put together as given, so any error appears when
    // the file is opened.
    EXPECT_EQ(resolveNoCase(dir() / "missing", "x.txt"), dir() / "missing" / "x.txt");
}

TEST_F(FileNamesDirTest, FichierExisteMatchesRegularFilesWithWildcards) {
    writeFile("Resultat.par", "x");
    writeFile("ORIBEL.ETL", "x");
    writeFile("\u00C9l\u00E8ve.sos", "x");
    fs::create_directory(dir() / "Dossier.dir");
    fs::create_directory(dir() / "sub");
    writeFile("sub/Notes.txt", "x");
    fs::create_symlink(dir() / "ORIBEL.ETL", dir() / "lien.lnk");
    // Links are judged by their target: this one leads to a folder and does not count, while
    // lien.lnk leads to a file and does.
    fs::create_symlink(dir() / "sub", dir() / "vers-dossier.lnk");

    const std::string d = dir().string() + "/";
    // "resultat.p?" fails because the question mark covers one character and two follow the p.
    // "Dossier.*" fails although an entry matches, since that entry is a folder. A path ending in
    // a slash names no file.
    const struct {
        std::string path;
        bool exists;
    } cases[] = {
        {d + "Resultat.par", true},
        {d + "RESULTAT.PAR", true},
        {d + "Resultat.pa?", true},
        {d + "resultat.p?", false},
        {d + "*.ETL", true},
        {d + "*.etl", true},
        {d + "*", true},
        {d + "\u00C9L\u00C8VE.*", true},
        {d + "Dossier.dir", false}, // directories never count
        {d + "Dossier.*", false},
        {d + "sub", false},
        {d + "sub/notes.TXT", true},
        {d + "lien.LNK", true}, // a link to a file is a file
        {d + "vers-dossier.lnk", false},
        {d + "absent.txt", false},
        {d + "missing/Resultat.par", false},
        {d, false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FichierExiste(c.path), c.exists);
    }
}

TEST_F(FileNamesDirTest, FichierExisteTakesRelativePathsFromCurrentDirectory) {
    writeFile("Oribel.Ini", "x");
    fs::create_directory(dir() / "sub");
    writeFile("sub/Etalon.par", "x");
    // From here on, names without a folder are looked up in the temporary directory.
    fs::current_path(dir());

    EXPECT_TRUE(FichierExiste("ORIBEL.INI"));
    EXPECT_TRUE(FichierExiste("*.ini"));
    EXPECT_TRUE(FichierExiste("sub/ETALON.PAR"));
    EXPECT_TRUE(FichierExiste("./sub/*.par"));
    // Etalon.par exists only inside sub, and the search does not go down into subfolders.
    EXPECT_FALSE(FichierExiste("Etalon.par"));
    EXPECT_FALSE(FichierExiste("sub"));
}

} // namespace
} // namespace oribel

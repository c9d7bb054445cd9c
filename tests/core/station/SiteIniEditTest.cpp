// Setting one key of Site.ini: the station then reads the new value, and every other byte the operator
// wrote stays.
#include "station/SiteIniEdit.h"
#include "station/SiteIdentity.h"
#include "support/TempDirectory.h"

#include <sys/stat.h>

using namespace oribel;
using namespace oribel::test;

TEST(SiteIniEdit, SetsTheKeyAndKeepsEverythingElse) {
    const struct {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"empty file", "", "CodeOperateur=H\n"},
        {"added after the last line", "NomSite=CIO\nImprimante=PDF\n",
         "NomSite=CIO\nImprimante=PDF\nCodeOperateur=H\n"},
        {"last line without its end", "NomSite=CIO", "NomSite=CIO\nCodeOperateur=H\n"},
        {"CR LF kept", "NomSite=CIO\r\nImprimante=\r\n", "NomSite=CIO\r\nImprimante=\r\nCodeOperateur=H\r\n"},
        {"replaced in place", "NomSite=CIO\nCodeOperateur=1234\nImprimante=PDF\n",
         "NomSite=CIO\nCodeOperateur=H\nImprimante=PDF\n"},
        {"key of another case, blanks around it", "NomSite=CIO\r\n  codeoperateur = 1234\r\nImprimante=PDF\r\n",
         "NomSite=CIO\r\nCodeOperateur=H\r\nImprimante=PDF\r\n"},
        {"replaced on a last line without its end", "NomSite=CIO\nCodeOperateur=1234", "NomSite=CIO\nCodeOperateur=H"},
        {"later lines of the key go", "CodeOperateur=1\nNomSite=CIO\nCODEOPERATEUR=2\nCodeOperateur=3",
         "CodeOperateur=H\nNomSite=CIO\n"},
        {"an empty value is still the key", "CodeOperateur=\nNomSite=CIO\n", "CodeOperateur=H\nNomSite=CIO\n"},
        {"other keys that only start like it", "CodeOperateurs=x\nCode=y\n# CodeOperateur=z\n",
         "CodeOperateurs=x\nCode=y\n# CodeOperateur=z\nCodeOperateur=H\n"},
        {"byte-order mark kept",
         "\xEF\xBB\xBF"
         "CodeOperateur=1\nNomSite=Lyc\xC3\xA9"
         "e\n",
         "\xEF\xBB\xBF"
         "CodeOperateur=H\nNomSite=Lyc\xC3\xA9"
         "e\n"},
        {"byte-order mark alone", "\xEF\xBB\xBF",
         "\xEF\xBB\xBF"
         "CodeOperateur=H\n"},
        {"lines without '=' kept", "[Site]\n\nNomSite=CIO\n", "[Site]\n\nNomSite=CIO\nCodeOperateur=H\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string result = withSiteValue(c.text, "CodeOperateur", "H");
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(parseSiteIdentity(result).CodeOperateur, "H");
    }
}

class SiteIniFile : public TempDirectoryTest {};

TEST_F(SiteIniFile, WritesTheFileAndKeepsItsPermissions) {
    const auto site = writeFile("Site.ini", "NomSite=CIO\r\nCodeOperateur=ancien\r\n");
    ASSERT_EQ(::chmod(site.c_str(), 0600), 0);
    ASSERT_TRUE(writeSiteValue(site, "CodeOperateur", "nouveau"));
    EXPECT_EQ(readFile(site), "NomSite=CIO\r\nCodeOperateur=nouveau\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(site.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(entries(), std::vector<std::string>{"Site.ini"});

    // A missing file is created with the one line.
    ASSERT_TRUE(writeSiteValue(dir() / "Autre.ini", "CodeOperateur", "H"));
    EXPECT_EQ(readFile(dir() / "Autre.ini"), "CodeOperateur=H\n");
}

TEST_F(SiteIniFile, LeavesWhatItCannotReadAlone) {
    // A directory in place of the file, and a file beyond the size the station reads.
    std::filesystem::create_directory(dir() / "Site.ini");
    EXPECT_FALSE(writeSiteValue(dir() / "Site.ini", "CodeOperateur", "H"));
    EXPECT_TRUE(std::filesystem::is_directory(dir() / "Site.ini"));
    const std::string large(MaxSettingsFileSize + 1, 'x');
    const auto big = writeFile("Grand.ini", large);
    EXPECT_FALSE(writeSiteValue(big, "CodeOperateur", "H"));
    EXPECT_EQ(readFile(big), large);

    // Text the station would not read: a line added to it would be lost all the same.
    const std::string utf16("\xFF\xFEN\0=\0x\0\r\0\n\0", 12);
    const auto unicode = writeFile("Unicode.ini", utf16);
    EXPECT_FALSE(writeSiteValue(unicode, "CodeOperateur", "H"));
    EXPECT_EQ(readFile(unicode), utf16);
    // A link to a share that is not mounted stays a link, not a local file in its place.
    const auto link = dir() / "Lien.ini";
    std::filesystem::create_symlink(dir() / "partage" / "Site.ini", link);
    EXPECT_FALSE(writeSiteValue(link, "CodeOperateur", "H"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_FALSE(std::filesystem::exists(dir() / "partage"));
}

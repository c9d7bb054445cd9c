// The text report frame: the pupil's file, its heading, the locked single append.
#include "reports/TextReport.h"
#include "reports/ReportSink.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>

namespace oribel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class TextReportTest : public test::TempDirectoryTest {
protected:
    // A report whose heading and body are one line each.
    static TextReport report(const std::string& body, bool headingAlways = false) {
        // The body text is captured by value, so the report stays valid after the string passed in
        // is gone.
        return {[](ReportSink& s) { s.print({"EN-TETE"}); }, [body](ReportSink& s) { s.print({body}); }, headingAlways};
    }

    WriteStatus write(const std::string& name, const TextReport& r) { return writeTextReport(dir(), name, r, 100ms); }
};

TEST_F(TextReportTest, HeadingOnlyInANewFileAndASecondReportAppendedDirectly) {
    EXPECT_EQ(write("Dupont", report("EPP")), WriteStatus::Ok);
    EXPECT_EQ(readFile(dir() / "Dupont.txt"), "EN-TETE\r\nEPP\r\n");

    // The file exists now, so the body alone is appended, with neither a heading nor an empty line
    // between the two reports.
    EXPECT_EQ(write("Dupont", report("EVP")), WriteStatus::Ok);
    EXPECT_EQ(readFile(dir() / "Dupont.txt"), "EN-TETE\r\nEPP\r\nEVP\r\n");
}

TEST_F(TextReportTest, AModuleMayWriteItsHeadingInEveryCase) {
    // The file already holds another module's line, and with headingAlways the heading follows it
    // in the middle of the file.
    writeFile("Dupont.txt", "EVP\r\n");
    EXPECT_EQ(write("Dupont", report("EPP", true)), WriteStatus::Ok);
    EXPECT_EQ(readFile(dir() / "Dupont.txt"), "EVP\r\nEN-TETE\r\nEPP\r\n");
}

TEST_F(TextReportTest, ExistingFileIsMatchedWithoutRegardToCase) {
    writeFile("DUPONT.TXT", "ANCIEN\r\n");
    // The path keeps the spelling found on disk, so the report goes on in DUPONT.TXT and no second
    // Dupont.txt appears beside it.
    EXPECT_EQ(textReportPath(dir(), "Dupont"), dir() / "DUPONT.TXT");
    EXPECT_EQ(write("Dupont", report("EAR")), WriteStatus::Ok);
    EXPECT_EQ(entries(), std::vector<std::string>{"DUPONT.TXT"});
    EXPECT_EQ(readFile(dir() / "DUPONT.TXT"), "ANCIEN\r\nEAR\r\n");
}

TEST_F(TextReportTest, FileIsWindows1252) {
    EXPECT_EQ(write("Élodie", report("Résultats — fin")), WriteStatus::Ok);
    // Only the content is converted, é to the byte E9 and the dash to 97; the file keeps its
    // accented name.
    EXPECT_EQ(readFile(dir() / "Élodie.txt"), "EN-TETE\r\nR\xE9sultats \x97 fin\r\n");
}

TEST_F(TextReportTest, FileLockedByAnotherHolderFailsWithoutWritingAnything) {
    const auto path = writeFile("Dupont.txt", "EPP\r\n");
    const auto held = FileLock::acquire(path, O_RDWR);
    ASSERT_TRUE(held.has_value());
    bool bodyRan = false;
    const TextReport r{{}, [&](ReportSink& s) {
                           bodyRan = true;
                           s.print({"EVP"});
                       }};
    EXPECT_EQ(write("Dupont", r), WriteStatus::Locked);
    // The body runs even when the file stays locked and nothing is written, so a body must not
    // take having run as proof that its text was saved.
    EXPECT_TRUE(bodyRan);
    EXPECT_EQ(readFile(path), "EPP\r\n");
}

TEST_F(TextReportTest, NamesThatAreNoPlainFileNameOrAMissingDirectoryFail) {
    fs::create_directory(dir() / "sub");
    // The reports are written from sub, so that "../Dupont" would land in dir(), where entries()
    // would show it. The backslash is refused like the slash, and the missing directory below is
    // not created.
    for (const char* name : {"", ".", "..", "../Dupont", "sub/Dupont", "sub\\Dupont"})
        EXPECT_EQ(writeTextReport(dir() / "sub", name, report("EPP"), 100ms), WriteStatus::Failed) << name;
    EXPECT_EQ(writeTextReport(dir() / "absent", "Dupont", report("EPP"), 100ms), WriteStatus::Failed);
    EXPECT_EQ(entries(), std::vector<std::string>{"sub"});
    EXPECT_TRUE(fs::is_empty(dir() / "sub"));
}

} // namespace
} // namespace oribel

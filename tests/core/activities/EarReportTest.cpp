// The EAR report: the text file compared whole with expected files for each documentation source, and the
// printed document through the recording printer.
#include "activities/EarReport.h"

#include "storage/TextCodec.h"
#include "support/ItemFiles.h"
#include "support/PrintedLines.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace oribel {
namespace {

using test::readBytes;
using test::writeBytes;
using Strings = std::vector<std::string>;

const std::filesystem::path Expected = std::filesystem::path(ORIBEL_TEST_DATA) / "reports";

std::vector<test::ItemRecord> sixActivites() {
    auto records = test::quatreActivites();
    records.push_back({"Conduire un camion", "15 Transport", "Voir les métiers du transport"});
    records.push_back({"Tenir une comptabilité", "9 Gestion", "Voir les métiers de la gestion"});
    return records;
}

class EarReportTest : public test::StationFixture {
protected:
    EarReportTest() {
        printer.pageHeight = 100000; // pages never fill
        printer.lineSpacing = 1;
        printer.pageWidth = 95; // the rules of 120 em dashes are cut at the edge
        station->site.NomSite = "Centre d'Information et d'Orientation";
        station->site.AdresseSite = "12, rue des Tilleuls";
        station->site.ComplementSite = "75011 Paris";
        station->DatePassation = "09/03/26";
        station->DossierResultats = dirText() + "/";
        station->LargeurImpression = 40;
        test::writeActivityFile(file("Autodoc.txt"), sixActivites());
        test::writeActivityFile(file("kiosque.txt"), test::quatreActivites());
    }

    void passe(const std::string& name, int source, const std::string& reponses) {
        station->passation.NomPrenom = name;
        station->SourceDocumentaire = source;
        station->passation.ReponsesEAR = reponses;
    }

    test::RecordingProgress progress;
};

TEST_F(EarReportTest, TextReportMatchesTheExpectedFile) {
    const struct {
        const char* name;
        int source;
        const char* reponses;
        const char* existing; // the file's content before the report, or none
        const char* expected;
    } cases[] = {
        // Every group, shelves, the separators of groups D and E.
        {"Dupont Léa", 0, " 4 0 3 4 2 1", nullptr, "ear_autodoc_dupont_lea.txt"},
        // No documentation system: advice without references; nothing below 3, so no group C heading.
        {"Martin Hugo", 2, " 3 4 3 3", nullptr, "ear_sans_documentation.txt"},
        // Added to an existing file: no file heading; nothing rated 2, the heading of group C still stands.
        {"Petit Jean", 1, " 1 1 0 1", "Rapport EPP\r\n", "ear_kiosque_ajoute.txt"},
    };
    for (const auto& c : cases) {
        passe(c.name, c.source, c.reponses);
        if (c.existing)
            writeBytes(file(std::string(c.name) + ".txt"), c.existing);
        ASSERT_EQ(RapportEAR.editionTexte(*station), WriteStatus::Ok) << c.expected;
        EXPECT_EQ(readBytes(file(std::string(c.name) + ".txt")), readBytes(Expected / c.expected)) << c.expected;
    }
}

TEST_F(EarReportTest, ReferencesOfTheKiosqueAreItsDomains) {
    passe("Durand Paul", 1, " 4 2 2 2");
    ASSERT_EQ(RapportEAR.editionTexte(*station), WriteStatus::Ok);
    const std::string text = decodeWindows1252(readBytes(file("Durand Paul.txt")));
    EXPECT_NE(text.find(" >>- Soigner des animaux\r\n   Domaine : 12 Animaux, bétail\r\n Conseils : "),
              std::string::npos);
}

TEST_F(EarReportTest, PrintedReportMatchesTheExpectedLines) {
    passe("Dupont Léa", 0, " 4 0 3 4 2 1");
    RapportEAR.imprimer(*station, progress);
    std::istringstream in(readBytes(Expected / "ear_imprime_dupont_lea.txt"));
    Strings expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    EXPECT_EQ(test::printedLines(printer, 1), expected);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].module, "EAR");
    EXPECT_EQ(printer.documents[0].pupilName, "Dupont Léa");
    EXPECT_TRUE(printer.documents[0].ended);
    EXPECT_EQ(progress.calls, (Strings{"show", "hide"}));
    EXPECT_EQ(printer.strayRuns, 0);

    // Without a name the heading says only the date.
    printer.runs.clear();
    printer.documents.clear();
    passe("", 2, " 4 4 4 4");
    RapportEAR.imprimer(*station, progress);
    const Strings lines = test::printedLines(printer, 1);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[3], "     Questionnaire    passé le 09/03/26");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    >>- Soigner des animaux"), 1);
}

TEST_F(EarReportTest, WithoutTheActivityFileTheActivitiesKeepTheirPlaceWithoutTexts) {
    std::filesystem::remove(file("kiosque.txt"));
    passe("Roux Anna", 1, " 2 1");
    ASSERT_EQ(RapportEAR.editionTexte(*station), WriteStatus::Ok);
    const std::string text = decodeWindows1252(readBytes(file("Roux Anna.txt")));
    EXPECT_NE(text.find("intéressantes\r\n" + std::string(70, '-') + "\r\n >>- \r\n --------------------\r\n >>- \r\n"),
              std::string::npos);
}

} // namespace
} // namespace oribel

// The EVP and ELA reports: text files compared whole with expected files, the printed documents through the
// recording printer, the population ranking read from the norms file, and both modules in one visit's file.
#include "values/ElaReport.h"
#include "values/EvpReport.h"

#include "station/Rereading.h"
#include "station/VisitReports.h"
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

// getline removes the "\n" only and keeps empty lines, so a blank line on the page counts in the
// comparison and a "\r" in the expected file would make it fail.
Strings expectedLines(const char* name) {
    std::istringstream in(readBytes(Expected / name));
    Strings lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A norms file holding the girls' lycée values block with these figures, after an EPP title line.
std::string norms(const std::string& figures) {
    // The accents are written as bytes of the DOS code page. The literal is split before the last
    // "e" because a hexadecimal escape takes in every hex digit that follows it.
    return test::crlf({"  Etalonnage", "",
                       "FILSPTVALEUR, 120 filles, \x82l\x8Aves de lyc\x82"
                       "e",
                       figures, ""});
}

class ValuesReportTest : public test::StationFixture {
protected:
    // Fixes whatever would make a report vary from run to run: the site's heading, the date and
    // the page's dimensions. Reports are written to the test's own directory, where file() finds
    // them again.
    ValuesReportTest() {
        printer.pageHeight = 100000; // pages never fill
        printer.lineSpacing = 1;
        printer.pageWidth = 95; // the rules are cut at the edge
        station->site.NomSite = "Centre d'Information et d'Orientation";
        station->site.AdresseSite = "12, rue des Tilleuls";
        station->site.ComplementSite = "75011 Paris";
        station->DatePassation = "09/03/26";
        station->DossierResultats = dirText() + "/";
    }

    // Sets the identity only. Scores stay as they were, so each test sets the ones its report
    // needs.
    void pupil(const std::string& name, Sexe sexe, const std::string& situation) {
        Passation& p = station->passation;
        p.NomPrenom = name;
        p.Sexe = sexe;
        p.Situation = situation;
    }

    // Expects exactly one document and one show/hide pair since the recorders were last empty; a
    // caller that prints several times must clear them in between. The size is asserted before
    // documents[0] is read.
    void expectPrinted(const char* expected) {
        EXPECT_EQ(test::printedLines(printer, 1), expectedLines(expected)) << expected;
        ASSERT_EQ(printer.documents.size(), 1u);
        EXPECT_TRUE(printer.documents[0].ended);
        EXPECT_EQ(printer.strayRuns, 0);
        EXPECT_EQ(progress.calls, (Strings{"show", "hide"}));
    }

    test::RecordingProgress progress;
};

TEST_F(ValuesReportTest, EvpTextReportMatchesTheExpectedFile) {
    const struct {
        const char* name;
        Sexe sexe;
        const char* situation;
        const char* score;
        const char* expected;
    } cases[] = {
        // Always the left box; the population of the norms file ranks the values.
        {"Dupont Léa", Sexe::Fille, "Seconde", " 4 5 4 4 3 3 3 2", "evp_dupont_lea_population.txt"},
        // No block for boys of lycée: the definitions; counts 0 without "=", 7 in first place.
        {"Martin Hugo", Sexe::Garcon, "Seconde", " 7 0 3 3 5 4 6 0", "evp_martin_hugo_definitions.txt"},
    };
    // The lower-case name is deliberate: the other tests write ORIBEL.ETL, and the population must
    // be found under either. Both cases share this file, which has figures for girls only, so the
    // boy's report falls back to the definitions.
    writeBytes(file("oribel.etl"), norms(" 361 , 409 , 415 , 468 , 231 , 372 , 244 , 433 "));
    for (const auto& c : cases) {
        pupil(c.name, c.sexe, c.situation);
        station->passation.ScoreEVP = c.score;
        ASSERT_EQ(RapportEVP.editionTexte(*station), WriteStatus::Ok) << c.expected;
        EXPECT_EQ(readBytes(file(std::string(c.name) + ".txt")), readBytes(Expected / c.expected)) << c.expected;
    }
}

TEST_F(ValuesReportTest, EvpWithoutAPopulationRecordShowsTheDefinitions) {
    // Every cause below must give the same bytes as a report made with no population at all.
    const std::string expected = readBytes(Expected / "evp_martin_hugo_definitions.txt");
    // In the third case the girls' figures follow the empty boys' block: taking the next line of
    // figures found would rank the boy by the wrong population.
    const struct {
        const char* what;
        const char* situation;
        std::string etl;
    } cases[] = {
        {"no norms file", "Seconde", ""},
        {"a situation without a population", "INS", norms(" 361 , 409 , 415 , 468 , 231 , 372 , 244 , 433 ")},
        // A population that counted nobody: its key line alone, then the next block.
        {"a values block without figures", "Seconde",
         test::crlf({"GARSPTVALEUR, 0 garçons", "", "FILSPTVALEUR, 3 filles", " 1 , 2 , 3 , 4 , 5 , 6 , 7 , 8 "})},
        {"the block's key on the last line", "Seconde", "GARSPTVALEUR, 0 garçons"},
    };
    for (const auto& c : cases) {
        // Both files are removed so that a case can neither use the norms of the one before nor be
        // compared with its report.
        std::filesystem::remove(file("ORIBEL.ETL"));
        std::filesystem::remove(file("Martin Hugo.txt"));
        // An empty text stands for no file at all, not for a file of zero bytes.
        if (!c.etl.empty())
            writeBytes(file("ORIBEL.ETL"), c.etl);
        pupil("Martin Hugo", Sexe::Garcon, c.situation);
        station->passation.ScoreEVP = " 7 0 3 3 5 4 6 0";
        ASSERT_EQ(RapportEVP.editionTexte(*station), WriteStatus::Ok) << c.what;
        EXPECT_EQ(readBytes(file("Martin Hugo.txt")), expected) << c.what;
    }
}

// Eight values with one tie give seven lines: 433, 415, 409, 372, 361, 244 and 231.
TEST_F(ValuesReportTest, EvpPrintedRankingStopsAtSevenWhenTwoFiguresTie) {
    // Altruisme has Sécurité's 409: only Sécurité is listed.
    writeBytes(file("ORIBEL.ETL"), norms(" 361 , 409 , 415 , 409 , 231 , 372 , 244 , 433 "));
    pupil("Dupont Léa", Sexe::Fille, "Seconde");
    station->passation.ScoreEVP = " 4 5 4 4 3 3 3 2";
    ImprimeEVP(*station, progress);
    expectPrinted("evp_imprime_dupont_lea_egalite.txt");
    EXPECT_EQ(printer.documents[0].module, "EVP");
    EXPECT_EQ(printer.documents[0].pupilName, "Dupont Léa");
}

TEST_F(ValuesReportTest, EvpPrintedWithoutNameNorNormsEndsWithTheDefinitionsAndARule) {
    // No norms file is written in this test, so the ranking has nothing to read and the
    // definitions take its place.
    pupil("", Sexe::Garcon, "Seconde");
    station->passation.ScoreEVP = " 7 0 3 3 5 4 6 0";
    ImprimeEVP(*station, progress);
    expectPrinted("evp_imprime_sans_nom_definitions.txt");
}

TEST_F(ValuesReportTest, ElaTextAndPrintedReportsMatchTheExpectedFiles) {
    // A null text or printed name skips that form of the report for the case.
    const struct {
        const char* name;
        const char* score;
        const char* text;
        const char* printed;
    } cases[] = {
        {"Petit Jean", " 5 4 4 4 3 3 3 2", "ela_petit_jean.txt", "ela_imprime_petit_jean.txt"},
        // Place 1 at 8, two places never chosen, equal counts in place order.
        {"Bernard Zoé", " 8 0 4 4 6 1 0 5", "ela_bernard_zoe_bureau_huit.txt", nullptr},
        {"", " 8 0 4 4 6 1 0 5", nullptr, "ela_imprime_sans_nom.txt"},
    };
    for (const auto& c : cases) {
        pupil(c.name, Sexe::Garcon, "Segpa");
        station->passation.ScoreELA = c.score;
        if (c.text) {
            ASSERT_EQ(RapportELA.editionTexte(*station), WriteStatus::Ok) << c.text;
            EXPECT_EQ(readBytes(file(std::string(c.name) + ".txt")), readBytes(Expected / c.text)) << c.text;
        }
        if (c.printed) {
            // The recorders add up over the cases, and expectPrinted() accepts one document and
            // one show/hide pair, so they are emptied before each printing.
            printer.documents.clear();
            printer.runs.clear();
            progress.calls.clear();
            ImprimeELA(*station, progress);
            expectPrinted(c.printed);
            EXPECT_EQ(printer.documents[0].module, "ELA");
        }
    }
}

// The EVP report is written with the values' definitions even when ELA came after it in the visit.
TEST_F(ValuesReportTest, AVisitWithEvpThenElaWritesBothReportsInOneFile) {
    // The expected ELA part comes from another pupil's file. That works because the name stands in
    // the file heading, which is cut off below.
    pupil("Martin Hugo", Sexe::Garcon, "Seconde");
    Passation& p = station->passation;
    p.ScoreEVP = " 7 0 3 3 5 4 6 0";
    p.ScoreELA = " 5 4 4 4 3 3 3 2";
    ASSERT_EQ(EditionTexteVisite(*station), 0);
    const std::string evp = readBytes(Expected / "evp_martin_hugo_definitions.txt");
    std::string ela = readBytes(Expected / "ela_petit_jean.txt");
    // The ELA part starts after its file heading: empty, site, address, empty, name, rule.
    std::size_t afterHeading = 0;
    // Each turn moves past one line end, so after six turns the offset is at the start of the
    // seventh line.
    for (int line = 0; line < 6; ++line)
        afterHeading = ela.find("\r\n", afterHeading) + 2;
    // The pupil's file has one heading, written with the EVP; the ELA part follows it directly.
    EXPECT_EQ(readBytes(file("Martin Hugo.txt")), evp + ela.substr(afterHeading));
}

// The station's own passation gets no pupil and no scores here: what the reports show has to come
// from the save file. The same save is then produced twice, as text and on the printer.
TEST_F(ValuesReportTest, AMainSeriesSaveIsReportedFromItsLinesInModuleOrder) {
    Passation saved;
    saved.Sexe = Sexe::Fille;
    saved.Situation = "Seconde";
    saved.ScoreEVP = " 4 5 4 4 3 3 3 2";
    saved.ScoreELA = " 8 0 4 4 6 1 0 5";
    test::writeSave(file("Dupont Léa"), saved, "09/03/26");
    writeBytes(file("ORIBEL.ETL"), norms(" 361 , 409 , 415 , 468 , 231 , 372 , 244 , 433 "));

    station->passation.EditionTexte = true;
    const Sortie sortie = ProduireSorties(*station, progress, "Dupont Léa");
    ASSERT_EQ(sortie.status, SortieStatus::Produite);
    const std::string text = readBytes(sortie.fichierTexte);
    const std::size_t evp = text.find("ORIBEL - EVP");
    const std::size_t ela = text.find("ORIBEL - ELA");
    // Both positions must be checked before they are compared: npos is the largest value, so a
    // missing ELA report would still pass as coming after the EVP.
    ASSERT_NE(evp, std::string::npos);
    ASSERT_NE(ela, std::string::npos);
    EXPECT_LT(evp, ela);
    // The text report holds single-byte Latin accents and the name in capitals. The literal is
    // split after \xC9 because the "A" that follows is also a hex digit.
    EXPECT_NE(text.find("Questionnaire Oribel de DUPONT L\xC9"
                        "A pass\xE9 le 09/03/26"),
              std::string::npos);
    // The fourth figure, 468, is the highest of the eight, which puts Altruisme first.
    EXPECT_NE(text.find("  1  ALTRUISME"), std::string::npos);

    // With EditionTexte off, the same call prints instead. Two documents in all, one per module,
    // also show that the text run above printed nothing.
    station->passation.EditionTexte = false;
    ASSERT_EQ(ProduireSorties(*station, progress, "Dupont Léa").status, SortieStatus::Produite);
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.documents[0].module, "EVP");
    EXPECT_EQ(printer.documents[1].module, "ELA");
    EXPECT_EQ(test::printedLines(printer, 1)[4], "     Questionnaire    de DUPONT LÉA     passé le 09/03/26");
}

TEST_F(ValuesReportTest, WithoutAPrinterNothingIsPrintedAndTheWindowIsHidden) {
    printer.present = false;
    pupil("Dupont Léa", Sexe::Fille, "Seconde");
    station->passation.ScoreEVP = " 4 5 4 4 3 3 3 2";
    station->passation.ScoreELA = " 4 5 4 4 3 3 3 2";
    ImprimeEVP(*station, progress);
    ImprimeELA(*station, progress);
    // One show/hide pair per report: the window is closed again even when there is no printer to
    // print on.
    EXPECT_EQ(progress.calls, (Strings{"show", "hide", "show", "hide"}));
    EXPECT_TRUE(printer.documents.empty());
}

} // namespace
} // namespace oribel

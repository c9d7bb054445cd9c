// The EPP5 report: the text file compared whole with expected files, live and read back from a save, and
// the printed documents through the recording printer.
#include "personality/Epp5Report.h"

#include "personality/Epp5Scoring.h"
#include "station/Rereading.h"
#include "support/PrintedLines.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace oribel {
namespace {

using test::readBytes;
using test::writeBytes;
using Strings = std::vector<std::string>;

const std::filesystem::path Expected = std::filesystem::path(ORIBEL_TEST_DATA) / "reports";

// Every answer given, care highest, office and sales tied below technical.
int mixedAnswer(int q) {
    static const std::map<int, int> answers = {
        {1, 2},  {2, 1},  {3, 2},  {4, 1},  {5, 0},  {6, 1},  {7, 2},  {8, 2},  {9, 1},  {10, 1},
        {11, 0}, {12, 0}, {13, 2}, {14, 0}, {15, 1}, {16, 2}, {17, 0}, {18, 1}, {19, 2}, {20, 0},
        {21, 2}, {22, 0}, {23, 1}, {24, 1}, {25, 3}, {26, 2}, {27, 0}, {28, 4}, {29, 1}, {30, 2},
    };
    return answers.at(q);
}
int topAnswer(int q) {
    return q <= 24 ? 2 : 4;
}
int zeroAnswer(int) {
    return 0;
}

// The expected lines of printed documents: document 1, then "=== document 2" and its lines.
Strings expectedDocuments(const char* name) {
    std::istringstream in(readBytes(Expected / name));
    Strings lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class Epp5ReportTest : public test::StationFixture {
protected:
    Epp5ReportTest() {
        printer.pageHeight = 100000; // pages never fill
        printer.lineSpacing = 1;
        printer.pageWidth = 95; // the rules of 100 em dashes are cut at the edge
        station->site.NomSite = "Centre d'Information et d'Orientation";
        station->site.AdresseSite = "12, rue des Tilleuls";
        station->site.ComplementSite = "75011 Paris";
        station->Interlocuteur = "la conseillère d'orientation";
        station->DatePassation = "09/03/26";
        station->DossierResultats = dirText() + "/";
        station->LargeurImpression = 70;
    }

    // A junior pupil who answered the 30 questions with answer(q), scored as the questionnaire does.
    void passe(const std::string& name, const std::function<int(int)>& answer) {
        Passation& p = station->passation;
        p.NomPrenom = name;
        p.SerieJunior = true;
        p.Situation = "Segpa";
        for (int q = 1; q <= 30; ++q)
            p.ReponsesEPP[static_cast<std::size_t>(q)] = answer(q);
        Epp5Scoring::scorePassation(p);
    }

    void print(bool reponses) {
        station->ImprimerReponses = reponses;
        ImprimeEPP5(*station, progress);
    }

    // The lines of every document printed, documents after the first behind a "=== document N" line.
    Strings printedDocuments() const {
        Strings all;
        for (int d = 1; d <= static_cast<int>(printer.documents.size()); ++d) {
            if (d > 1)
                all.push_back("=== document " + std::to_string(d));
            const Strings lines = test::printedLines(printer, d);
            all.insert(all.end(), lines.begin(), lines.end());
        }
        return all;
    }

    test::RecordingProgress progress;
};

TEST_F(Epp5ReportTest, TextReportMatchesTheExpectedFile) {
    const struct {
        const char* name;
        int (*answer)(int);
        const char* expected;
    } cases[] = {
        // Every answer level; "Travail de bureau" before "Vente" at equal scores; 12 draws 48 "=".
        {"Dupont Léa", mixedAnswer, "epp5_dupont_lea.txt"},
        // Every category at 12, in the order 1, 2, 3, 4, 6, 5; SANS PLUS and NON headed but empty.
        {"Martin Hugo", topAnswer, "epp5_tout_au_maximum.txt"},
        // ScoreEPP5 " 00" six times, no "=" at all, "aucun mot" for every list.
        {"Petit Jean", zeroAnswer, "epp5_tout_a_zero.txt"},
    };
    for (const auto& c : cases) {
        passe(c.name, c.answer);
        ASSERT_EQ(RapportEPP5.editionTexte(*station), WriteStatus::Ok) << c.expected;
        EXPECT_EQ(readBytes(file(std::string(c.name) + ".txt")), readBytes(Expected / c.expected)) << c.expected;
    }
    EXPECT_EQ(station->passation.ScoreEPP5, " 00 00 00 00 00 00");
}

TEST_F(Epp5ReportTest, AReportAddedToAnExistingFileStartsWithItsOwnLines) {
    passe("Dupont Léa", mixedAnswer);
    writeBytes(file("DUPONT LÉA.TXT"), "Rapport EPP\r\n");
    ASSERT_EQ(RapportEPP5.editionTexte(*station), WriteStatus::Ok);
    // The file heading is the first six lines of the expected file: empty, site, address, empty, name, rule.
    std::string whole = readBytes(Expected / "epp5_dupont_lea.txt");
    std::size_t afterHeading = 0;
    for (int line = 0; line < 6; ++line)
        afterHeading = whole.find("\r\n", afterHeading) + 2;
    EXPECT_EQ(readBytes(file("DUPONT LÉA.TXT")), "Rapport EPP\r\n" + whole.substr(afterHeading));
    EXPECT_FALSE(std::filesystem::exists(file("Dupont Léa.txt")));
}

TEST_F(Epp5ReportTest, AJuniorSaveIsReportedFromItsScoreLineWithoutAnswers) {
    Passation saved;
    saved.SerieJunior = true;
    saved.Sexe = Sexe::Fille;
    saved.Situation = "INS";
    saved.ScoreEPP5 = " 10 03 07 07 11 05";
    saved.ComptesReponses = {10, 9, 5, 0, 0};
    test::writeSave(file("Bernard Zoé"), saved, "09/03/26");
    station->passation.ReponsesEPP.fill(2); // an earlier pupil's answers, never a save's

    station->passation.EditionTexte = true;
    const Sortie sortie = ProduireSorties(*station, progress, "Bernard Zoé");
    ASSERT_EQ(sortie.status, SortieStatus::Produite);
    EXPECT_EQ(readBytes(sortie.fichierTexte), readBytes(Expected / "epp5_sauvegarde_sans_reponses.txt"));

    // On the printer: one document, without the answers page that re-reading asks for.
    station->passation.EditionTexte = false;
    ASSERT_EQ(ProduireSorties(*station, progress, "Bernard Zoé").status, SortieStatus::Produite);
    ASSERT_TRUE(station->ImprimerReponses);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].module, "EPP5");
    const Strings lines = test::printedLines(printer, 1);
    EXPECT_EQ(lines[3], "  Questionnaire de BERNARD ZOÉ  passé le 09/03/26");
    EXPECT_EQ(lines.back(), "  Oui vraiment :42 %        Sans plus    :38 %          Pas du tout  :21 %");
    EXPECT_EQ(printer.fonts.size(), 2u) << "the report font, applied again after the first document";
}

TEST_F(Epp5ReportTest, PrintedReportAndItsAnswersPage) {
    const struct {
        const char* name;
        int (*answer)(int);
        const char* expected;
    } cases[] = {
        {"Dupont Léa", mixedAnswer, "epp5_imprime_dupont_lea.txt"},
        // Without a name: neither " de " in the heading nor on the answers page, one empty line less there.
        {"", zeroAnswer, "epp5_imprime_sans_nom_tout_a_zero.txt"},
    };
    for (const auto& c : cases) {
        passe(c.name, c.answer);
        for (const bool reponses : {true, false}) {
            printer.documents.clear();
            printer.runs.clear();
            progress.calls.clear();
            print(reponses);
            Strings expected = expectedDocuments(c.expected);
            if (!reponses)
                expected.erase(std::find(expected.begin(), expected.end(), "=== document 2"), expected.end());
            EXPECT_EQ(printedDocuments(), expected) << c.expected << " reponses " << reponses;
            EXPECT_EQ(progress.calls, (Strings{"show", "hide"}));
            for (const auto& document : printer.documents) {
                EXPECT_EQ(document.module, "EPP5");
                EXPECT_EQ(document.pupilName, c.name);
                EXPECT_TRUE(document.ended);
            }
            EXPECT_EQ(printer.strayRuns, 0);
        }
    }
}

// The station's own Interlocuteur is longer than a printed line: it is wrapped, not cut at the edge.
TEST_F(Epp5ReportTest, ALongInterlocuteurIsWrappedOnPaper) {
    station->Interlocuteur = "la ou le Psychologue de l'Education Nationale (spécialité éducation, "
                             "développement et conseil en orientation scolaire et professionnelle)";
    passe("Dupont Léa", mixedAnswer);
    print(false);
    const Strings lines = test::printedLines(printer, 1);
    const auto first =
        std::find(lines.begin(), lines.end(), "  Il vous faudra certainement rencontrer la ou le Psychologue de ");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*(first + 1), "  l'Education Nationale (spécialité éducation, développement et ");
    EXPECT_EQ(*(first + 2), "  conseil en orientation scolaire et professionnelle)");
    EXPECT_EQ(*(first + 3), "  pour mieux comprendre toute la complexité des résultats.");
}

TEST_F(Epp5ReportTest, WithoutAPrinterNothingIsPrintedAndTheWindowIsHidden) {
    printer.present = false;
    passe("Dupont Léa", mixedAnswer);
    print(true);
    EXPECT_EQ(progress.calls, (Strings{"show", "hide"}));
    EXPECT_TRUE(printer.documents.empty());
}

} // namespace
} // namespace oribel

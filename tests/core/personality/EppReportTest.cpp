// The EPP report: the text file compared whole with expected files, the printed editions through the
// recording printer.
#include "personality/EppReport.h"

#include "personality/EppScoring.h"
#include "reports/PrinterReport.h"
#include "reports/ReportSink.h"
#include "reports/TextReportSink.h"

#include "support/StationFixture.h"

#include "support/EppAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace oribel {
namespace {

using test::answersFor;
using test::readBytes;
using test::writeBytes;

// Root of the expected files. ORIBEL_TEST_DATA is set by the build, so the tests do not depend on
// the working directory.
const std::filesystem::path Expected = std::filesystem::path(ORIBEL_TEST_DATA) / "reports";

// Records the order of the calls, so a test can require that the window is shown first and hidden
// last, once each, however many documents are printed.
class CountingProgress : public PrintProgress {
public:
    std::vector<std::string> calls;
    void show() override { calls.push_back("show"); }
    void hide() override { calls.push_back("hide"); }
};

// Every level among the statements; the word lists give each number of words.
EppAnswers mixedAnswers() {
    // The first function covers the numbers up to 30: statements up to 24, then the six word lists
    // from 25. Statements cycle through the levels 0 to 4, e.g. 1 gives 3, 2 gives 1, 3 gives 4, 5
    // gives 0.
    return answersFor(
        [](int n) {
            // Indexed by n - 25, so the table must keep one entry for each list from 25 to 30;
            // list 30 gets 2 words.
            constexpr int lists[] = {4, 3, 2, 1, 0, 2};
            return n >= 25 ? lists[n - 25] : (n * 3) % 5;
        },
        [](int n) { return (n * 2) % 5; });
}

// No statement answered "Pas du tout".
EppAnswers answersWithoutPasDuTout() {
    // Adding 1 to a remainder of 4 keeps every statement between 1 and 4, so level 0 never occurs.
    // The word lists may still be 0: 25 to 29 give 0 to 4 words and 30 gives 0 again.
    return answersFor([](int n) { return n >= 25 ? (n - 25) % 5 : 1 + n % 4; }, [](int n) { return 1 + (n * 3) % 4; });
}

// Puts all the statements in one section of the report and 4 words in each list.
EppAnswers allFour() {
    return answersFor([](int) { return 4; }, [](int) { return 4; });
}

// Gives every category the same four limits, so a class can be worked out from the score alone.
EppNorms norms(std::string key, std::string title, NormLimits limits) {
    EppNorms result{std::move(key), std::move(title), {}};
    result.limits.fill(limits);
    return result;
}

// The limits end in .5 and the scores are whole, so no score falls on a limit. A score of 6 lies
// between 3.5 and 6.5, class 2; 13 lies between 10.5 and 14.5, class 4.
const EppNorms GirlNorms = norms("FIL43", " 1234 filles de 4ème et 3ème (local)", {3.5, 6.5, 10.5, 14.5});
const EppNorms BoyNorms = norms("GAR43", " 987 garçons de 4ème et 3ème (local)", {8.5, 14.5, 20.5, 22.5});

// Built in a loop because the dash takes several bytes in UTF-8 and the repeating constructor of
// std::string takes a single char.
std::string emDashes(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "\u2014";
    return text;
}

class EppReportTest : public test::StationFixture {
protected:
    EppReportTest() {
        printer.pageHeight = 100000; // pages never fill unless a test says so
        // With one millimetre per line, a vertical position equals a line number; tests about page
        // breaks raise the spacing.
        printer.lineSpacing = 1;
        describeCentre();
    }

    // The centre, the date and the report settings of every test.
    void describeCentre() {
        // Kept apart from the constructor because a derived fixture that replaces the station has
        // to fill the new one again.
        station->site.NomSite = "Centre d'Information et d'Orientation";
        station->site.AdresseSite = "12, rue des Tilleuls";
        station->site.ComplementSite = "75011 Paris";
        station->Interlocuteur = "la conseillère d'orientation";
        station->DatePassation = "09/03/26";
        // The trailing slash is needed so that the folder and a file name can simply be joined.
        station->DossierResultats = dirText() + "/";
        station->LargeurImpression = 70;
        // Below 11 points, so the complete edition includes the reminder unless a test changes the
        // size.
        station->PoliceTaille = 9;
    }

    // Sets the passation and returns its results.
    EppResults passe(const std::string& name, const std::string& sexe, const EppAnswers& answers,
                     const std::optional<EppNorms>& normes) {
        // The name, sex and answers stay on the station, and the report reads them from there. A
        // print must therefore follow the passe call it belongs to, before another one overwrites
        // them.
        station->passation.NomPrenom = name;
        station->passation.Sexe = Sexe::depuisCode(sexe);
        station->passation.ReponsesEPP = answers;
        // Scores the answers passed in; without norms the results carry no comparison.
        return EppScoring::score(answers, normes);
    }

    // The two flags remain set on the station after the call, so each print passes both of them.
    void print(const EppResults& results, bool complete, bool reponses) {
        station->EditionComplete = complete;
        station->ImprimerReponses = reponses;
        ImprimeEPP(*station, progress, results);
    }

    // The printed lines of a document: runs placed at their columns, empty lines where nothing was
    // printed. Pages never fill here, so a line's number is its vertical position.
    std::vector<std::string> document(int number) const {
        // Keyed by line number, which sorts the runs by height whatever their order of printing.
        // Document numbers start at 1, so document(1) matches printer.documents[0].
        std::map<long, std::string> byLine;
        for (const auto& run : printer.runs) {
            if (run.document != number)
                continue;
            std::string& line = byLine[std::lround(run.y / printer.lineSpacing)];
            const auto column = static_cast<std::size_t>(std::lround(run.x / printer.charWidth));
            // Counted in characters, not bytes; otherwise each accented letter would shift the
            // runs to its right.
            const std::size_t length = utf8Length(line);
            // Pads up to the run's column. A run that starts at or before the end of the text is
            // appended directly, without overwriting anything.
            if (column > length)
                line.append(column - length, ' ');
            line += run.text;
        }
        std::vector<std::string> lines(byLine.empty() ? 0 : static_cast<std::size_t>(byLine.rbegin()->first + 1));
        for (const auto& [index, text] : byLine)
            lines[static_cast<std::size_t>(index)] = text;
        return lines;
    }

    // Returns lines.size() when the line is absent; callers must check this before using it as an
    // index.
    static std::size_t find(const std::vector<std::string>& lines, const std::string& line) {
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }

    // Needs the whole line to match, leading and trailing spaces included.
    static bool contains(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    static bool startsAnyLine(const std::vector<std::string>& lines, const std::string& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    }

    // `count` lines from the first one equal to `first`.
    static std::vector<std::string> linesFrom(const std::vector<std::string>& lines, const std::string& first,
                                              std::size_t count) {
        const std::size_t at = find(lines, first);
        // A missing first line yields a single marker entry, so the comparison fails with the
        // searched text in its message instead of reading past the end.
        if (at >= lines.size())
            return {"(missing) " + first};
        // Cut short at the end of the document. Asking for one line more than expected therefore
        // also proves that nothing follows.
        return {lines.begin() + static_cast<long>(at),
                lines.begin() + static_cast<long>(std::min(lines.size(), at + count))};
    }

    // Keeps its calls across several prints in one test; clear it before counting again.
    CountingProgress progress;
};

// ---------------------------------------------------------------------------------------------- text

TEST_F(EppReportTest, TextReportMatchesTheExpectedFile) {
    // Each case pairs a pupil with the expected file holding the whole report, heading included.
    const struct {
        const char* name;
        const char* sexe;
        EppAnswers answers;
        std::optional<EppNorms> normes;
        const char* expected;
    } cases[] = {
        // Every level answered, a comparison with the girls' norms, feminine texts.
        {"Dupont Léa", "F", mixedAnswers(), GirlNorms, "epp_fille_normes.txt"},
        // No norms: no comparison; no "Pas du tout": no such section; masculine texts.
        {"Martin Hugo", "G", answersWithoutPasDuTout(), std::nullopt, "epp_garcon_sans_normes.txt"},
    };
    for (const auto& c : cases) {
        const EppResults results = passe(c.name, c.sexe, c.answers, c.normes);
        // An assertion, because without a written file there is nothing to compare. The file is
        // named after the pupil, in the folder set by describeCentre.
        ASSERT_EQ(EditionTexteEPP(*station, results), WriteStatus::Ok) << c.expected;
        EXPECT_EQ(readBytes(file(std::string(c.name) + ".txt")), readBytes(Expected / c.expected)) << c.expected;
    }
}

TEST_F(EppReportTest, TextReportWithoutANameAllAnswersAtOneLevelAndEqualScores) {
    // 36 statements at "Oui vraiment" give "100 %"; categories 1-6 and 7-12 tie and keep category order.
    const EppResults results = passe("", "G", allFour(), BoyNorms);
    // The report goes to memory instead of a file. The heading must be written before the body, as
    // in the expected bytes.
    TextReportSink sink;
    const TextReport report = eppTextReport(*station, results);
    report.fileHeading(sink);
    report.body(sink);
    EXPECT_EQ(sink.bytes(), readBytes(Expected / "epp_sans_nom_tout_oui_vraiment.txt"));
}

TEST_F(EppReportTest, TextReportWritesItsHeadingIntoAnExistingFileAndIsAlwaysComplete) {
    const EppResults results = passe("Martin Hugo", "G", answersWithoutPasDuTout(), std::nullopt);
    // The existing file differs from the pupil's name in letter case alone. The report must find
    // it and add to it, keeping the earlier content.
    writeBytes(file("MARTIN HUGO.TXT"), "Rapport EVP\r\n");
    // Set to false on purpose: the text edition must turn it back on, and the flag stays true on
    // the station afterwards.
    station->EditionComplete = false;
    ASSERT_EQ(EditionTexteEPP(*station, results), WriteStatus::Ok);
    EXPECT_TRUE(station->EditionComplete);
    // The added part equals the file a first report creates, so the heading is written again even
    // though the file already has content.
    EXPECT_EQ(readBytes(file("MARTIN HUGO.TXT")),
              "Rapport EVP\r\n" + readBytes(Expected / "epp_garcon_sans_normes.txt"));
    // No second file may appear under the pupil's own spelling.
    EXPECT_FALSE(std::filesystem::exists(file("Martin Hugo.txt")));
}

// ------------------------------------------------------------------------------------------- printer

TEST_F(EppReportTest, CompleteEditionPrintsResultsThenTheAnswersOnlyWhenAsked) {
    // One set of results serves both passes, as printing takes them by const reference.
    const EppResults results = passe("Dupont Léa", "F", mixedAnswers(), GirlNorms);
    // Both passes share the printer and the progress window, so the recordings of the first are
    // cleared before the second.
    for (const bool reponses : {true, false}) {
        printer.documents.clear();
        printer.runs.clear();
        progress.calls.clear();
        print(results, true, reponses);

        EXPECT_EQ(progress.calls, (std::vector<std::string>{"show", "hide"}));
        // At one millimetre per line the comparison starts far above 27 cm and opens no document
        // of its own. That leaves the results, plus the answers when asked for.
        ASSERT_EQ(printer.documents.size(), reponses ? 2u : 1u);
        for (const auto& d : printer.documents) {
            EXPECT_EQ(d.module, "EPP");
            EXPECT_EQ(d.pupilName, "Dupont Léa");
            EXPECT_TRUE(d.ended);
        }
        const auto page1 = document(1);
        const std::string rule = "    " + emDashes(120);
        EXPECT_EQ(linesFrom(page1, "", 9),
                  (std::vector<std::string>{"", "    Centre d'Information et d'Orientation",
                                            "    12, rue des Tilleuls 75011 Paris", rule,
                                            "    Questionnaire de DUPONT LÉA   passé le 09/03/26", "",
                                            "    ORIBEL EPP - Résultats de l'Exploration Personnalité Professionnelle",
                                            "    " + emDashes(55),
                                            "    ATTENTION : Vous ne trouverez dans vos résultats que ce que "}));
        EXPECT_TRUE(contains(page1, "    Il vous faudra certainement rencontrer la "));
        EXPECT_TRUE(
            contains(page1, "    Voici quelques explications sur les éléments dominants de votre personnalité :"));
        // Matched by its start, since an explanation follows on the same line.
        EXPECT_TRUE(startsAnyLine(page1, "     CONCRET-MANUEL : "));
        EXPECT_TRUE(contains(page1, "    RAPPEL"));
        EXPECT_EQ(linesFrom(page1, "    Vous êtes comparée à 1234 filles de 4ème et 3ème (local)", 4),
                  (std::vector<std::string>{"    Vous êtes comparée à 1234 filles de 4ème et 3ème (local)", "",
                                            "    Catégorie 5      :",
                                            "                   (10% des réponses se trouvent dans cette catégorie)"}));
        // The answers must stay out of the results document, whether or not they are printed.
        EXPECT_FALSE(startsAnyLine(page1, "   Vous avez répondu"));
        if (!reponses)
            continue;
        // The heading says page 3 although this is the second document: the number is fixed and
        // does not count the documents printed.
        const auto page3 = document(2);
        ASSERT_GE(page3.size(), 6u);
        EXPECT_EQ(page3[0], "");
        EXPECT_EQ(page3[1], "  Oribel - Epp (page 3)   ");
        // The rule continues the line naming the pupil.
        EXPECT_EQ(page3[2], "    Réponses de Dupont Léa le 09/03/26  " + emDashes(120));
        EXPECT_EQ(page3[3], "   Vous avez répondu OUI VRAIMENT aux affirmations suivantes :");
        EXPECT_EQ(page3[4], "   " + std::string(54, '-'));
        // The first statement at level 4 in mixedAnswers is number 3, because 3 * 3 % 5 = 4.
        EXPECT_EQ(page3[5], "  Vous aimez les activités qui offrent des responsabilités.");
        // The last word list is number 30, for which mixedAnswers gives 2 words; nothing is
        // printed after it.
        EXPECT_EQ(page3.back(), "  Bricoleuse - Ingénieuse - Adroite - Concrète     Vous avez choisi 2 mots");
    }
}

TEST_F(EppReportTest, SimplifiedEditionListsQuestionNumbersInOneDocument) {
    const EppResults results = passe("Martin Hugo", "G", answersWithoutPasDuTout(), BoyNorms);
    print(results, false, false);
    ASSERT_EQ(printer.documents.size(), 1u);
    const auto lines = document(1);
    // These parts belong to the complete edition. They are searched by their start, so any ending
    // would be noticed.
    for (const char* absent : {"    ATTENTION", "    Voici quelques explications", "    RAPPEL", "    Catégorie 5"})
        EXPECT_FALSE(startsAnyLine(lines, absent)) << absent;
    const std::string rule = emDashes(120);
    // The shares are out of 36 statements: 10 give 27.8, shown as 28; 7 give 19.4, shown as 19; 9
    // give 25. A level without answers shows two digits, 00.
    EXPECT_EQ(linesFrom(lines, "    Répartition de vos réponses :", 4),
              (std::vector<std::string>{"    Répartition de vos réponses :",
                                        "       Oui vraiment : 28 %  Sans plus : 25 %            Pas vraiment  : 28 %",
                                        "       Oui : 19 %                                       Pas du tout : 00 %",
                                        "    " + rule}));
    EXPECT_EQ(linesFrom(lines, "    Vous êtes comparé à 987 garçons de 4ème et 3ème (local)", 2),
              (std::vector<std::string>{"    Vous êtes comparé à 987 garçons de 4ème et 3ème (local)",
                                        "    " + std::string(120, '=')}));
    // Statements appear by number under their level, e.g. 3 and 7 under OUI VRAIMENT since 1 + 3 %
    // 4 = 4. The PAS DU TOUT section is missing because no statement has level 0. The word counts
    // run 0, 1, 2, 3, 4, 0, with "aucun" for none and the singular for one.
    const std::vector<std::string> answersPart{
        "   Vous avez répondu OUI VRAIMENT aux affirmations suivantes :",
        "    Question(s) N° : 3, 7, 11, 15, 19, 23, 33, 41, 45, 53,",
        "",
        "   Vous avez répondu OUI aux affirmations suivantes :",
        "    Question(s) N° : 2, 6, 10, 14, 18, 22, 38,",
        "",
        "   Vous avez répondu SANS PLUS aux affirmations suivantes :",
        "    Question(s) N° : 1, 5, 9, 13, 17, 21, 31, 35, 51,",
        "",
        "   Vous avez répondu PAS VRAIMENT aux affirmations suivantes :",
        "    Question(s) N° : 4, 8, 12, 16, 20, 24, 36, 44, 48, 52,",
        "",
        "  Imaginatif - Inventif - Artiste - Emotif     Vous avez choisi aucun mot",
        "  Sympathique - Compréhensif - Serviable - Dévoué     Vous avez choisi 1 mot",
        "  Soigneux - Organisé - Méthodique - Ordonné     Vous avez choisi 2 mots",
        "  Réfléchi - Logique - Intellectuel - Vif     Vous avez choisi 3 mots",
        "  Persuasif - Energique - Ambitieux - Optimiste     Vous avez choisi 4 mots",
        "  Bricoleur - Ingénieux - Adroit - Concret     Vous avez choisi aucun mot",
        "  " + rule,
        "  Lisez attentivement les pages de commentaires qui doivent accompagner cette feuille.",
    };
    // One line more than expected is requested, so the test fails if anything is printed after the
    // closing advice.
    EXPECT_EQ(linesFrom(lines, answersPart.front(), answersPart.size() + 1), answersPart);
}

TEST_F(EppReportTest, LongNumberListsWrapAtLargeurImpression) {
    // The first line holds 55 characters without its trailing space. The second stops at 53, as
    // "31," after a space would bring it to 57. The last line of the list has no trailing space.
    station->LargeurImpression = 55;
    const EppResults results = passe("Martin Hugo", "G", allFour(), std::nullopt);
    print(results, false, false);
    const auto lines = document(1);
    const std::vector<std::string> expected{
        "   Vous avez répondu OUI VRAIMENT aux affirmations suivantes :",
        "    Question(s) N° : 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, ",
        "  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, ",
        "  31, 32, 34, 36, 37, 39, 43, 45, 46, 50, 52, 54,",
        "",
        "  Imaginatif - Inventif - Artiste - Emotif     Vous avez choisi 4 mots",
    };
    EXPECT_EQ(linesFrom(lines, expected.front(), expected.size()), expected);
}

TEST_F(EppReportTest, ReminderIsPrintedInTheCompleteEditionBelowElevenPoints) {
    const EppResults results = passe("Dupont Léa", "F", mixedAnswers(), GirlNorms);
    // The sizes 10 and 11 sit on either side of the limit. The last case shows that a small size
    // is not enough in the simplified edition.
    const struct {
        bool complete;
        int size;
        bool reminder;
    } cases[] = {{true, 8, true}, {true, 10, true}, {true, 11, false}, {true, 12, false}, {false, 9, false}};
    for (const auto& c : cases) {
        printer.documents.clear();
        printer.runs.clear();
        station->PoliceTaille = c.size;
        print(results, c.complete, true);
        const auto lines = document(1);
        EXPECT_EQ(contains(lines, "    RAPPEL"), c.reminder) << c.size;
        EXPECT_EQ(startsAnyLine(lines, "         - SE CONNAITRE soi-même"), c.reminder) << c.size;
        // The chosen size must reach the printer from the first run, not merely decide on the
        // reminder.
        EXPECT_EQ(printer.runs.front().font.size, c.size);
    }
    // With the reminder, page 1 ends with it.
    station->PoliceTaille = 9;
    // The loop left runs in document 1; without clearing them the two prints would be mixed into
    // the same lines.
    printer.documents.clear();
    printer.runs.clear();
    print(results, true, false);
    const auto lines = document(1);
    EXPECT_EQ(linesFrom(lines, "    RAPPEL", 7),
              (std::vector<std::string>{"    RAPPEL", "", "    - CONSTRUIRE SON PROJET -", "",
                                        "    Pour construire un projet professionnel il faut : ", "",
                                        "         - SE CONNAITRE soi-même : faire le point sur ses  intérêts, "}));
    // The answers are not printed here, yet the reminder still closes document 1, after the
    // comparison.
    EXPECT_EQ(lines.back(), "    ordre faire les démarches...");
}

TEST_F(EppReportTest, ComparisonStartingBeyond27CentimetresOpensADocumentWithThePageTwoHeading) {
    const std::string named = "    Oribel - Epp (page 2)   09/03/26      Réponses de Dupont Léa";
    // The comparison starts after 108 lines in the complete edition, after 29 in the simplified one.
    const struct {
        const char* name;
        bool complete;
        bool normes;
        double lineSpacing; // millimetres
        std::size_t documents;
        std::string pageTwo; // the line naming page 2, empty when there is no break
    } cases[] = {
        {"Dupont Léa", true, true, 2.6, 3, named}, {"", true, true, 4, 3, "    Oribel - Epp (page 2)   09/03/26"},
        {"Dupont Léa", true, true, 2.5, 2, ""}, // exactly 27 cm
        {"Dupont Léa", false, true, 10, 2, named}, {"Dupont Léa", false, true, 9, 1, ""},
        {"Dupont Léa", true, false, 4, 2, ""}, // no comparison, no break
    };
    for (const auto& c : cases) {
        printer.documents.clear();
        printer.runs.clear();
        // Set before printing and left alone until document(2) is read, as the line numbers are
        // computed from it.
        printer.lineSpacing = c.lineSpacing;
        const EppResults results =
            passe(c.name, "F", mixedAnswers(), c.normes ? std::optional(GirlNorms) : std::nullopt);
        print(results, c.complete, true);
        // With answers requested, the complete edition makes two documents and the simplified one
        // makes one; a break adds one to either.
        ASSERT_EQ(printer.documents.size(), c.documents) << c.name << c.complete << c.lineSpacing;
        // Without a break this is the answers document, or an empty list when a single document
        // was printed; the heading must be absent in both cases.
        const auto page2 = document(2);
        if (c.pageTwo.empty()) {
            EXPECT_FALSE(startsAnyLine(page2, "    Oribel - Epp (page 2)"));
            continue;
        }
        ASSERT_GE(page2.size(), 4u);
        EXPECT_EQ(page2[0], "");
        EXPECT_EQ(page2[1], c.pageTwo);
        EXPECT_EQ(page2[2], "    " + emDashes(120));
        EXPECT_EQ(page2[3], "    A titre comparatif, voici vos résultats classés cette fois par ");
        // The document opened by the break carries the pupil's name too, empty when there is none.
        EXPECT_EQ(printer.documents[1].pupilName, c.name);
    }
}

TEST_F(EppReportTest, NormGridIsPlacedInPixelsFromTheWidestCategoryName) {
    const EppResults results = passe("Dupont Léa", "F", mixedAnswers(), GirlNorms);
    print(results, true, false);
    // Offsets given in pixels are converted with the printer's resolution, 25.4 mm to the inch, so
    // the expected positions hold for any dotsPerInch.
    const double mmPerPixel = 25.4 / printer.dotsPerInch;
    // " Intellectuel sciences" and " Bureau administration": 22 characters of 1 mm.
    const double x = 22 + 500 * mmPerPixel;
    // Five classes share the 50 characters of 1 mm, which makes each column 10 mm wide, the length
    // of one block of stars.
    const double c = 50 / 5.0; // the scale heading is 50 characters
    // Finds the first run with exactly this text. The iterator points into printer.runs, so
    // nothing may be printed while it is in use.
    const auto runAt = [&](const std::string& text) {
        return std::find_if(printer.runs.begin(), printer.runs.end(), [&](const auto& r) { return r.text == text; });
    };
    const auto heading = runAt("  Très faible Faible   Moyen     Fort   Très Fort ");
    ASSERT_NE(heading, printer.runs.end());
    EXPECT_NEAR(heading->x, x, 1e-9);
    const std::vector<std::string> scale{"  --- 1 ---", " --- 2 ---", " --- 3 ---", " --- 4 ---", " --- 5 ---"};
    for (std::size_t j = 0; j < scale.size(); ++j) {
        // The runs are stored in printing order, so the five cells of the scale come directly
        // after the heading.
        const auto run = heading + 1 + static_cast<long>(j);
        EXPECT_EQ(run->text, scale[j]);
        EXPECT_NEAR(run->x, x + static_cast<double>(j) * c, 1e-9);
        EXPECT_DOUBLE_EQ(run->y, (heading + 1)->y);
    }
    // One line per category, class 5 first (girls' limits 3.5, 6.5, 10.5 and 14.5): the name, the score
    // 300 pixels before X, one block per class.
    const struct {
        const char* name;
        const char* score;
        int blocks;
    } rows[] = {
        {"     Artiste spectacle", "16", 5},     {"     Bureau administration", "16", 5},
        {"     Bureau gestion", "15", 5},        {"     Artiste plastique", "13", 4},
        {"     Concret manuel", "08", 3},        {"     Concret technique", "08", 3},
        {"     Intellectuel sciences", "08", 3}, {"     Intellectuel lettres", "08", 3},
        {"     Social soins", "07", 3},          {"     Social aide contact", "07", 3},
        {"     Commandement", "10", 3},          {"     Commerce", "06", 2},
    };
    auto run = heading + 1 + static_cast<long>(scale.size());
    for (const auto& row : rows) {
        ASSERT_EQ(run->text, row.name);
        // The row's height marks its extent: the runs that follow belong to it as long as they
        // have the same y.
        const double y = run->y;
        ++run;
        EXPECT_EQ(run->text, row.score) << row.name;
        EXPECT_NEAR(run->x, x - 300 * mmPerPixel, 1e-9);
        ++run;
        int blocks = 0;
        // Stops at the first run on another line. The scale printed again below the grid ends the
        // last row, so the loop does not reach the end of the runs.
        for (; run->y == y; ++run, ++blocks) {
            EXPECT_EQ(run->text, "  ******* ");
            EXPECT_NEAR(run->x, x + blocks * c, 1e-9);
        }
        EXPECT_EQ(blocks, row.blocks) << row.name;
    }
    // The scale is repeated under the grid at the same X, here without the extra leading space of
    // the upper one.
    EXPECT_EQ(run->text, " --- 1 ---");
    EXPECT_NEAR(run->x, x, 1e-9);

    const auto groups = runAt("    (Répartition en 5 groupes");
    ASSERT_NE(groups, printer.runs.end());
    const std::vector<std::string> shares{"   10%  ", "   20%   ", "   40%   ", "   20%   ", "   10%)  "};
    // The five shares follow their label in printing order, one per class column, and add up to
    // 100%.
    for (std::size_t j = 0; j < shares.size(); ++j) {
        EXPECT_EQ((groups + 1 + static_cast<long>(j))->text, shares[j]);
        EXPECT_NEAR((groups + 1 + static_cast<long>(j))->x, x + static_cast<double>(j) * c, 1e-9);
    }
}

TEST_F(EppReportTest, PrintedComparisonAddressesGirlsAndBoys) {
    // Both cases use the girls' norms, which shows that the agreement follows the pupil's sex
    // while the title comes from the norms.
    const struct {
        const char* sexe;
        const char* line;
    } cases[] = {
        {"F", "    Vous êtes comparée à 1234 filles de 4ème et 3ème (local)"},
        {"G", "    Vous êtes comparé à 1234 filles de 4ème et 3ème (local)"},
    };
    for (const auto& c : cases) {
        printer.documents.clear();
        printer.runs.clear();
        print(passe("Dupont", c.sexe, mixedAnswers(), GirlNorms), true, false);
        EXPECT_TRUE(contains(document(1), c.line)) << c.sexe;
    }
}

TEST_F(EppReportTest, PrintedHeadingsWithoutAName) {
    const EppResults results = passe("", "F", mixedAnswers(), GirlNorms);
    print(results, true, true);
    ASSERT_EQ(printer.documents.size(), 2u);
    EXPECT_EQ(printer.documents[0].pupilName, "");
    EXPECT_EQ(document(1)[4], "    Questionnaire    passé le 09/03/26");
    const auto page3 = document(2);
    // Without a name the line naming the pupil stays empty, so the rule stands on a line of its
    // own instead of continuing it.
    EXPECT_EQ(std::vector<std::string>(page3.begin(), page3.begin() + 4),
              (std::vector<std::string>{"", "  Oribel - Epp (page 3)   ", "", "  " + emDashes(120)}));
}

TEST_F(EppReportTest, PrintedAnswerSectionsEndWithOneEmptyLineAndPasDuToutWithTwo) {
    const struct {
        EppAnswers answers;
        bool pasDuTout;
    } cases[] = {{mixedAnswers(), true}, {answersWithoutPasDuTout(), false}};
    for (const auto& c : cases) {
        printer.documents.clear();
        printer.runs.clear();
        // Without norms there is no comparison and so no break, which keeps the answers in
        // document 2.
        print(passe("Dupont Léa", "F", c.answers, std::nullopt), true, true);
        const auto lines = document(2);
        EXPECT_EQ(contains(lines, "   Vous avez répondu PAS DU TOUT aux affirmations suivantes :"), c.pasDuTout);
        // The word lists mark the end of the answer sections; the first list starts with this word
        // in its feminine form.
        const auto lists = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.rfind("  Imaginative - ", 0) == 0; });
        ASSERT_NE(lists, lines.end());
        const long gap = c.pasDuTout ? 2 : 1;
        // Guarantees that the lines read above the lists, up to gap + 1 of them, exist.
        ASSERT_GT(lists - lines.begin(), gap);
        for (long i = 1; i <= gap; ++i)
            EXPECT_EQ(*(lists - i), "") << c.pasDuTout;
        // The line above the gap must hold text, which makes the number of empty lines exact and
        // not just a minimum.
        EXPECT_NE(*(lists - gap - 1), "") << c.pasDuTout;
        // Every other section follows the empty line that ends the one before.
        for (auto section = lines.begin() + 4; section != lists; ++section) {
            if (section->rfind("   Vous avez répondu ", 0) == 0) {
                EXPECT_EQ(*(section - 1), "") << *section;
                EXPECT_NE(*(section - 2), "") << *section;
            }
        }
    }
}

TEST_F(EppReportTest, WithoutAPrinterNothingIsPrintedAndTheWindowIsHidden) {
    // The station keeps its printer object, which now reports that no printer is there. The
    // progress window must still be closed after being shown.
    printer.present = false;
    print(passe("Dupont Léa", "F", mixedAnswers(), GirlNorms), true, true);
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_TRUE(printer.documents.empty());
}

// ------------------------------------------------------------------------------- recorded printer calls

// The recording printer that also logs, in order, each call that puts something on paper: fonts,
// documents, pages and every printed run with its position in millimetres.
class LoggingPrinter : public test::FakePrinter {
public:
    // One line of text per call, in calling order, so a whole edition can be compared with a file.
    // Each override logs first, then passes the call on, and the usual recording keeps working.
    std::string log;

    void setFont(const PrinterFont& font) override {
        log += "police " + font.name + " " + std::to_string(font.size) + (font.bold ? " gras" : "") +
               (font.italic ? " italique" : "") + "\n";
        FakePrinter::setFont(font);
    }
    void beginDocument(const std::string& module, const std::string& pupilName) override {
        log += "document " + module + " [" + pupilName + "]\n";
        FakePrinter::beginDocument(module, pupilName);
    }
    void printText(double x, double y, const std::string& text) override {
        char position[64];
        // Three decimals hide differences in the last bits of a computed position while still
        // showing a shift of a thousandth of a millimetre.
        std::snprintf(position, sizeof position, "%.3f %.3f", x, y);
        log += std::string("texte ") + position + " [" + text + "]\n";
        FakePrinter::printText(x, y, text);
    }
    void newPage() override {
        log += "page\n";
        FakePrinter::newPage();
    }
    void endDocument() override {
        log += "fin\n";
        FakePrinter::endDocument();
    }
};

// Runs the same editions on a printer with a real page size, so page changes and cut lines enter
// the record as well.
class EppPrintedCallsTest : public EppReportTest {
protected:
    EppPrintedCallsTest() {
        // Low enough for pages to fill, unlike in the base fixture, and a little beyond the 270 mm
        // at which the comparison opens a new document.
        logging.pageHeight = 277;
        logging.pageWidth = 180; // 120 columns: the long rules are cut at the edge
        logging.charWidth = 1.5;
        // The base fixture's station prints to the plain recording printer, so it is replaced by
        // one built on the logging printer. The new station starts without the centre and the
        // settings, hence the second describeCentre.
        station = std::make_unique<Station>(dir.path(), clock, dialogs, logging, modulesStation());
        describeCentre();
    }
    // Members of this class are destroyed before those of the base. The station lives in the base
    // and would outlive the printer it was given, so it is released first.
    ~EppPrintedCallsTest() override { station.reset(); }

    // Separate from the base's printer, which document reads; that helper sees nothing of what is
    // printed here.
    LoggingPrinter logging;
};

TEST_F(EppPrintedCallsTest, EveryEditionMakesExactlyTheRecordedPrinterCalls) {
    // At a spacing of 2.52 the comparison would start after 108 lines, at about 272 mm: past the
    // 270 mm limit but still on the 277 mm page. Two simplified cases share one expected file,
    // since their output must be identical.
    const struct {
        const char* name;
        const char* sexe;
        EppAnswers answers;
        std::optional<EppNorms> normes;
        bool complete;
        bool reponses;
        int fontSize;
        double lineSpacing; // millimetres
        const char* expected;
    } cases[] = {
        // Pages fill and carry on within the documents.
        {"Dupont Léa", "F", mixedAnswers(), GirlNorms, true, true, 9, 4, "epp_imprime_complet_reponses_normes.txt"},
        {"Dupont Léa", "F", mixedAnswers(), std::nullopt, true, true, 9, 4, "epp_imprime_complet_reponses.txt"},
        // The comparison would start beyond 27 cm: it opens a document with the page-2 heading.
        {"Dupont Léa", "F", mixedAnswers(), GirlNorms, true, false, 9, 2.52, "epp_imprime_complet_normes.txt"},
        {"Dupont Léa", "F", mixedAnswers(), std::nullopt, true, false, 9, 4, "epp_imprime_complet.txt"},
        // No name, a boy, every answer at one level, no reminder at 11 points.
        {"", "G", allFour(), BoyNorms, true, true, 11, 4, "epp_imprime_complet_sans_nom_onze_points.txt"},
        // The simplified edition always lists the answers, ImprimerReponses or not.
        {"Martin Hugo", "G", answersWithoutPasDuTout(), BoyNorms, false, false, 9, 4, "epp_imprime_simplifie_normes.txt"},
        {"Martin Hugo", "G", answersWithoutPasDuTout(), BoyNorms, false, true, 9, 4, "epp_imprime_simplifie_normes.txt"},
        {"Martin Hugo", "G", answersWithoutPasDuTout(), std::nullopt, false, true, 9, 4, "epp_imprime_simplifie.txt"},
    };
    for (const auto& c : cases) {
        // Each expected file describes one edition, so the log starts empty for every case.
        logging.log.clear();
        logging.lineSpacing = c.lineSpacing;
        station->PoliceTaille = c.fontSize;
        print(passe(c.name, c.sexe, c.answers, c.normes), c.complete, c.reponses);
        // The whole log is compared, so any added, missing, moved or reordered call fails the
        // case.
        EXPECT_EQ(logging.log, readBytes(Expected / c.expected)) << c.expected << " with reponses " << c.reponses;
    }
}

} // namespace
} // namespace oribel

// The printer channel of the line model and the printer report frame, over the recording printer.
#include "reports/PrinterReport.h"
#include "reports/PdfFileName.h"
#include "reports/ReportFormat.h"

#include "support/FakePrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace oribel {
namespace {

using test::FakePrinter;
using test::PrintedRun;

// The progress window's calls, in order.
class RecordingProgress : public PrintProgress {
public:
    std::vector<std::string> calls;
    void show() override { calls.push_back("show"); }
    void hide() override { calls.push_back("hide"); }
};

class PrinterChannelTest : public ::testing::Test {
protected:
    // The values go by position: font name, size and bold first, then the line width of 60, the
    // module and the pupil's name, which the tests find again on the printed document.
    PrinterReportSettings settings{PrinterFont{"Arial", 10, true, false}, 60, "EPP", "Dupont"};
    FakePrinter printer;
};

std::string dashes(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "\u2014";
    return text;
}

TEST_F(PrinterChannelTest, ColumnsAreAverageCharacterWidths) {
    // At two units per character column n starts at (n - 1) * 2: Tab{10} gives 18, and the zone
    // after "c" goes to column 15, which gives 28. The number starts at 30, where "d" ends, and
    // carries a blank on each side.
    printer.charWidth = 2.0;
    {
        PrinterReportSink sink(printer, settings);
        sink.print({"ab", Tab{10}, "c", Zone{}, "d", Number{7}});
        // "abcdef" ends at 12, already past column 3 at 4, so the tab goes to the next line: "x"
        // lands at y 8, not 4.
        sink.print({"abcdef", Tab{3}, "x"});
    }
    // The loop below indexes the table by the number of recorded runs, so this must stop the test
    // before a seventh run reads past the table's end.
    ASSERT_EQ(printer.runs.size(), 6u);
    const struct {
        const char* text;
        double x;
        double y;
    } expected[] = {{"ab", 0, 0}, {"c", 18, 0}, {"d", 28, 0}, {" 7 ", 30, 0}, {"abcdef", 0, 4}, {"x", 4, 8}};
    for (std::size_t i = 0; i < printer.runs.size(); ++i) {
        EXPECT_EQ(printer.runs[i].text, expected[i].text);
        EXPECT_DOUBLE_EQ(printer.runs[i].x, expected[i].x) << expected[i].text;
        EXPECT_DOUBLE_EQ(printer.runs[i].y, expected[i].y) << expected[i].text;
    }
}

TEST_F(PrinterChannelTest, TextPastTheRightEdgeIsCut) {
    printer.pageWidth = 10;
    {
        PrinterReportSink sink(printer, settings);
        sink.print({"0123456789ABCDEF"});
        // Tab{8} starts at 7 on a page 10 wide, so three characters of "défgh" remain, counted as
        // characters although é takes two bytes. Nothing is left for "gone", which gives no run,
        // like "k" after a text that fills the width.
        sink.print({"abc", Tab{8}, "défgh", "gone"});
        // The rule keeps its full length as a string and is cut only when printed: after four
        // blanks, 6 of its 120 dashes fit.
        sink.print({"    " + sink.rule(PrinterRuleLong)});
        sink.print({"abcdefghij", "k"});
    }
    EXPECT_EQ(printer.texts(),
              (std::vector<std::string>{"0123456789", "abc", "déf", "    " + dashes(6), "abcdefghij"}));
}

TEST_F(PrinterChannelTest, ALineThatWouldPassTheBottomStartsANewPage) {
    // A line is 4 high, and its end decides the page, not its start. At height 10 the third line
    // would cover 8 to 12 and moves to y 0 of page 2; at height 12 it just fits, and the fourth
    // line moves instead.
    const struct {
        double pageHeight;
        std::vector<int> pages;
        std::vector<double> ys;
    } cases[] = {
        {10, {1, 1, 2, 2}, {0, 4, 0, 4}}, // the third line would end at 12
        {12, {1, 1, 1, 2}, {0, 4, 8, 0}}, // the third line ends exactly at the bottom
    };
    for (const auto& c : cases) {
        FakePrinter fake;
        fake.pageHeight = c.pageHeight;
        {
            PrinterReportSink sink(fake, settings);
            for (const char* line : {"a", "b", "c", "d"})
                sink.print({line});
        }
        ASSERT_EQ(fake.runs.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(fake.runs[i].page, c.pages[i]) << c.pageHeight << " line " << i;
            EXPECT_DOUBLE_EQ(fake.runs[i].y, c.ys[i]) << c.pageHeight << " line " << i;
        }
    }
}

TEST_F(PrinterChannelTest, EmptyLinesAdvanceAndVerticalPositionIsInCentimetres) {
    PrinterReportSink sink(printer, settings);
    // The empty line takes y to 4, the two statements of the questionnaire share that line, and
    // the blanks take y from 8 to 12. Neither the empty line nor the blanks give a run. Twelve
    // millimetres are the 1.2 cm below.
    sink.print();
    sink.print({"Questionnaire "}, LineEnd::Open);
    sink.print({"de DUPONT"});
    sink.print({"  "});
    EXPECT_DOUBLE_EQ(sink.verticalCentimetres(), 1.2);
    sink.print({"x"});
    EXPECT_EQ(printer.texts(), (std::vector<std::string>{"Questionnaire ", "de DUPONT", "x"}));
    // "Questionnaire " has 14 characters, so the next statement continues at x 14 on the line left
    // open.
    EXPECT_DOUBLE_EQ(printer.runs[1].x, 14);
    EXPECT_DOUBLE_EQ(printer.runs[1].y, 4);
    EXPECT_DOUBLE_EQ(printer.runs[2].y, 12);
}

TEST_F(PrinterChannelTest, PixelPositionsUseThePrinterResolution) {
    // Page positions are in millimetres, so a pixel is 25.4 / 600: pixel 600 is one inch, 25.4,
    // and pixel 1200 is 50.8. The text width goes the other way, from 3 mm to about 70.9 pixels.
    printer.dotsPerInch = 600;
    PrinterReportSink sink(printer, settings);
    EXPECT_DOUBLE_EQ(sink.textWidthPixels("abc"), 3.0 / 25.4 * 600);
    sink.print({"    x", AtPixels{600}, "  --- 1 ---", AtPixels{1200}, " --- 2 ---"});
    ASSERT_EQ(printer.runs.size(), 3u);
    EXPECT_DOUBLE_EQ(printer.runs[1].x, 25.4);
    EXPECT_DOUBLE_EQ(printer.runs[2].x, 50.8);
}

TEST_F(PrinterChannelTest, EndingADocumentStartsTheNextOutputInANewOne) {
    {
        PrinterReportSink sink(printer, settings);
        sink.print({"page 1"});
        sink.print({"suite"});
        // No call is needed to begin the second document: the output that follows does so, at y 0
        // and with the same module and name. Its end comes from the sink's destruction, as
        // endDocument is called only once.
        sink.endDocument();
        sink.applyFont();
        sink.print({"page 3"});
    }
    ASSERT_EQ(printer.documents.size(), 2u);
    for (const auto& document : printer.documents) {
        EXPECT_EQ(document.module, "EPP");
        EXPECT_EQ(document.pupilName, "Dupont");
        EXPECT_TRUE(document.ended);
    }
    ASSERT_EQ(printer.runs.size(), 3u);
    EXPECT_EQ(printer.runs[2].document, 2);
    EXPECT_DOUBLE_EQ(printer.runs[2].y, 0);
    EXPECT_EQ(printer.strayRuns, 0);
}

TEST_F(PrinterChannelTest, PrinterRulesKeepTheirLengthAndParagraphsUseLargeurImpression) {
    PrinterReportSink sink(printer, settings);
    // The rules have fixed lengths and do not follow the width of 60 from the settings, which
    // lineWidth returns.
    EXPECT_EQ(sink.rule(PrinterRuleLong), dashes(120));
    EXPECT_EQ(sink.rule(PrinterRuleShort), dashes(100));
    EXPECT_EQ(sink.lineWidth(), 60);
}

TEST_F(PrinterChannelTest, ImprimeParagrapheAppliesTheReportFont) {
    PrinterReportSink sink(printer, settings);
    // The printer's font is changed after the sink was built, so the run comes out in Arial only
    // if the paragraph sets the report font again before printing.
    printer.setFont(PrinterFont{"Courier", 12});
    ImprimeParagraphe(sink, "abc def", 60);
    ASSERT_EQ(printer.runs.size(), 1u);
    EXPECT_EQ(printer.runs[0].font.name, "Arial");
    EXPECT_EQ(printer.runs[0].font.size, 10);
    EXPECT_TRUE(printer.runs[0].font.bold);
}

TEST(PrinterReport, FrameShowsAppliesFontPrintsEndsAndHides) {
    FakePrinter printer;
    RecordingProgress progress;
    const PrinterReportSettings settings{PrinterFont{"Times New Roman", 11}, 60, "EVP", ""};
    printReport(printer, progress, settings, [&](ReportSink& s) {
        EXPECT_EQ(progress.calls, std::vector<std::string>{"show"});
        s.print({"ORIBEL - EVP"});
    });
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"show", "hide"}));
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_TRUE(printer.documents[0].ended);
    EXPECT_EQ(printer.documents[0].module, "EVP");
    ASSERT_EQ(printer.runs.size(), 1u);
    EXPECT_EQ(printer.runs[0].font.name, "Times New Roman");
}

TEST(PrinterReport, WithoutAPrinterTheWindowIsShownAndHiddenAndNothingPrinted) {
    FakePrinter printer;
    printer.present = false;
    RecordingProgress progress;
    bool ran = false;
    // The body only sets a flag, because it must not be called at all when no printer is present.
    printReport(printer, progress, {}, [&](ReportSink&) { ran = true; });
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(printer.runs.empty());
}

TEST(PrinterReport, WindowIsHiddenAndDocumentEndedWhenTheReportThrows) {
    FakePrinter printer;
    RecordingProgress progress;
    // The exception reaches the caller, but the window is hidden and the document begun by "avant"
    // is ended first, so neither step may depend on the body returning normally.
    EXPECT_THROW(printReport(printer, progress, {},
                             [](ReportSink& s) {
                                 s.print({"avant"});
                                 throw std::runtime_error("panne");
                             }),
                 std::runtime_error);
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"show", "hide"}));
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_TRUE(printer.documents[0].ended);
}

TEST(PrinterReport, AReportThatPrintsNothingLeavesNoDocument) {
    FakePrinter printer;
    RecordingProgress progress;
    // Only text that shows begins a document. The empty line and the blanks move the position
    // without a run, so no blank page is sent.
    printReport(printer, progress, {}, [](ReportSink& s) {
        s.print();
        s.print({"   "});
    });
    EXPECT_TRUE(printer.documents.empty());
}

TEST(PrinterDocumentName, ModuleAndPupilNameStayInsideTheDirectory) {
    // Separators, signs such as : or * and the line feed become underscores, and blanks and dots
    // are dropped at both ends. "../../etc/passwd" is left as "_.._etc_passwd", and the separator
    // after EAR makes the double underscore. When nothing is left of the name, as with "..", its
    // separator goes too.
    const struct {
        const char* module;
        const char* pupil;
        const char* expected;
    } cases[] = {
        {"EPP", "Dupont Jean", "2026-12-15_10-30-00-01_EPP_Dupont Jean.pdf"},
        {"EPP5", "", "2026-12-15_10-30-00-01_EPP5.pdf"},
        {"EAR", "../../etc/passwd", "2026-12-15_10-30-00-01_EAR__.._etc_passwd.pdf"},
        {"EVP", "a\\b:c*d?e\"f<g>h|i\nj", "2026-12-15_10-30-00-01_EVP_a_b_c_d_e_f_g_h_i_j.pdf"},
        {"ELA", " ..Zoé.. ", "2026-12-15_10-30-00-01_ELA_Zoé.pdf"},
        {"ELA", "..", "2026-12-15_10-30-00-01_ELA.pdf"},
    };
    for (const auto& c : cases) {
        const std::string name = pdfFileName("2026-12-15_10-30-00", 1, c.module, c.pupil);
        EXPECT_EQ(name, c.expected) << c.pupil;
        // A name with a directory part would differ from its own filename().
        EXPECT_EQ(std::filesystem::path(name).filename().string(), name);
    }
    EXPECT_EQ(pdfFileName("s", 1, "EPP", std::string(200, 'x')), "s-01_EPP_" + std::string(60, 'x') + ".pdf");
}

// The documents of one report, begun within one second or in the seconds after, sort in the order they
// were printed, whatever their modules.
TEST(PrinterDocumentName, NamesSortInTheOrderOfPrinting) {
    // The number stands before the module and has two digits, so plain string order is printing
    // order: 09 sorts before 10 where 9 would sort after it, and EAR as ninth stays behind EPP as
    // second.
    const std::vector<std::string> printed = {
        pdfFileName("2026-12-15_10-30-59", 1, "EPP", "Léa"),  pdfFileName("2026-12-15_10-30-59", 2, "EPP", "Léa"),
        pdfFileName("2026-12-15_10-30-59", 9, "EAR", "Léa"),  pdfFileName("2026-12-15_10-30-59", 10, "EVP", "Léa"),
        pdfFileName("2026-12-15_10-30-59", 99, "ELA", "Léa"), pdfFileName("2026-12-15_10-31-00", 1, "EAR5", "Léa"),
    };
    std::vector<std::string> sorted = printed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, printed);
    EXPECT_EQ(printed[3], "2026-12-15_10-30-59-10_EVP_Léa.pdf");
}

} // namespace
} // namespace oribel

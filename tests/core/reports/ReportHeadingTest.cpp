// The report heading: site lines, separation and the questionnaire line, laid out as each report asks.
#include "reports/ReportHeading.h"

#include "reports/PrinterReportSink.h"
#include "reports/TextReportSink.h"

#include "support/StationFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oribel {
namespace {

std::string dashes(int n) {
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "\u2014";
    return text;
}

// Ends each line with CRLF, the last one included, as the text channel does.
std::string lines(const std::vector<std::string>& texts) {
    std::string text;
    for (const auto& line : texts)
        text += line + "\r\n";
    return text;
}

// A rule after the site lines, the name in capitals and only when given.
const ReportHeading RuleAndCapitals{.emptyLinesBefore = 1,
                                    .siteIndent = "    ",
                                    .ruleDashes = 120,
                                    .emptyLinesBetween = 0,
                                    .questionnaire = "    Questionnaire ",
                                    .beforeName = "de ",
                                    .nameAlways = false,
                                    .nameInCapitals = true,
                                    .beforeDate = "   passé le "};

// The name as stored, and written even when empty.
const ReportHeading NameAlways{.emptyLinesBefore = 1,
                               .siteIndent = "",
                               .ruleDashes = 0,
                               .emptyLinesBetween = 1,
                               .questionnaire = "Questionnaire Oribel ",
                               .beforeName = "de ",
                               .nameAlways = true,
                               .nameInCapitals = false,
                               .beforeDate = "  passé le "};

// Empty lines around the site lines and no rule.
const ReportHeading EmptyLines{.emptyLinesBefore = 2,
                               .siteIndent = "  ",
                               .ruleDashes = 0,
                               .emptyLinesBetween = 2,
                               .questionnaire = "  Questionnaire métiers ",
                               .beforeName = " de ",
                               .nameAlways = false,
                               .nameInCapitals = false,
                               .beforeDate = "  passé le "};

class ReportHeadingTest : public test::StationFixture {
protected:
    // The address and its complement are two fields that the heading joins with a blank into one
    // line. NomPrenom is left to each test, because it decides what the questionnaire line looks
    // like.
    ReportHeadingTest() {
        station->site.NomSite = "CIO Bastille";
        station->site.AdresseSite = "12, rue des Tilleuls";
        station->site.ComplementSite = "75011 Paris";
        station->DatePassation = "09/03/26";
    }
};

TEST_F(ReportHeadingTest, TextChannelLaysOutEachLayoutWithAndWithoutAName) {
    // Each layout is tried with and without a name, since an empty name drops beforeName as well
    // unless nameAlways is set. RuleAndCapitals then puts "   passé le " right after
    // "Questionnaire ", which makes four blanks in a row, while NameAlways keeps "de " and makes
    // three.
    const struct {
        const char* layoutName;
        // A reference is enough, because the layouts are constants of the namespace and outlive
        // this table.
        const ReportHeading& layout;
        const char* nomPrenom;
        std::string expected;
    } cases[] = {
        {"rule and capitals",
         RuleAndCapitals,
         "Dupont Léa",
         lines({"", "    CIO Bastille", "    12, rue des Tilleuls 75011 Paris", "    " + dashes(75),
                "    Questionnaire de DUPONT LÉA   passé le 09/03/26"})},
        {"rule and capitals", RuleAndCapitals, "",
         lines({"", "    CIO Bastille", "    12, rue des Tilleuls 75011 Paris", "    " + dashes(75),
                "    Questionnaire    passé le 09/03/26"})},
        {"name always",
         NameAlways,
         "Dupont Léa",
         lines({"", "CIO Bastille", "12, rue des Tilleuls 75011 Paris", "",
                "Questionnaire Oribel de Dupont Léa  passé le 09/03/26"})},
        {"name always", NameAlways, "",
         lines({"", "CIO Bastille", "12, rue des Tilleuls 75011 Paris", "",
                "Questionnaire Oribel de   passé le 09/03/26"})},
        {"empty lines",
         EmptyLines,
         "Dupont Léa",
         lines({"", "", "  CIO Bastille", "  12, rue des Tilleuls 75011 Paris", "", "",
                "  Questionnaire métiers  de Dupont Léa  passé le 09/03/26"})},
        {"empty lines", EmptyLines, "",
         lines({"", "", "  CIO Bastille", "  12, rue des Tilleuls 75011 Paris", "", "",
                "  Questionnaire métiers   passé le 09/03/26"})},
    };
    for (const auto& c : cases) {
        station->passation.NomPrenom = c.nomPrenom;
        // Each case needs a fresh sink, since text() returns all that was written to it.
        // RuleAndCapitals asks for 120 dashes, yet 75 are expected, the fixed length of the text
        // channel. A ruleDashes of 0 writes no rule line at all, not an empty one.
        TextReportSink sink;
        printReportHeading(sink, *station, c.layout);
        EXPECT_EQ(sink.text(), c.expected) << c.layoutName << " [" << c.nomPrenom << "]";
    }
}

TEST_F(ReportHeadingTest, OnThePrinterEachPartOfTheQuestionnaireLineIsARunOfItsOwn) {
    station->passation.NomPrenom = "Dupont Léa";
    {
        // The width of 70 has no effect on the heading: its rule comes out with the 120 dashes of
        // the layout, because the printer channel keeps the length asked for.
        PrinterReportSink sink(printer, PrinterReportSettings{PrinterFont{}, 70, "EPP", "Dupont Léa"});
        printReportHeading(sink, *station, RuleAndCapitals);
        // A line printed after the heading shows that the heading closes its own last line:
        // "suite" lands at x 0 and y 20, not behind the date.
        sink.print({"suite"});
    }
    // At one unit per character and 4 per line, the empty line in front puts the site name at y 4.
    // "    Questionnaire " has 18 characters, so the name part starts at 18, and its 13 characters
    // put the date at 31. The É must count as one character, or the date would start at 32.
    const struct {
        std::string text;
        double x;
        double y;
    } expected[] = {
        {"    CIO Bastille", 0, 4},
        {"    12, rue des Tilleuls 75011 Paris", 0, 8},
        {"    " + dashes(120), 0, 12},
        {"    Questionnaire ", 0, 16},
        {"de DUPONT LÉA", 18, 16},
        {"   passé le 09/03/26", 31, 16},
        {"suite", 0, 20},
    };
    // The loop below runs over the table and indexes the recorded runs, so a missing run must stop
    // the test here.
    ASSERT_EQ(printer.runs.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(printer.runs[i].text, expected[i].text) << i;
        EXPECT_DOUBLE_EQ(printer.runs[i].x, expected[i].x) << expected[i].text;
        EXPECT_DOUBLE_EQ(printer.runs[i].y, expected[i].y) << expected[i].text;
    }
}

} // namespace
} // namespace oribel

// The line model on the text channel, where a column is one character.
#include "reports/TextReportSink.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace oribel {
namespace {

using Statement = std::pair<std::vector<ReportItem>, LineEnd>;

// n must not be negative: the cast would turn it into a huge length.
std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(ReportLineModel, WritesItemsTabsAndZonesInCharacterColumns) {
    // Columns count from 1 and zones start every 14 columns, at 1, 15 and 29. The label "
    // Oui vraiment : " and "100 %" fill 27 columns, so the zone writes one blank to reach 29; with
    // "03 %" they fill 26 and it writes two. A zone at column 15 moves on to 29, whereas Tab{5} at
    // column 5 stays.
    const struct {
        const char* name;
        std::vector<Statement> statements;
        std::string expected;
    } cases[] = {
        {"number item has a blank on each side", {{{"a", Number{12}, "b"}, LineEnd::Close}}, "a 12 b\r\n"},
        {"negative number takes the sign's place", {{{Number{-3}, "x"}, LineEnd::Close}}, "-3 x\r\n"},
        {"tab fills with blanks", {{{"ab", Tab{5}, "c"}, LineEnd::Close}}, "ab  c\r\n"},
        {"tab to the current column stays", {{{"abcd", Tab{5}, "e"}, LineEnd::Close}}, "abcde\r\n"},
        {"tab past the column goes to the next line", {{{"abcdef", Tab{3}, "x"}, LineEnd::Close}}, "abcdef\r\n  x\r\n"},
        {"accented letters take one column", {{{"é", Tab{3}, "x"}, LineEnd::Close}}, "é x\r\n"},
        {"zone from column 1 goes to 15", {{{Zone{}, "x"}, LineEnd::Close}}, blanks(14) + "x\r\n"},
        {"zone at a zone start goes to the next one",
         {{{"12345678901234", Zone{}, "x"}, LineEnd::Close}},
         "12345678901234" + blanks(14) + "x\r\n"},
        {"zone after a five-character percent lands on column 29",
         {{{"       Oui vraiment : ", "100 %", Zone{}, "Sans plus : "}, LineEnd::Close}},
         "       Oui vraiment : 100 % Sans plus : \r\n"},
        {"zone after a four-character percent lands on column 29",
         {{{"       Oui vraiment : ", "03 %", Zone{}, "Sans plus : "}, LineEnd::Close}},
         "       Oui vraiment : 03 %  Sans plus : \r\n"},
        {"two zones",
         {{{"Oui : ", "03 %", Zone{}, Zone{}, "Pas du tout"}, LineEnd::Close}},
         "Oui : 03 %" + blanks(18) + "Pas du tout\r\n"},
        {"an open line continues with the next statement",
         {{{"Questionnaire "}, LineEnd::Open}, {{"de X"}, LineEnd::Open}, {{"   passé le 09/03/26"}, LineEnd::Close}},
         "Questionnaire de X   passé le 09/03/26\r\n"},
        {"a statement without items ends an open line", {{{"abc"}, LineEnd::Open}, {{}, LineEnd::Close}}, "abc\r\n"},
        {"a statement without items on an empty line writes one",
         {{{}, LineEnd::Close}, {{"a"}, LineEnd::Close}, {{}, LineEnd::Close}},
         "\r\na\r\n\r\n"},
        {"a line left open at the end is ended", {{{"abc"}, LineEnd::Open}}, "abc\r\n"},
        {"pixel positions are ignored", {{{"ab", AtPixels{500}, "c"}, LineEnd::Close}}, "abc\r\n"},
    };
    for (const auto& c : cases) {
        TextReportSink sink;
        // The statements of a case share one sink, so a line left Open carries over to the next
        // one. A statement without items then just ends that line; it writes an empty line only
        // when nothing is pending.
        for (const auto& [items, end] : c.statements)
            sink.print(items, end);
        EXPECT_EQ(sink.text(), c.expected) << c.name;
    }
}

TEST(ReportLineModel, TextRuleIsSeventyFiveEmDashesWhateverThePrinterLength) {
    std::string seventyFive;
    for (int i = 0; i < 75; ++i)
        seventyFive += "\u2014";
    TextReportSink sink;
    // The argument is the printer's length, 120 or 100, and must have no effect on this channel.
    for (int printerDashes : {PrinterRuleLong, PrinterRuleShort})
        EXPECT_EQ(sink.rule(printerDashes), seventyFive) << printerDashes;
}

TEST(ReportLineModel, TextChannelWritesWindows1252WithCrLf) {
    TextReportSink sink;
    sink.print({"Résultats ", "\u2014\u2014", " ", "\u2013", " œ"});
    sink.print({"中"});
    // Each dash and accented letter becomes one Windows-1252 byte, and a character that has no
    // code there becomes a question mark. In the literal, \xE9 ends before the s only because s is
    // no hex digit; a letter from a to f in its place would be read into the escape.
    EXPECT_EQ(sink.bytes(), "R\xE9sultats \x97\x97 \x96 \x9C\r\n?\r\n");
    EXPECT_EQ(sink.column(), 1);
}

} // namespace
} // namespace oribel

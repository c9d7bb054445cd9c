// Number formats and paragraph wrapping of the reports.
#include "reports/ReportFormat.h"
#include "reports/TextReportSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oribel {
namespace {

using Lines = std::vector<std::string>;

TEST(ReportFormat, TwoDigitsPadsWithALeadingZero) {
    // Two digits are a minimum, not a limit: 123 keeps all three.
    const struct {
        long value;
        const char* expected;
    } cases[] = {{0, "00"}, {7, "07"}, {12, "12"}, {28, "28"}, {123, "123"}};
    for (const auto& c : cases)
        EXPECT_EQ(twoDigits(c.value), c.expected) << c.value;
}

TEST(ReportFormat, PercentRoundsHalvesAwayFromZeroInTwoDigits) {
    // 12.5 goes up to 13 and 12.4 down to 12, while 1/36, about 2.8, rounds to 3 and is then
    // padded.
    const struct {
        double fraction;
        const char* expected;
    } fractions[] = {{0.5, "50 %"}, {1.0 / 36, "03 %"}, {1.0, "100 %"},
                     {0.0, "00 %"}, {0.125, "13 %"},    {0.124, "12 %"}};
    for (const auto& c : fractions)
        EXPECT_EQ(percent(c.fraction), c.expected) << c.fraction;

    // With a count and a total, 1 of 8 is the same half as 0.125 above, and a total of zero gives
    // "00 %" rather than a division by zero.
    const struct {
        long count;
        long total;
        const char* expected;
    } counts[] = {{18, 36, "50 %"}, {1, 36, "03 %"}, {36, 36, "100 %"}, {0, 36, "00 %"},
                  {1, 8, "13 %"},   {1, 3, "33 %"},  {2, 3, "67 %"},    {5, 0, "00 %"}};
    for (const auto& c : counts)
        EXPECT_EQ(percent(c.count, c.total), c.expected) << c.count << "/" << c.total;
}

TEST(DecoupeTexte, SplitsAtBlanksWithinTheWidth) {
    // The blank at a break stays at the end of its line and counts in the width. With width 10,
    // "aaaa bbbb " fills the first line; the second is searched only up to 9, so the blank after
    // "dddd" at position 10 is too far and the break falls after "cccc". Without a usable blank
    // within the width the whole rest stays on one line, even if a blank follows later.
    const struct {
        const char* name;
        const char* text;
        int width;
        Lines expected;
    } cases[] = {
        {"empty text", "", 10, {""}},
        {"blanks only", "     ", 10, {""}},
        {"trailing blanks dropped", "abc   ", 10, {"abc"}},
        {"three short words", "abc def ghi", 5, {"abc ", "def ", "ghi"}},
        {"word longer than the width keeps the rest", "abcdefghij klm", 5, {"abcdefghij klm"}},
        {"exactly the width without a blank", "abcde", 5, {"abcde"}},
        {"first line up to W, further lines up to W-1, last up to W",
         "aaaa bbbb cccc dddd eeee",
         10,
         {"aaaa bbbb ", "cccc ", "dddd eeee"}},
        {"a leading blank is no break", " abcdefgh", 5, {" abcdefgh"}},
        {"accented letters count one each", "àéî ôûç", 5, {"àéî ", "ôûç"}},
        {"a remainder that fits ends the split", "ab cd", 5, {"ab cd"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecoupeTexte(c.text, c.width), c.expected) << c.name;
}

TEST(ImprimeParagraphe, PrintsLinesAfterFourBlanksWithinWidthMinusThree) {
    // The four blanks in front are not counted, so width 13 leaves 10 characters for the first
    // line and 9 for the search in further ones. In "abc def ghi jkl" the blanks are at 4, 8 and
    // 12, and 8 is the last within 10. Unlike in DecoupeTexte, a blank at position 1 is a break
    // here and gives a line of five blanks.
    const struct {
        const char* name;
        const char* text;
        int width;
        Lines expected;
    } cases[] = {
        {"exactly W-3 characters", "abcde fghi", 13, {"    abcde fghi"}},
        {"trailing blanks dropped", "abc    ", 13, {"    abc"}},
        {"broken at the last blank within W-3", "abc def ghi jkl", 13, {"    abc def ", "    ghi jkl"}},
        {"further lines searched from W-4",
         "aaaa bbbb cccc dddd eeee",
         13,
         {"    aaaa bbbb ", "    cccc ", "    dddd eeee"}},
        {"a word longer than W-3 stays whole", "abcdefghijklmno pq", 13, {"    abcdefghijklmno pq"}},
        {"a blank at position 1 is a break", " abcdefghijklmn", 13, {"     ", "    abcdefghijklmn"}},
        {"empty text prints four blanks", "", 13, {"    "}},
    };
    for (const auto& c : cases) {
        TextReportSink sink;
        ImprimeParagraphe(sink, c.text, c.width);
        std::string expected;
        for (const auto& line : c.expected)
            expected += line + "\r\n";
        EXPECT_EQ(sink.text(), expected) << c.name;
    }
}

} // namespace
} // namespace oribel

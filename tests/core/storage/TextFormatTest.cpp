// Tests of the small text rules shared by the file writers and the reports.
#include "storage/TextFormat.h"

#include <gtest/gtest.h>

using namespace oribel;

TEST(TextFormat, EnMajusculesCapitalisesEveryWindows1252Letter) {
    const struct {
        std::string text;
        std::string capitals;
    } cases[] = {
        {"", ""},
        {"dupont marie", "DUPONT MARIE"},
        {"L\u00E9a \u00E0\u00E7\u00F0\u00F6\u00F8\u00FE", "L\u00C9A \u00C0\u00C7\u00D0\u00D6\u00D8\u00DE"},
        {"C\u0153ur", "C\u0152UR"}, // the heading of "Cœur" must not read "CœUR"
        {"\u0161\u017E\u00FF", "\u0160\u017D\u0178"},
        {"\u0152\u0160\u017D\u0178\u00C9", "\u0152\u0160\u017D\u0178\u00C9"},
        {"stra\u00DFe \u00B5", "STRA\u00DFE \u00B5"}, // no single capital in Windows-1252
        {"\u00F7 \u00D7", "\u00F7 \u00D7"},           // signs, not letters
        {"\u0142\u03B1", "\u0142\u03B1"},             // letters outside Windows-1252 stay
        {"12 - O'Neil", "12 - O'NEIL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enMajuscules(c.text), c.capitals) << c.text;
}

/*
 * Checks the configuration text in both directions. Raw text is first cut into a flat list of
 * values, and parsing then gives each value a field purely by its position, so a value missing in
 * the middle would shift everything after it. A field stays empty when its value is absent or
 * cannot be read, which leaves the choice of a default to the caller. Formatting goes the other
 * way and yields eleven lines whose blanks are part of the expected result.
 */
#include "station/ConfigurationFile.h"

#include <gtest/gtest.h>

using namespace oribel;

// A quoted value keeps its comma, and what follows the closing quote is dropped up to the next
// separator: "a,b" trailing,next gives a,b then next. An unclosed quote stops at the line end, so
// it cannot swallow the next value. An empty line counts as an empty value, which keeps later
// positions right, whereas empty text gives no value at all.
TEST(ConfigurationFile, SplitsOnLineEndsCommasAndQuotes) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
    } cases[] = {
        {"Arial\r\n 9 \r\n", {"Arial", "9"}},
        {"Arial\n 9 \n", {"Arial", "9"}},
        {"/srv/a,b\r\n/srv/c\r\n", {"/srv/a", "b", "/srv/c"}},
        {"\"Times New Roman\"\r\n 10 ", {"Times New Roman", "10"}},
        {"\"a,b\" trailing,next\r\n", {"a,b", "next"}},
        {"\"unclosed\r\n 9 \r\n", {"unclosed", "9"}},
        {"\r\n\r\n", {"", ""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitConfigurationValues(c.text), c.values) << c.text;
}

TEST(ConfigurationFile, ReadsEveryLineOfAWrittenFile) {
    const ConfigurationValues v =
        parseConfiguration("Times New Roman\r\n 11 \r\n 1 \r\n 0 \r\n/srv/res/\r\n/srv/commun/\r\n 3 \r\n 0 \r\n "
                           "2.969072\r\n548\r\n 0 \r\n");
    EXPECT_EQ(v.policeNom, "Times New Roman");
    EXPECT_EQ(v.policeTaille, 11);
    EXPECT_EQ(v.policeGras, true);
    EXPECT_EQ(v.policeItalique, false);
    EXPECT_EQ(v.dossierResultats, "/srv/res/");
    EXPECT_EQ(v.dossierCommun, "/srv/commun/");
    EXPECT_EQ(v.modePassation, 3);
    EXPECT_EQ(v.sourceDocumentaire, 0);
    EXPECT_EQ(v.ligne9, "2.969072");
    EXPECT_EQ(v.ligne10, "548");
    EXPECT_EQ(v.stopAffiche, false);
}

TEST(ConfigurationFile, UnreadableValuesAreLeftForTheDefaults) {
    // Line 8 holding -1 is Kiosque; absurd or non-numeric values are unreadable; a short file stops early.
    const ConfigurationValues v = parseConfiguration("\r\n 900 \r\nvrai\r\n 1 \r\n\r\n/x\r\n 77 \r\n-1 \r\n");
    EXPECT_FALSE(v.policeNom);
    EXPECT_FALSE(v.policeTaille);
    EXPECT_FALSE(v.policeGras);
    EXPECT_EQ(v.policeItalique, true);
    EXPECT_FALSE(v.dossierResultats);
    EXPECT_EQ(v.dossierCommun, "/x");
    EXPECT_FALSE(v.modePassation);
    EXPECT_EQ(v.sourceDocumentaire, 1);
    EXPECT_FALSE(v.ligne9);
    EXPECT_FALSE(v.ligne10);
    EXPECT_FALSE(v.stopAffiche);

    EXPECT_FALSE(parseConfiguration("A\r\n 9 \r\n 0 \r\n 0 \r\na\r\nb\r\n 4 \r\n 7 \r\n").sourceDocumentaire);
    // Twenty digits exceed a 64-bit integer; the overflow must leave the field empty, not a
    // wrapped or clamped size.
    EXPECT_FALSE(parseConfiguration("A\r\n 99999999999999999999 \r\n").policeTaille);
}

TEST(ConfigurationFile, WritesNumbersWithBlanksAndRatiosAsDecimals) {
    ConfigurationLines lines;
    lines.policeNom = "Arial";
    lines.dossierResultats = "/srv/res/";
    lines.dossierCommun = "/srv/commun/";
    lines.ratioX = 28800.0f / 9700.0f;
    lines.ratioY = 2.25f;
    const std::vector<std::string> french = {"Arial", " 9 ", " 0 ",       " 0 ",   "/srv/res/", "/srv/commun/",
                                             " 4 ",   " 1 ", " 2.969072", " 2.25", "-1 "};
    EXPECT_EQ(formatConfiguration(lines), french);

    lines.editionBelgique = true;
    lines.stopAffiche = false;
    lines.policeGras = true;
    lines.ratioX = 3.0f;
    const auto belgian = formatConfiguration(lines);
    EXPECT_EQ(belgian[2], " 1 ");
    EXPECT_EQ(belgian[8], " 3");
    // The Belgian edition writes a fixed 548 without a leading blank, so the ratioY of 2.25 still
    // held in lines no longer appears.
    EXPECT_EQ(belgian[9], "548");
    EXPECT_EQ(belgian[10], " 0 ");
}

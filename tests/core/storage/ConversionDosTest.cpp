// Tests of the DOS letter repair applied to text read as Windows-1252.
#include "storage/ConversionDos.h"

#include "storage/TextCodec.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace oribel {
namespace {

// Wraps the number in a one-byte string and decodes it, giving the character a DOS byte turns into
// when it is misread as Windows-1252. Byte 130 arrives as U+201A, the form that must become é.
std::string fromByte(int b) {
    return decodeWindows1252(std::string(1, static_cast<char>(b)));
}

// Keyed by DOS byte code. The map is built on the first call and lives until exit, so the returned
// reference stays valid. Codes absent from it, such as 132, are the ones expected to pass
// unchanged.
const std::map<int, std::string>& dosLetters() {
    static const std::map<int, std::string> letters = {
        {128, "\u00C7"}, {130, "\u00E9"}, {131, "\u00E2"}, {133, "\u00E0"}, {135, "\u00E7"},
        {136, "\u00EA"}, {137, "\u00EB"}, {138, "\u00E8"}, {139, "\u00EF"}, {140, "\u00EE"},
        {147, "\u00F4"}, {150, "\u00FB"}, {151, "\u00F9"}, {152, "\u00FF"},
    };
    return letters;
}

TEST(ConversionDos, EachTableCodeBecomesItsLetter) {
    for (const auto& [code, letter] : dosLetters()) {
        SCOPED_TRACE(code);
        EXPECT_EQ(ConversionDos(fromByte(code)), letter);
        // Neighbours on both sides show that the repair works inside a text and does not swallow
        // what surrounds the letter.
        EXPECT_EQ(ConversionDos("x" + fromByte(code) + "y"), "x" + letter + "y");
    }
}

TEST(ConversionDos, OtherCharactersAreLeftAlone) {
    for (int b = 0; b < 256; ++b) {
        if (dosLetters().count(b))
            continue;
        SCOPED_TRACE(b);
        EXPECT_EQ(ConversionDos(fromByte(b)), fromByte(b));
    }
    EXPECT_EQ(ConversionDos("\u201E\u201D\u0081"), "\u201E\u201D\u0081"); // codes 132, 148, 129
    EXPECT_EQ(ConversionDos("\u65E5\U0001F600"), "\u65E5\U0001F600");
    EXPECT_EQ(ConversionDos("a\xFF\xC3"), "a\xFF\xC3"); // invalid bytes kept as they are
}

TEST(ConversionDos, DosAndWindowsSpellingsReadTheSame) {
    EXPECT_EQ(ConversionDos(decodeWindows1252("\x82")), "\u00E9");
    EXPECT_EQ(ConversionDos(decodeWindows1252("\xE9")), "\u00E9");
    EXPECT_EQ(ConversionDos(decodeWindows1252("\x84")), "\u201E");
    // The literal is split because a hex escape takes in all hex digits that follow it: without
    // the break, the c of "cole" would be read as part of \x82.
    EXPECT_EQ(ConversionDos(decodeWindows1252("\x82l\x8Ave \x85 l'\x82"
                                              "cole")),
              "\u00E9l\u00E8ve \u00E0 l'\u00E9cole");
    EXPECT_EQ(ConversionDos(""), "");
}

TEST(ConversionDos, ConvertingTwiceEqualsOnce) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    const std::string texts[] = {
        "",
        "plain ASCII",
        "d\u00E9j\u00E0 l\u00E0",
        decodeWindows1252("\x82l\x8Ave \x93 \x97 \x96 \x80\x87\x88\x89\x8B\x8C\x98"),
        decodeWindows1252(everyByte),
        "a\xFF\u201A\xC3",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        const std::string once = ConversionDos(text);
        // The letters produced must not be taken for codes to convert again.
        EXPECT_EQ(ConversionDos(once), once);
    }
}

} // namespace
} // namespace oribel

// Tests of the Windows-1252 codec and the UTF-8 helpers.
#include "storage/TextCodec.h"

#include <gtest/gtest.h>

#include <string>

namespace oribel {
namespace {

TEST(TextCodec, AllByteValuesRoundTrip) {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    const std::string utf8 = decodeWindows1252(bytes);
    // One code point per byte: 256 rules out a byte that is dropped or split in two. The next
    // check rules out U+FFFD, which would lose the byte's value before the way back.
    EXPECT_EQ(utf8Length(utf8), 256u);
    EXPECT_EQ(utf8ToCodePoints(utf8).find(U'\uFFFD'), std::u32string::npos);
    EXPECT_EQ(encodeWindows1252(utf8), bytes);
}

// Between 0x80 and 0x9F the code page departs from Unicode numbering, so 0x80 gives U+20AC; from
// 0xA0 up byte and code point are equal, so 0xE9 gives U+00E9.
TEST(TextCodec, DecodesToExpectedCharacters) {
    const struct {
        unsigned char byte;
        char32_t codePoint;
    } cases[] = {
        {0x41, U'A'},
        {0x80, 0x20AC},
        {0x82, 0x201A},
        {0x8A, 0x0160},
        {0x8E, 0x017D},
        {0x93, 0x201C},
        {0x9C, 0x0153},
        {0x9F, 0x0178},
        {0xA0, 0x00A0},
        {0xC9, 0x00C9},
        {0xE9, 0x00E9},
        {0xFF, 0x00FF},
        // Undefined codes: the C1 control of the same number.
        {0x81, 0x0081},
        {0x8D, 0x008D},
        {0x8F, 0x008F},
        {0x90, 0x0090},
        {0x9D, 0x009D},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(utf8ToCodePoints(decodeWindows1252(std::string(1, static_cast<char>(c.byte)))),
                  std::u32string(1, c.codePoint));
    }
}

// The count is one question mark per code point, not per UTF-8 byte: U+1F600 takes four bytes and
// still gives a single mark between a and b.
TEST(TextCodec, UnrepresentableCharactersBecomeQuestionMarks) {
    const struct {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"\u00E9t\u00E9 \u20AC", "\xE9t\xE9 \x80"},
        {"\u65E5\u672C", "??"},        // CJK
        {"a\U0001F600b", "a?b"},       // outside the BMP
        {"\u0100", "?"},               // Latin Extended-A letter not in the code page
        {"\u0080\u0085\u009F", "???"}, // C1 controls that are not undefined codes
        {"\u0081\u009D", "\x81\x9D"},  // the undefined codes themselves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(encodeWindows1252(c.utf8), c.bytes);
    }
}

// Here the count is per byte: E2 82 followed by A gives two marks, and the A is decoded afresh
// instead of being swallowed by the broken sequence.
TEST(TextCodec, InvalidUtf8BytesBecomeQuestionMarks) {
    const struct {
        // Both fields are std::string because the last case holds a zero byte, at which a const
        // char* would end.
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"\xC3", "?"}, // truncated at the end
        {"\xE2\x82"
         "A",
         "??A"},                               // truncated before an ASCII letter
        {"\x80", "?"},                         // lone continuation byte
        {"\xC0\xAF", "??"},                    // overlong '/'
        {"\xE0\x80\xAF", "???"},               // overlong, three bytes
        {"\xED\xA0\x80", "???"},               // encoded surrogate
        {"\xF4\x90\x80\x80", "????"},          // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", "?????"},     // five-byte form
        {"\xC3\xA9\xFF\xC3\xA9", "\xE9?\xE9"}, // valid around invalid
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(encodeWindows1252(c.utf8), c.bytes);
    }
}

TEST(Utf8, CodePointsRoundTripAtEncodingLengthBoundaries) {
    // The values sit on both sides of a change in length: 0x7F takes one byte and 0x80 two, 0x7FF
    // two and 0x800 three, 0xFFFF three and 0x10000 four. 0xD7FF and 0xE000 are the neighbours of
    // the surrogate range.
    const std::u32string codePoints = {0x0,    0x7F,   0x80,   0x7FF,   0x800,   0xD7FF,
                                       0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF};
    const std::string utf8 = codePointsToUtf8(codePoints);
    EXPECT_EQ(utf8.size(), 1u + 1 + 2 + 2 + 3 + 3 + 3 + 3 + 3 + 4 + 4);
    EXPECT_EQ(utf8ToCodePoints(utf8), codePoints);
    EXPECT_EQ(codePointsToUtf8(U"\u00E9\u20AC"), "\xC3\xA9\xE2\x82\xAC");
}

TEST(Utf8, BadCodePointsAndBytesBecomeReplacementCharacter) {
    EXPECT_EQ(codePointsToUtf8(std::u32string{0xD800, 0x110000}), "\uFFFD\uFFFD");
    EXPECT_EQ(utf8ToCodePoints("a\xFF\xC3"), (std::u32string{U'a', 0xFFFD, 0xFFFD}));
}

TEST(Utf8, InvalidBytesStayDistinguishable) {
    std::size_t pos = 0;
    const std::string text = "\xFF\xFE";
    // The call moves pos past what it read, one byte here, so the two calls read FF and then FE.
    const char32_t first = nextCodePoint(text, pos);
    const char32_t second = nextCodePoint(text, pos);
    EXPECT_EQ(pos, 2u);
    EXPECT_TRUE(isInvalidByteMarker(first));
    EXPECT_TRUE(isInvalidByteMarker(second));
    EXPECT_NE(first, second);
    // A real U+FFFD in a text is no marker, so a caller can tell it from a bad byte.
    EXPECT_FALSE(isInvalidByteMarker(0xFFFD));
}

// A count past the end gives the whole text, and an invalid byte counts as one character that
// utf8Left copies unchanged.
TEST(Utf8, LengthAndLeftCountCodePoints) {
    const struct {
        std::string text;
        std::size_t length;
        std::size_t n;
        std::string left;
    } cases[] = {
        {"", 0, 3, ""},
        {"abc", 3, 2, "ab"},
        {"\u00E9l\u00E8ve", 5, 1, "\u00E9"},
        {"\u00E9l\u00E8ve", 5, 3, "\u00E9l\u00E8"},
        {"\u20AC\U0001F600x", 3, 2, "\u20AC\U0001F600"},
        {"caf\u00E9", 4, 10, "caf\u00E9"},
        {"a\xFF"
         "b",
         3, 2, "a\xFF"},
        {"ab", 2, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utf8Length(c.text), c.length);
        EXPECT_EQ(utf8Left(c.text, c.n), c.left);
    }
}

} // namespace
} // namespace oribel

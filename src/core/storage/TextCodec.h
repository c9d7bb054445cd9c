// Text conversions at file boundaries: Windows-1252 <-> UTF-8, plus small UTF-8 helpers.
// In memory all text is UTF-8 std::string; these functions never throw on bad input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace oribel {

// Windows-1252 bytes to UTF-8. The five undefined codes (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the
// C1 control of the same number, so encodeWindows1252(decodeWindows1252(b)) == b for any bytes b.
std::string decodeWindows1252(std::string_view bytes);

// UTF-8 to Windows-1252. A code point Windows-1252 cannot hold, and each invalid UTF-8 byte, becomes '?'.
std::string encodeWindows1252(std::string_view utf8);

// Decodes the code point that starts at byte `pos` and moves `pos` past it. A byte that does not start
// a valid, shortest-form sequence is consumed alone and yields 0xDC00 + byte (U+DC80..U+DCFF, a lone
// surrogate that valid UTF-8 never produces), so callers can still tell two invalid bytes apart.
// Requires pos < utf8.size().
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

// True for the values nextCodePoint() uses to stand for an invalid byte.
constexpr bool isInvalidByteMarker(char32_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

// Code points of UTF-8 text; each invalid byte becomes U+FFFD.
std::u32string utf8ToCodePoints(std::string_view utf8);

// UTF-8 text of code points; surrogates and values above U+10FFFF become U+FFFD.
std::string codePointsToUtf8(std::u32string_view codePoints);

// Appends the UTF-8 form of one code point (U+FFFD for a surrogate or a value above U+10FFFF).
void appendUtf8(std::string& out, char32_t codePoint);

// Number of code points (an invalid byte counts as one).
std::size_t utf8Length(std::string_view utf8);

// The first n code points, as the original bytes (never cuts a sequence in two).
std::string utf8Left(std::string_view utf8, std::size_t n);

} // namespace oribel

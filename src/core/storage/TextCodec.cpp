// Windows-1252 and UTF-8 conversions.
#include "storage/TextCodec.h"

#include <array>

namespace oribel {

namespace {

// Code points of bytes 0x80..0x9F; the undefined codes map to the C1 control of the same number.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kReplacement = 0xFFFD;

// The Windows-1252 byte for a code point, or '?' when there is none.
char toWindows1252(char32_t c) {
    // Code points 0x80 to 0x9F can't pass straight through, because Windows-1252 gives most of
    // those bytes other characters. They go to the table, where U+0081 finds its own byte but
    // U+0080 is absent and becomes '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

// Requires pos < utf8.size(), since the lead byte is read unchecked. Every call advances pos by at
// least one, which lets the loops below end. A malformed sequence consumes its lead byte only and
// returns 0xDC00 plus that byte, so decoding resumes at the next one: E9 before 't' gives 0xDCE9,
// then 't'.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) {
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byteAt(pos);
    const auto invalid = [&]() {
        ++pos;
        return static_cast<char32_t>(0xDC00 + lead);
    };
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // C0 and C1 are refused as leads because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return invalid();
    }
    if (utf8.size() - pos < length)
        return invalid();
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char b = byteAt(pos + i);
        if ((b & 0xC0) != 0x80)
            return invalid();
        // Each continuation byte adds six bits: C3 A9 starts at 3, then (3 << 6) | 0x29 gives
        // 0xE9.
        value = (value << 6) | (b & 0x3F);
    }
    // The minimum catches longer overlong forms: E0 80 AF decodes to 0x2F, below 0x800. Refusing
    // surrogates also keeps the 0xDC00-based markers distinct from any decoded character.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return invalid();
    pos += length;
    return value;
}

// Surrogates, invalid-byte markers included, are written as U+FFFD, so the original bad byte is
// not restored.
void appendUtf8(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b < 0xA0)
            appendUtf8(out, kHighTable[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

// Each code point yields one byte, so the result never outgrows the reservation. Invalid-byte
// markers match nothing in the table and give one '?' per bad byte.
std::string encodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();)
        out += toWindows1252(nextCodePoint(utf8, pos));
    return out;
}

std::u32string utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, pos);
        out += isInvalidByteMarker(c) ? kReplacement : c;
    }
    return out;
}

std::string codePointsToUtf8(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (const char32_t c : codePoints)
        appendUtf8(out, c);
    return out;
}

// An invalid byte counts as one, so the result equals the length of utf8ToCodePoints for the same
// text.
std::size_t utf8Length(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count)
        nextCodePoint(utf8, pos);
    return count;
}

// Cuts only between decoded code points, never inside a valid sequence; when n exceeds the length,
// the whole text is returned.
std::string utf8Left(std::string_view utf8, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < n && pos < utf8.size(); ++count)
        nextCodePoint(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

} // namespace oribel

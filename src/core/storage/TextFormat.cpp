/*
 * Turns numbers and labels into the fixed text forms used in files and reports, and reads integers
 * back. The functions share no state and return new strings, so they can be called in any order.
 * Text is UTF-8: where a column or a letter matters, the code works on characters, not bytes.
 * Parsing reports bad input through an empty optional and does not throw for it.
 */
#include "storage/TextFormat.h"

#include "storage/TextCodec.h"

#include <charconv>

namespace oribel {

// Only the space counts as a blank here; a final tab stays, whereas trimBlanks removes both.
std::string SupprimeBlancsFinaux(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string formatInteger(long value) {
    std::string digits = std::to_string(value);
    return value < 0 ? digits + " " : " " + digits + " ";
}

std::string tabulated(std::string_view label, std::size_t column) {
    std::string line(label);
    std::size_t length = 0;
    // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so "é" counts once
    // although it is two bytes.
    for (unsigned char c : line)
        length += (c & 0xC0) != 0x80;
    // This test also keeps the unsigned subtraction below from wrapping. For "Né" and column 6,
    // length is 2 and 3 blanks are added, so the next text starts in column 6.
    if (length + 1 < column)
        line.append(column - 1 - length, ' ');
    else
        line += ' ';
    return line;
}

std::string zeroPadded(long value, int width) {
    // Room for the sign and 19 digits of a 64-bit long, so to_chars cannot run out of space and
    // its error code is not tested.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string digits(buffer, end);
    const std::size_t sign = value < 0 ? 1 : 0;
    // The width is tested for being positive before the cast, which would turn a negative one into
    // a huge size. zeroPadded(-5, 4) inserts two zeros at index 1 and gives "-005".
    if (width > 0 && digits.size() < static_cast<std::size_t>(width))
        digits.insert(sign, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

std::string formatDecimal(float value) {
    // to_chars writes the point whatever the locale; its general format is that of %.7g.
    const double number = static_cast<double>(value);
    char buffer[64];
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 7).ptr);
    // The general format switches to an exponent below 0.0001 or from 10000000 up: 0.00001f first
    // gives "1e-05", then "0.0000100", and is trimmed to "0.00001".
    if (text.find('e') != std::string::npos) {
        // Out of the range where %g keeps plain digits: write the digits, trimmed of zeros.
        text.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, 7).ptr);
        // Fixed format with 7 decimals always has a point for a finite number, so trimming stops
        // there at the latest and the zeros of 20000000 are kept.
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return value < 0 ? text : " " + text;
}

std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string joined;
    bool first = true;
    for (std::string_view line : lines) {
        if (!first)
            joined += CrLf;
        joined += line;
        first = false;
    }
    return joined;
}

std::string trimBlanks(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

std::string enMajuscules(std::string_view utf8) {
    std::u32string text = utf8ToCodePoints(utf8);
    for (char32_t& c : text) {
        // Capitals lie 32 below their small letters in ASCII and Latin-1. 0xF7 is the division
        // sign, not a letter, and ÿ has its capital outside Latin-1, at U+0178.
        if (c >= U'a' && c <= U'z')
            c -= 32;
        else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
            c -= 32;
        else if (c == 0xFF)
            c = 0x178;
        else if (c == 0x153 || c == 0x161 || c == 0x17E) // œ, š, ž
            c -= 1;
    }
    return codePointsToUtf8(text);
}

std::optional<long> parseInteger(std::string_view text) {
    std::string trimmed = trimBlanks(text);
    std::string_view digits = trimmed;
    // from_chars accepts a minus sign but not a plus, so the plus is removed first.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    long value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end pointer must reach the last character, which refuses "12a"; a number too large for
    // long sets the error and is refused as well.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace oribel

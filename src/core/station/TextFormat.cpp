/*
 * Turns numbers and lines into text, and text back into whole numbers. The helpers are free
 * functions that keep no state between calls; parseInteger builds on trimBlanks, and enMajuscules
 * goes through code points so that accented letters change as single characters.
 */
#include "station/TextFormat.h"

#include "storage/TextCodec.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace oribel {

std::string SupprimeBlancsFinaux(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The sign takes the place of the leading blank and a blank follows the digits: 5 gives " 5 ", -5
// gives "-5 ".
std::string formatInteger(long value) {
    std::string digits = std::to_string(value);
    return value < 0 ? digits + " " : " " + digits + " ";
}

// Seven significant digits hide the float's binary tail, so 0.1f gives " 0.1". Unlike
// formatInteger, no blank follows.
std::string formatDecimal(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    if (std::strchr(buffer, 'e') != nullptr) {
        // Out of the range where %g keeps plain digits: write the digits, trimmed of zeros.
        std::snprintf(buffer, sizeof buffer, "%.7f", static_cast<double>(value));
        std::string fixed = buffer;
        // The decimal point stops this loop, so zeros of the whole part survive: 1e10 ends as
        // "10000000000", 1e-5 as "0.00001".
        while (fixed.back() == '0')
            fixed.pop_back();
        if (fixed.back() == '.')
            fixed.pop_back();
        std::strncpy(buffer, fixed.c_str(), sizeof buffer - 1);
    }
    return value < 0 ? std::string(buffer) : " " + std::string(buffer);
}

std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string joined;
    // A flag rather than a test of joined, so that an empty first line still gets its separator.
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
    // from_chars refuses a leading plus sign.
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    if (digits.empty())
        return std::nullopt;
    long value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses overflow as well as leftovers, so "12a" gives no value rather than 12.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

} // namespace oribel

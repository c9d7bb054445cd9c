// Small text rules shared by the file writers and the reports.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

inline constexpr const char* CrLf = "\r\n";

// Removes trailing blanks one at a time until the last character is not a blank.
std::string SupprimeBlancsFinaux(std::string text);

// An integer as written to the station's files: " 9 ", "-1 ".
std::string formatInteger(long value);

// An integer on at least `width` characters, zeros after the sign: zeroPadded(5, 2) gives "05".
std::string zeroPadded(long value, int width);

// The label followed by blanks up to column `column` (1-based, counted in UTF-8 characters), as a tab stop
// does; one blank when the label reaches it.
std::string tabulated(std::string_view label, std::size_t column);

// A single-precision value with at most seven significant digits and a point, whatever the locale:
// " 2.969072".
std::string formatDecimal(float value);

// Lines joined with CR LF.
std::string joinLines(std::initializer_list<std::string_view> lines);

std::string trimBlanks(std::string_view text);

// Capitals of every letter of Windows-1252: ASCII, Latin-1 and œ, š, ž, ÿ ("Cœur" gives "CŒUR"). ß and µ,
// which have no capital there, and other characters are unchanged.
std::string enMajuscules(std::string_view utf8);

// A whole integer (optional sign, digits, surrounding blanks); nullopt for anything else.
std::optional<long> parseInteger(std::string_view text);

} // namespace oribel

/*
 * Turns the configuration text into typed values and back. The text is first cut into a flat list,
 * then each value is taken by its position, so the order of the lines is the format. A missing or
 * unusable value stays unset instead of failing the whole reading.
 */
#include "station/ConfigurationFile.h"

#include "storage/TextFormat.h"

namespace oribel {

std::vector<std::string> splitConfigurationValues(std::string_view text) {
    std::vector<std::string> values;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto atLineEnd = [&](std::size_t k) { return text[k] == '\r' || text[k] == '\n'; };
    // Takes CR, LF or the pair CR LF as a single line end, so a Windows file yields no empty
    // values between its lines.
    auto skipLineEnd = [&]() {
        if (i < n && text[i] == '\r')
            ++i;
        if (i < n && text[i] == '\n')
            ++i;
    };
    while (i < n) {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        std::string value;
        if (i < n && text[i] == '"') {
            std::size_t close = text.find('"', i + 1);
            std::size_t lineEnd = text.find_first_of("\r\n", i + 1);
            // A quote left open ends with its line, or with the text on the last line, and cannot
            // swallow the lines that follow.
            if (close == std::string_view::npos || (lineEnd != std::string_view::npos && lineEnd < close))
                close = lineEnd == std::string_view::npos ? n : lineEnd;
            value = std::string(text.substr(i + 1, close - i - 1));
            i = close < n && text[close] == '"' ? close + 1 : close;
            // Whatever follows the closing quote up to the separator is dropped.
            while (i < n && text[i] != ',' && !atLineEnd(i))
                ++i;
        } else {
            std::size_t start = i;
            while (i < n && text[i] != ',' && !atLineEnd(i))
                ++i;
            value = trimBlanks(text.substr(start, i - start));
        }
        // Empty values are kept, since dropping one would shift the later ones: "a,,b" gives three
        // values. A separator at the very end adds none, so "a" and a line end give one.
        values.push_back(value);
        if (i < n && text[i] == ',')
            ++i;
        else
            skipLineEnd();
    }
    return values;
}

namespace {

std::optional<std::string> nonEmpty(const std::string& value) {
    if (value.empty())
        return std::nullopt;
    return value;
}

// A number out of range is refused, not brought to the nearest bound: with 8 to 12, "14" gives
// nothing.
std::optional<int> integerIn(const std::string& value, long low, long high) {
    auto number = parseInteger(value);
    if (!number || *number < low || *number > high)
        return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<bool> flag(const std::string& value) {
    auto number = parseInteger(value);
    if (!number)
        return std::nullopt;
    // Any number but 0 means true, so both the 1 and the -1 that formatConfiguration() writes are
    // read back.
    return *number != 0;
}

} // namespace

ConfigurationValues parseConfiguration(std::string_view text) {
    const std::vector<std::string> v = splitConfigurationValues(text);
    // Lines are numbered from 1 as in the file; past the end it gives null, so a short file leaves
    // its last values unset.
    auto at = [&](std::size_t line) -> const std::string* { return line <= v.size() ? &v[line - 1] : nullptr; };
    ConfigurationValues values;
    if (auto* s = at(1))
        values.policeNom = nonEmpty(*s);
    if (auto* s = at(2))
        values.policeTaille = integerIn(*s, 8, 12);
    if (auto* s = at(3))
        values.policeGras = flag(*s);
    if (auto* s = at(4))
        values.policeItalique = flag(*s);
    if (auto* s = at(5))
        values.dossierResultats = nonEmpty(*s);
    if (auto* s = at(6))
        values.dossierCommun = nonEmpty(*s);
    if (auto* s = at(7))
        values.modePassation = integerIn(*s, 3, 4);
    if (auto* s = at(8)) {
        values.sourceDocumentaire = integerIn(*s, -1, 2);
        // -1 is accepted by the range only to be turned into 1; 0, 1 and 2 pass unchanged, and 3
        // leaves the value unset.
        if (values.sourceDocumentaire == -1)
            values.sourceDocumentaire = 1;
    }
    if (auto* s = at(9))
        values.ligne9 = *s;
    // Kept as text because this line holds either a decimal ratio or EditionBelgeMarker.
    if (auto* s = at(10))
        values.ligne10 = *s;
    if (auto* s = at(11))
        values.stopAffiche = flag(*s);
    return values;
}

// The order here must match the positions read by parseConfiguration(). In the Belgian edition the
// marker takes the place of ratioY, which is then not written.
std::vector<std::string> formatConfiguration(const ConfigurationLines& c) {
    return {
        c.policeNom,
        formatInteger(c.policeTaille),
        formatInteger(c.policeGras ? 1 : 0),
        formatInteger(c.policeItalique ? 1 : 0),
        c.dossierResultats,
        c.dossierCommun,
        formatInteger(c.modePassation),
        formatInteger(c.sourceDocumentaire),
        formatDecimal(c.ratioX),
        c.editionBelgique ? std::string(EditionBelgeMarker) : formatDecimal(c.ratioY),
        formatInteger(c.stopAffiche ? -1 : 0),
    };
}

} // namespace oribel

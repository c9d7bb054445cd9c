// Reading the norms file field by field: a field runs to the next comma or the end of its line, leading
// blanks dropped. Blocks are found by their key field; everything between blocks is skipped.
#include "personality/NormsFile.h"

#include "storage/ConversionDos.h"
#include "storage/TextFormat.h"
#include "storage/FileNames.h"
#include "storage/TextCodec.h"
#include "storage/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace oribel {
namespace {

class FieldReader {
public:
    explicit FieldReader(const std::vector<std::string>& lines) : m_lines(lines) {}

    // The next field with its leading blanks dropped; nullopt past the end of the file.
    std::optional<std::string> next() {
        if (m_line >= m_lines.size())
            return std::nullopt;
        m_fieldLine = m_line;
        const std::string& line = m_lines[m_line];
        const std::size_t comma = line.find(',', m_column);
        std::string field;
        if (comma == std::string::npos) {
            field = line.substr(std::min(m_column, line.size()));
            ++m_line;
            m_column = 0;
            m_lineEnded = true;
        } else {
            field = line.substr(m_column, comma - m_column);
            m_column = comma + 1;
            m_lineEnded = false;
        }
        const std::size_t first = field.find_first_not_of(" \t");
        return first == std::string::npos ? std::string() : field.substr(first);
    }

    // What follows the comma of the last field on its line, unchanged; empty when that field ended its
    // line. The next field starts on the following line.
    std::string restOfLine() {
        if (m_lineEnded || m_line >= m_lines.size())
            return {};
        std::string rest = m_lines[m_line].substr(std::min(m_column, m_lines[m_line].size()));
        ++m_line;
        m_column = 0;
        m_lineEnded = true;
        return rest;
    }

    // Index of the line the last field came from.
    std::size_t fieldLine() const { return m_fieldLine; }

private:
    const std::vector<std::string>& m_lines;
    std::size_t m_fieldLine = 0;
    std::size_t m_line = 0;
    std::size_t m_column = 0;
    bool m_lineEnded = true;
};

// The next field if it lies on `line`: the numbers of a category or values line never spill over onto
// the next line, where an empty field would silently read as 0.
std::optional<std::string> fieldOnLine(FieldReader& reader, std::size_t line) {
    auto field = reader.next();
    if (!field || reader.fieldLine() != line)
        return std::nullopt;
    return field;
}

// A limit: a decimal number with a point; an empty field reads as 0.
std::optional<double> parseLimit(const std::string& field) {
    const std::string text = trimBlanks(field);
    if (text.empty())
        return 0.0;
    std::string_view digits = text;
    if (digits.front() == '+')
        digits.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

template <typename Norms> NormsLookup<Norms> failed(NormsStatus status) {
    return NormsLookup<Norms>{status, std::nullopt};
}

// Which level family the first three characters of a situation belong to.
enum class Level { College, Lycee, NotAtSchool };

std::optional<Level> levelOf(std::string_view situation, std::string_view lyceeSecondPrefix) {
    const std::string first = utf8Left(situation, 3);
    if (first == "4èm" || first == "3èm" || first == "3Vp")
        return Level::College;
    if (first == "Sec" || first == lyceeSecondPrefix || first == "Ter")
        return Level::Lycee;
    if (first == "Non")
        return Level::NotAtSchool;
    return std::nullopt;
}

// The college family tests for a girl, the two others for a boy: both agree for "G" and "F".
std::string keyOf(Level level, std::string_view sexe) {
    switch (level) {
    case Level::College:
        return sexe == "F" ? "FIL43" : "GAR43";
    case Level::Lycee:
        return sexe == "G" ? "GARSPT" : "FILSPT";
    case Level::NotAtSchool:
        break;
    }
    return sexe == "G" ? "GARNON" : "FILNON";
}

} // namespace

int normClass(double score, const NormLimits& limits) {
    for (int cls = 5; cls >= 2; --cls)
        if (score > limits[static_cast<std::size_t>(cls - 2)])
            return cls;
    return 1;
}

int EppNorms::classOf(int category, int score) const {
    if (category < 1 || category > EppBank::CategoryCount)
        return 1;
    return normClass(score, limits[static_cast<std::size_t>(category - 1)]);
}

std::optional<std::filesystem::path> NormsFile::locate(const std::filesystem::path& stationDirectory) {
    auto found = findFileNoCase(stationDirectory, FileName);
    std::error_code ec;
    if (!found || std::filesystem::is_directory(*found, ec))
        return std::nullopt;
    return found;
}

std::optional<std::string> NormsFile::populationKey(std::string_view sexe, std::string_view situation) {
    const auto level = levelOf(situation, "1er");
    if (!level)
        return std::nullopt;
    return keyOf(*level, sexe);
}

std::optional<std::string> NormsFile::valuesKey(std::string_view sexe, std::string_view situation) {
    const auto level = levelOf(situation, "Pre");
    if (!level)
        return std::nullopt;
    return keyOf(*level, sexe) + "VALEUR";
}

NormsLookup<EppNorms> NormsFile::readEpp(const std::filesystem::path& file, std::string_view key) {
    const auto text = readTextLinesWithEnd(file);
    if (!text)
        return failed<EppNorms>(NormsStatus::NoFile);
    FieldReader reader(text->lines);
    for (;;) {
        const auto field = reader.next();
        if (!field)
            return failed<EppNorms>(NormsStatus::BlockMissing);
        if (equalsNoCase(trimBlanks(*field), key))
            break;
    }
    EppNorms norms;
    norms.key = std::string(key);
    norms.title = ConversionDos(reader.restOfLine());
    if (!reader.next()) // the line naming the five classes
        return failed<EppNorms>(NormsStatus::BlockCutShort);
    for (NormLimits& limits : norms.limits) {
        if (!reader.next()) // the category label
            return failed<EppNorms>(NormsStatus::BlockCutShort);
        const std::size_t line = reader.fieldLine();
        for (double& limit : limits) {
            const auto field = fieldOnLine(reader, line);
            if (!field)
                return failed<EppNorms>(NormsStatus::BlockCutShort);
            const auto value = parseLimit(*field);
            if (!value)
                return failed<EppNorms>(NormsStatus::BadNumber);
            limit = *value;
        }
    }
    // A file cut inside its last limit still shows a number there, but not the line end.
    if (!text->lastLineEnded && reader.fieldLine() + 1 == text->lines.size())
        return failed<EppNorms>(NormsStatus::BlockCutShort);
    return {NormsStatus::Loaded, std::move(norms)};
}

NormsLookup<ValueNorms> NormsFile::readValues(const std::filesystem::path& file, std::string_view key) {
    const auto text = readTextLinesWithEnd(file);
    if (!text)
        return failed<ValueNorms>(NormsStatus::NoFile);
    const std::string wanted = upperAscii(key);
    FieldReader reader(text->lines);
    for (;;) {
        const auto field = reader.next();
        if (!field)
            return failed<ValueNorms>(NormsStatus::BlockMissing);
        if (!wanted.empty() && upperAscii(*field).find(wanted) != std::string::npos)
            break;
    }
    ValueNorms norms;
    norms.key = std::string(key);
    norms.title = ConversionDos(reader.restOfLine());
    std::optional<std::size_t> line;
    for (int& figure : norms.figures) {
        const auto field = line ? fieldOnLine(reader, *line) : reader.next();
        if (!field)
            return failed<ValueNorms>(NormsStatus::BlockCutShort);
        const auto value = parseInteger(*field);
        if (!value || *value < -1000000 || *value > 1000000)
            return failed<ValueNorms>(NormsStatus::BadNumber);
        figure = static_cast<int>(*value);
        line = reader.fieldLine();
    }
    // Figures on a last line without its line end may have lost digits ("37" of "370").
    if (!text->lastLineEnded && line && *line + 1 == text->lines.size())
        return failed<ValueNorms>(NormsStatus::BlockCutShort);
    return {NormsStatus::Loaded, std::move(norms)};
}

NormsLookup<EppNorms> NormsFile::loadEpp(const std::filesystem::path& stationDirectory, std::string_view sexe,
                                         std::string_view situation) {
    const auto file = locate(stationDirectory);
    if (!file)
        return failed<EppNorms>(NormsStatus::NoFile);
    const auto key = populationKey(sexe, situation);
    if (!key)
        return failed<EppNorms>(NormsStatus::NoPopulation);
    return readEpp(*file, *key);
}

NormsLookup<ValueNorms> NormsFile::loadValues(const std::filesystem::path& stationDirectory, std::string_view sexe,
                                              std::string_view situation) {
    const auto file = locate(stationDirectory);
    if (!file)
        return failed<ValueNorms>(NormsStatus::NoFile);
    const auto key = valuesKey(sexe, situation);
    if (!key)
        return failed<ValueNorms>(NormsStatus::NoPopulation);
    return readValues(*file, *key);
}

} // namespace oribel

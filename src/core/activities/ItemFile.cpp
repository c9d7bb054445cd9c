// The loader of the item files. A line read "as a single field" ends at its first comma, and what
// follows the comma is read as the next line, as the files were always read.
#include "activities/ItemFile.h"

#include "storage/ConversionDos.h"
#include "storage/FileOps.h"
#include "storage/TextFile.h"

#include <array>
#include <charconv>
#include <limits>

namespace oribel {

namespace {

// Reads the lines of a file as fields and whole lines.
class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& lines) : m_lines(lines) {}

    bool atEnd() const { return m_line >= m_lines.size(); }

    // Up to the first comma; the rest of the line is left for the next read.
    bool field(std::string& out) {
        if (atEnd())
            return false;
        const std::string& line = m_lines[m_line];
        const std::size_t comma = line.find(',', m_pos);
        if (comma == std::string::npos) {
            out = line.substr(m_pos);
            next();
        } else {
            out = line.substr(m_pos, comma - m_pos);
            m_pos = comma + 1;
        }
        return true;
    }

    // The rest of the current line, commas included.
    bool line(std::string& out) {
        if (atEnd())
            return false;
        out = m_lines[m_line].substr(m_pos);
        next();
        return true;
    }

private:
    void next() {
        ++m_line;
        m_pos = 0;
    }

    const std::vector<std::string>& m_lines;
    std::size_t m_line = 0;
    std::size_t m_pos = 0;
};

// A file of `skipped` free lines after line 1, one field line, then records of a field and three texts.
// The three texts come back in file order, converted.
struct Records {
    ItemFileStatus status = ItemFileStatus::Missing;
    int declared = 0;
    std::vector<std::array<std::string, 3>> records; // `declared` entries
};

Records readRecords(const std::filesystem::path& path, int skipped) {
    Records result;
    const auto lines = readTextLines(path, MaxDataFileSize);
    if (!lines)
        return result;
    LineReader reader(*lines);
    std::string text;
    reader.field(text);
    const std::optional<long> count = nombreEnTete(text);
    if (!count || *count <= 0 || *count > CapaciteItems) {
        result.status = ItemFileStatus::Unusable;
        return result;
    }
    result.status = ItemFileStatus::Loaded;
    result.declared = static_cast<int>(*count);
    result.records.resize(static_cast<std::size_t>(result.declared));
    for (int i = 0; i < skipped; ++i)
        reader.line(text);
    reader.field(text);
    for (auto& record : result.records) {
        if (!reader.field(text))
            break;
        for (std::string& part : record) {
            if (!reader.line(text))
                return result;
            part = ConversionDos(text);
        }
    }
    return result;
}

// The records as items of the file's kind, their three texts in the item's order.
template <class Item> ItemFile<Item> chargerItems(const std::filesystem::path& path, int skipped) {
    Records read = readRecords(path, skipped);
    ItemFile<Item> file{read.status, read.declared, {}};
    file.items.reserve(read.records.size());
    for (auto& [first, second, third] : read.records)
        file.items.push_back({std::move(first), std::move(second), std::move(third)});
    return file;
}

} // namespace

std::string_view nomFichierActivites(int sourceDocumentaire) {
    return sourceDocumentaire == 0 ? NomFichierAutodoc : NomFichierKiosque;
}

std::optional<long> nombreEnTete(std::string_view field) {
    std::size_t start = field.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    field.remove_prefix(start);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    long value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error == std::errc::result_out_of_range || value > std::numeric_limits<int>::max() ||
        value < std::numeric_limits<int>::min())
        return std::nullopt;
    return error == std::errc() ? value : 0;
}

FichierActivites chargerActivites(const std::filesystem::path& path) {
    return chargerItems<ItemActivite>(path, 7);
}

FichierMetiers chargerMetiers(const std::filesystem::path& path) {
    return chargerItems<Metier>(path, 6);
}

} // namespace oribel

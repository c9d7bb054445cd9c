/*
 * Turns a cache of file listings into text and back, and answers from it whether a file is a save.
 * The text is a header, the folder, a line per file and a closing count; format writes it and
 * parse reads it back through a Reader that consumes the bytes from front to back. The two must
 * change together, since parse accepts only the exact layout that format writes. Any mismatch
 * discards the whole cache rather than keeping the entries read so far.
 */
#include "storage/SaveListCache.h"

#include <charconv>

namespace oribel {

namespace {

constexpr std::string_view Header = "ORIBEL liste des sauvegardes 1\n";

// Reads the fields of a cache line one after the other; any fault leaves it failed for good.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_rest.empty(); }

    // The literal text, as is.
    void expect(std::string_view text) {
        if (m_ok && m_rest.starts_with(text))
            m_rest.remove_prefix(text.size());
        else
            m_ok = false;
    }
    // A decimal number followed by one separator.
    template <typename Integer> Integer number(char separator) {
        Integer value{};
        if (!m_ok)
            return value;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        const std::size_t used = static_cast<std::size_t>(end - m_rest.data());
        // The separator must be there: "12" at the end of the bytes fails, as the number may have
        // been cut short. A value too large for Integer fails too.
        if (error != std::errc() || used == 0 || used >= m_rest.size() || m_rest[used] != separator) {
            m_ok = false;
            return value;
        }
        m_rest.remove_prefix(used + 1);
        return value;
    }
    // `length` bytes followed by a line end: names and paths may hold any byte.
    std::string_view text(std::size_t length) {
        // Comparing before any addition keeps a huge length read from the file from overflowing
        // length + 1 below.
        if (!m_ok || length >= m_rest.size() || m_rest[length] != '\n') {
            m_ok = false;
            return {};
        }
        const std::string_view value = m_rest.substr(0, length);
        m_rest.remove_prefix(length + 1);
        return value;
    }
    char flag() {
        if (!m_ok || m_rest.size() < 2 || m_rest[1] != ' ') {
            m_ok = false;
            // Zero is none of the flags parse knows, so a failed read also ends its loop.
            return 0;
        }
        const char value = m_rest[0];
        m_rest.remove_prefix(2);
        return value;
    }

private:
    std::string_view m_rest;
    bool m_ok = true;
};

template <typename Integer> void appendNumber(std::string& out, Integer value, char separator) {
    // The longest 64-bit value takes 20 characters, sign included, so to_chars has room and its
    // error is not checked.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    out += separator;
}

} // namespace

SaveListCache SaveListCache::parse(std::string_view bytes, std::string_view folder) {
    SaveListCache cache;
    Reader reader(bytes);
    reader.expect(Header);
    reader.expect("D ");
    // A failed read gives an empty text, which would equal an empty folder; hence the check of
    // ok() as well.
    if (reader.text(reader.number<std::size_t>(' ')) != folder || !reader.ok())
        return {};
    std::size_t count = 0;
    for (;;) {
        const char flag = reader.flag();
        if (flag == 'F')
            break;
        if (flag != 'S' && flag != 'N')
            return {};
        CachedFile file;
        file.save = flag == 'S';
        file.size = reader.number<std::uintmax_t>(' ');
        file.mtimeSeconds = reader.number<std::int64_t>(' ');
        file.mtimeNanoseconds = reader.number<std::int64_t>(' ');
        const std::string_view name = reader.text(reader.number<std::size_t>(' '));
        if (!reader.ok() || name.empty() || name.find('/') != std::string_view::npos ||
            name.find('\0') != std::string_view::npos)
            return {};
        cache.m_files[std::string(name)] = file;
        ++count;
    }
    // The closing count tells a whole file from one cut short.
    if (reader.number<std::size_t>('\n') != count || !reader.ok() || !reader.atEnd() || cache.m_files.size() != count)
        return {};
    return cache;
}

std::optional<bool> SaveListCache::isSave(const DirectoryEntry& entry) const {
    if (entry.failure != ReadFailure::None)
        return std::nullopt;
    const auto found = m_files.find(entry.name);
    if (found == m_files.end())
        return std::nullopt;
    const CachedFile& file = found->second;
    // Any difference counts, an older time included, as when an earlier copy is put back.
    if (file.size != entry.size || file.mtimeSeconds != entry.mtimeSeconds ||
        file.mtimeNanoseconds != entry.mtimeNanoseconds)
        return std::nullopt;
    return file.save;
}

// Lengths come before the folder and the names, so a line end inside one does not break the
// reading. A save "ABC" of 120 bytes, modified at 1700000000 s and 5 ns, gives "S 120 1700000000 5
// 3 ABC".
std::string SaveListCache::format(std::string_view folder) const {
    std::string out(Header);
    out += "D ";
    appendNumber(out, folder.size(), ' ');
    out.append(folder);
    out += '\n';
    for (const auto& [name, file] : m_files) {
        out += file.save ? "S " : "N ";
        appendNumber(out, file.size, ' ');
        appendNumber(out, file.mtimeSeconds, ' ');
        appendNumber(out, file.mtimeNanoseconds, ' ');
        appendNumber(out, name.size(), ' ');
        out += name;
        out += '\n';
    }
    out += "F ";
    appendNumber(out, m_files.size(), '\n');
    return out;
}

} // namespace oribel

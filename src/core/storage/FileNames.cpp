// Case-insensitive lookup of names in a directory.
#include "storage/FileNames.h"

#include "storage/TextCodec.h"

#include <system_error>
#include <vector>

namespace oribel {

namespace fs = std::filesystem;

namespace {

char32_t foldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c + 0x20;
    // É (0xC9) becomes é (0xE9). 0xD7 is the multiplication sign, which would otherwise turn into
    // the division sign 0xF7.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    // The capitals Windows-1252 adds to Latin-1.
    switch (c) {
    case 0x152: // Œ
    case 0x160: // Š
    case 0x17D: // Ž
        return c + 1;
    case 0x178: // Ÿ
        return 0xFF;
    default:
        return c;
    }
}

// Folded code points; invalid bytes keep their own distinct values.
std::u32string foldedCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();)
        out += foldCase(nextCodePoint(utf8, pos));
    return out;
}

// Takes both texts already folded. It goes forward greedily and, on a mismatch, returns to the
// last '*' only: an earlier one already took its shortest fit, so lengthening it gains nothing.
// With "*ab" and "aab", '*' first takes nothing, 'b' fails on the second 'a', then '*' takes one
// 'a' and the rest matches.
bool wildcardMatch(std::u32string_view pattern, std::u32string_view name) {
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t starP = std::u32string_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP != std::u32string_view::npos) {
            // Let the last '*' swallow one more code point and try again from there.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up: remaining '*' match nothing, so "a*" fits "a", while "a?" does not.
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

// The names in dir; nullopt when it cannot be listed.
std::optional<std::vector<std::string>> listNames(const fs::path& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec)
        return std::nullopt;
    std::vector<std::string> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            return std::nullopt;
        names.push_back(it->path().filename().string());
    }
    // A failed increment turns the iterator into the end one, which leaves the loop before the
    // test inside it; without this check a partial list would pass for a whole one.
    if (ec)
        return std::nullopt;
    return names;
}

} // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    return foldedCodePoints(a) == foldedCodePoints(b);
}

bool wildcardMatchNoCase(std::string_view pattern, std::string_view name) {
    return wildcardMatch(foldedCodePoints(pattern), foldedCodePoints(name));
}

std::optional<fs::path> findFileNoCase(const fs::path& dir, std::string_view name) {
    // Only a single component is looked up, so the result is an entry of dir itself.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos)
        return std::nullopt;
    std::error_code ec;
    const fs::path exact = dir / fs::path(name);
    // symlink_status does not follow links, so a dangling link counts as an entry. A hit here also
    // spares listing the directory.
    if (fs::symlink_status(exact, ec).type() != fs::file_type::not_found && !ec)
        return exact;
    const auto names = listNames(dir);
    if (!names)
        return std::nullopt;
    const std::u32string wanted = foldedCodePoints(name);
    const std::string* best = nullptr;
    for (const auto& candidate : *names) {
        // Listing order is unspecified; taking the smallest by bytes keeps the choice stable. For
        // "DATA.TXT", "Data.txt" wins over "data.txt", as 'D' sorts before 'd'.
        if (foldedCodePoints(candidate) == wanted && (!best || candidate < *best))
            best = &candidate;
    }
    if (!best)
        return std::nullopt;
    return dir / fs::path(*best);
}

// The fallback keeps the caller's spelling, and also serves when dir cannot be listed.
fs::path resolveNoCase(const fs::path& dir, std::string_view name) {
    if (auto found = findFileNoCase(dir, name))
        return *found;
    return dir / fs::path(name);
}

bool FichierExiste(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    fs::path dir = ".";
    std::string_view pattern = path;
    if (slash != std::string::npos) {
        // For "/x.txt" the slash is at 0 and the part before it is empty, so the root is named
        // outright.
        dir = slash == 0 ? fs::path("/") : fs::path(path.substr(0, slash));
        pattern = std::string_view(path).substr(slash + 1);
    }
    // A path ending in '/' names no file.
    if (pattern.empty())
        return false;
    const auto names = listNames(dir);
    if (!names)
        return false;
    const std::u32string folded = foldedCodePoints(pattern);
    for (const auto& candidate : *names) {
        if (!wildcardMatch(folded, foldedCodePoints(candidate)))
            continue;
        std::error_code ec;
        // Follows links. A match that is a directory, or that vanished since the listing, does not
        // stop the search: a later name may still be a file.
        if (fs::is_regular_file(dir / fs::path(candidate), ec))
            return true;
    }
    return false;
}

} // namespace oribel

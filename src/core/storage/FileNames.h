// Case-insensitive file names on a case-sensitive file system. Names on disk are UTF-8; every letter of
// Windows-1252 is folded: ASCII, Latin-1 (U+00C0..U+00DE except U+00D7, to U+00E0..U+00FE) and Œ, Š, Ž,
// Ÿ (to œ, š, ž, ÿ). ß and µ have no capital there and stay as they are. Nothing here throws.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

// True when the names are equal code point by code point once letters are folded.
bool equalsNoCase(std::string_view a, std::string_view b);

// '*' matches any run of code points (also none), '?' exactly one, anything else as equalsNoCase.
bool wildcardMatchNoCase(std::string_view pattern, std::string_view name);

// The entry of dir whose name equals `name` without regard to case; an entry spelt exactly as `name`
// wins, otherwise the smallest matching name. nullopt when none matches or dir cannot be listed.
std::optional<std::filesystem::path> findFileNoCase(const std::filesystem::path& dir, std::string_view name);

// findFileNoCase(dir, name) if it finds something, else dir / name.
std::filesystem::path resolveNoCase(const std::filesystem::path& dir, std::string_view name);

// True when the directory of `path` holds a regular file (or a link to one) whose name matches the last
// component of `path`, with wild cards '*' and '?' and without regard to case. The directory part is
// used as given; a relative or bare name is taken from the current directory. Directories never count.
bool FichierExiste(const std::string& path);

} // namespace oribel

// Setting one key of Site.ini in place, for the operator's tools: the lines the station reads
// (SiteIdentity) are kept as the operator wrote them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace oribel {

// The text with KEY=value set: the first line of that key (compared without regard to case, blanks
// around it ignored, as the station reads it) becomes "KEY=value" and any later line of the key goes;
// without one, the line is added at the end. The other lines, a byte-order mark and the line ends
// (CR LF when the text uses them) stay as they were.
std::string withSiteValue(std::string_view text, std::string_view key, std::string_view value);

// withSiteValue on the file, replaced atomically with its permissions kept; a missing file is created
// with the one line. False, the file untouched, when it cannot be read or written, is not clean text or is a
// link whose target is missing (readSiteFile).
bool writeSiteValue(const std::filesystem::path& path, std::string_view key, std::string_view value);

} // namespace oribel

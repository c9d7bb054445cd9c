#include "station/SiteIniEdit.h"

#include "station/SiteIdentity.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/TextFormat.h"

namespace oribel {

std::string withSiteValue(std::string_view text, std::string_view key, std::string_view value) {
    const std::string line = std::string(key) + "=" + std::string(value);
    const std::size_t firstEnd = text.find('\n');
    const bool crlf = firstEnd != std::string_view::npos && firstEnd > 0 && text[firstEnd - 1] == '\r';
    const std::string_view lineEnd = crlf ? "\r\n" : "\n";

    std::string result;
    result.reserve(text.size() + line.size() + 2);
    bool set = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view whole = text.substr(pos, end - pos);
        std::string_view content = whole;
        if (pos == 0 && content.substr(0, 3) == "\xEF\xBB\xBF") {
            result += content.substr(0, 3);
            content.remove_prefix(3);
        }
        const std::size_t equals = content.find('=');
        const bool ofKey = equals != std::string_view::npos && equalsNoCase(trimBlanks(content.substr(0, equals)), key);
        if (!ofKey) {
            result += content;
        } else if (!set) {
            result += line;
            // The line keeps its own end; a last line without one stays without.
            const std::size_t contentEnd = content.find_first_of("\r\n");
            if (contentEnd != std::string_view::npos)
                result += content.substr(contentEnd);
            set = true;
        }
        pos = end;
    }
    if (!set) {
        if (!result.empty() && result.back() != '\n' && result != "\xEF\xBB\xBF")
            result += lineEnd;
        result += line;
        result += lineEnd;
    }
    return result;
}

bool writeSiteValue(const std::filesystem::path& path, std::string_view key, std::string_view value) {
    // A damaged file or a dangling link is left for the operator to mend: a line added to UTF-16 text, or
    // a file put in place of the link to an absent share, would lose what the centre wrote.
    const FileContent content = readSiteFile(path);
    if (content.failure != ReadFailure::None && content.failure != ReadFailure::Missing)
        return false;
    return replaceAtomically(path, withSiteValue(content.bytes, key, value));
}

} // namespace oribel

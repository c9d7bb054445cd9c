// Line-oriented text files in Windows-1252.
#include "storage/TextFile.h"

#include "storage/TextCodec.h"

namespace oribel {

// Cuts at each LF before decoding, which works because a Windows-1252 character is a single byte,
// so 0x0A can only be a line feed. The bytes "a\r\n\nb" give "a", "" and "b"; empty input gives no
// lines.
std::vector<std::string> decodeLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // The npos case needs its own value: npos + 1 wraps to 0, and the loop would start again
        // from the first byte.
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos)
            end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(decodeWindows1252(line));
        start = next;
    }
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    ReadFailure failure = ReadFailure::None;
    return readTextLines(path, maxBytes, failure);
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                                      ReadFailure& failure) {
    const FileContent content = readRegularFile(path, maxBytes);
    // Set on success too, to ReadFailure::None, so an old value in the caller's variable does not
    // survive.
    failure = content.failure;
    if (failure != ReadFailure::None)
        return std::nullopt;
    return decodeLines(content.bytes);
}

std::optional<TextLines> readTextLinesWithEnd(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    const FileContent content = readRegularFile(path, maxBytes);
    if (content.failure != ReadFailure::None)
        return std::nullopt;
    // The empty() test must come first, because back() on an empty string is undefined.
    return TextLines{decodeLines(content.bytes), content.bytes.empty() || content.bytes.back() == '\n'};
}

// Characters Windows-1252 cannot hold come out as '?', so the text read back can differ. An empty
// vector gives an empty string, an empty line a bare CR LF.
std::string encodeLinesCrLf(const std::vector<std::string>& utf8Lines) {
    std::string out;
    for (const auto& line : utf8Lines) {
        out += encodeWindows1252(line);
        out += "\r\n";
    }
    return out;
}

} // namespace oribel

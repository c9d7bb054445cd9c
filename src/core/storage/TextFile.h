// Reading and writing the station's text files: Windows-1252 on disk, CR LF line ends, UTF-8 in memory.
#pragma once

#include "storage/FileOps.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

// Splits Windows-1252 bytes into UTF-8 lines. Lines end with LF, each optionally preceded by one CR,
// which is dropped; a last line without LF is kept; a final LF does not add an empty line.
std::vector<std::string> decodeLines(std::string_view bytes);

// The lines of a Windows-1252 file, as UTF-8 (see decodeLines); nullopt when the file cannot be read,
// is not a regular file (or a link to one) or holds more than maxBytes (see readRegularFile).
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path,
                                                      std::uintmax_t maxBytes = MaxDataFileSize);

// The same, saying why nothing was read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                                      ReadFailure& failure);

// The lines of a file as readTextLines reads them, and whether the last one has its line end: a file
// cut inside its last line has not. An empty file counts as ended.
struct TextLines {
    std::vector<std::string> lines;
    bool lastLineEnded = true;
};
std::optional<TextLines> readTextLinesWithEnd(const std::filesystem::path& path,
                                              std::uintmax_t maxBytes = MaxDataFileSize);

// The Windows-1252 bytes of the lines, each followed by CR LF.
std::string encodeLinesCrLf(const std::vector<std::string>& utf8Lines);

} // namespace oribel

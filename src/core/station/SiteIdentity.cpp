/*
 * Reads a key=value site file in two stages: the raw bytes are first judged readable as lines,
 * then parsed into a SiteIdentity. readSiteIdentity calls readSiteFile, which turns unclean text
 * or a dangling link into a ReadError, and passes the bytes to parseSiteIdentity only when there
 * was no failure. The failure is kept in echecLecture, so that codeOperateurBloque can tell an
 * absent file from one that may hold a code.
 */
#include "station/SiteIdentity.h"

#include "storage/FileNames.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
// The UTF-8 byte-order mark read as Windows-1252 ("ï»¿") and written back in UTF-8.
constexpr std::string_view Utf8BomTwiceEncoded = "\xC3\xAF\xC2\xBB\xC2\xBF";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

bool isCleanSiteText(std::string_view bytes) {
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF"))
        return false;
    // One whole mark at the start is allowed and skipped, so that the search further down finds
    // only misplaced ones.
    if (startsWith(bytes, Utf8Bom))
        bytes.remove_prefix(Utf8Bom.size());
    else if (startsWith(bytes, "\xEF\xBB") || startsWith(bytes, "\xBB\xBF"))
        return false;
    // A mark before a later line's key hides the key, as the twice-encoded one does at the start.
    if (bytes.find(Utf8Bom) != std::string_view::npos || bytes.find(Utf8BomTwiceEncoded) != std::string_view::npos)
        return false;
    // Applies to a text with no line feed at all: 201 bytes without one fail, while a 300-byte
    // line passes if a line feed stands anywhere.
    if (bytes.size() > SiteLineMaximum && bytes.find('\n') == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control bytes.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\r') {
            // For a CR in last place, substr starts at the end and gives an empty text, so the
            // file is refused.
            if (bytes.substr(i + 1, 1) != "\n")
                return false;
        } else if (byte < 0x20 && byte != '\t' && byte != '\n') {
            return false;
        }
    }
    return true;
}

FileContent readSiteFile(const std::filesystem::path& path) {
    FileContent content = readRegularFile(path, MaxSettingsFileSize);
    std::error_code error;
    // symlink_status looks at the link itself: a missing target reads as Missing, yet the link is
    // there.
    const bool damaged = content.failure == ReadFailure::None
                             ? !isCleanSiteText(content.bytes)
                             : content.failure == ReadFailure::Missing &&
                                   std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
    if (damaged) {
        content.failure = ReadFailure::ReadError;
        content.bytes.clear();
    }
    return content;
}

SiteIdentity parseSiteIdentity(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    SiteIdentity site;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // The first equals sign splits the line, so "NomSite=A=B" gives the value "A=B".
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::string key = trimBlanks(line.substr(0, equals));
        std::string value = trimBlanks(line.substr(equals + 1));
        if (equalsNoCase(key, "NomSite"))
            site.NomSite = value;
        else if (equalsNoCase(key, "AdresseSite"))
            site.AdresseSite = value;
        else if (equalsNoCase(key, "ComplementSite"))
            site.ComplementSite = value;
        else if (equalsNoCase(key, "ResponsableGenerique"))
            site.ResponsableGenerique = parseInteger(value).value_or(0) != 0;
        else if (equalsNoCase(key, "Imprimante"))
            site.Imprimante = value;
        else if (equalsNoCase(key, "AdresseEnvoi"))
            site.AdresseEnvoi = value;
        else if (equalsNoCase(key, "LectureVoix"))
            site.LectureVoix = value;
        else if (equalsNoCase(key, "CodeOperateur")) {
            // Counted even when empty: a later empty line must not switch an earlier code off.
            ++site.lignesCodeOperateur;
            // The last line's code stays, even an empty one; the count above is what locks the
            // keys when there are two.
            site.CodeOperateur = value;
        }
    }
    return site;
}

SiteIdentity readSiteIdentity(const std::filesystem::path& path) {
    ReadFailure failure = ReadFailure::None;
    return readSiteIdentity(path, failure);
}

SiteIdentity readSiteIdentity(const std::filesystem::path& path, ReadFailure& failure) {
    const FileContent content = readSiteFile(path);
    failure = content.failure;
    if (failure == ReadFailure::None)
        return parseSiteIdentity(content.bytes);
    SiteIdentity site;
    site.echecLecture = failure;
    return site;
}

} // namespace oribel

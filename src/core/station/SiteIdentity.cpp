#include "station/SiteIdentity.h"

#include "storage/TextFormat.h"
#include "storage/FileNames.h"

namespace oribel {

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
    const FileContent content = readRegularFile(path, MaxSettingsFileSize);
    failure = content.failure;
    if (failure == ReadFailure::None)
        return parseSiteIdentity(content.bytes);
    SiteIdentity site;
    site.echecLecture = failure;
    return site;
}

} // namespace oribel

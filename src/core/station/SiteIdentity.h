// Site.ini: the centre's identity and its printer, key=value lines in UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace oribel {

struct SiteIdentity {
    std::string NomSite;
    std::string AdresseSite;
    std::string ComplementSite;
    bool ResponsableGenerique = false;
    std::string Imprimante;
    std::string AdresseEnvoi;
};

SiteIdentity parseSiteIdentity(std::string_view utf8Text);

// A missing file gives empty texts.
SiteIdentity readSiteIdentity(const std::filesystem::path& path);

} // namespace oribel

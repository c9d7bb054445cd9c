// Site.ini: the centre's identity and its printer, key=value lines in UTF-8.
#pragma once

#include "storage/FileOps.h"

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
    std::string CodeOperateur; // empty: the operator keys ask for no code
};

SiteIdentity parseSiteIdentity(std::string_view utf8Text);

// A missing file gives empty texts, and so does a file that is not a regular file or is larger than
// MaxSettingsFileSize; `failure` says which.
SiteIdentity readSiteIdentity(const std::filesystem::path& path);
SiteIdentity readSiteIdentity(const std::filesystem::path& path, ReadFailure& failure);

} // namespace oribel

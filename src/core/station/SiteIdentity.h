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
    std::string LectureVoix; // empty, "0", "junior" or "1": whom the screens are read aloud to
    // Why Site.ini gave nothing, when it did not: a missing file is no site, any other failure is a file
    // that cannot be trusted to say whether a code is set.
    ReadFailure echecLecture = ReadFailure::None;
    // CodeOperateur= lines, empty ones included. Past one, which the centre meant is unknown.
    int lignesCodeOperateur = 0;

    // The operator keys then stay locked whatever is typed.
    bool codeOperateurBloque() const {
        return lignesCodeOperateur > 1 || (echecLecture != ReadFailure::None && echecLecture != ReadFailure::Missing);
    }
};

SiteIdentity parseSiteIdentity(std::string_view utf8Text);

// A missing file gives empty texts, and so does a file that is not a regular file, is larger than
// MaxSettingsFileSize or cannot be read; `failure` (and echecLecture) says which.
SiteIdentity readSiteIdentity(const std::filesystem::path& path);
SiteIdentity readSiteIdentity(const std::filesystem::path& path, ReadFailure& failure);

} // namespace oribel

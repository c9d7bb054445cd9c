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
    std::string LectureVoix;   // empty, "0", "junior" or "1": whom the screens are read aloud to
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

// Past this many bytes without a line feed, a file is taken for one whose lines end otherwise.
inline constexpr std::size_t SiteLineMaximum = 200;

// Whether the bytes read as the lines their author wrote, so that a key in them is surely found. False for
// a control byte other than tab and the line ends (NUL: UTF-16 or UTF-32), a CR not followed by LF, more
// than SiteLineMaximum bytes without a LF, a UTF-16 byte-order mark, and a UTF-8 one anywhere but at the
// very start, cut, or decoded as Windows-1252 and saved again.
bool isCleanSiteText(std::string_view bytes);

// The bytes of Site.ini as readRegularFile gives them, but a file that is not clean text, or a link whose
// target is missing (a share that is not mounted), is a ReadError, never an empty or missing site.
FileContent readSiteFile(const std::filesystem::path& path);

// A missing file gives empty texts, and so does a file that is not a regular file, is larger than
// MaxSettingsFileSize, cannot be read or is not clean text; `failure` (and echecLecture) says which.
SiteIdentity readSiteIdentity(const std::filesystem::path& path);
SiteIdentity readSiteIdentity(const std::filesystem::path& path, ReadFailure& failure);

} // namespace oribel

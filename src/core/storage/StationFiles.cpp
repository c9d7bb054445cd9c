// Telling the station's own files by their names.
#include "storage/StationFiles.h"

#include "storage/FileNames.h"

namespace oribel {

namespace {

// Recognises station files by comparing names. The exact names and record patterns form the
// strictest test; the copy test applies it to the beginnings of a name, and the look-alike test
// also drops one extension from either side. A single leading dot does not start an extension.
std::string_view withoutExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

bool isStationFileName(std::string_view name) {
    for (std::string_view file : StationFileNames)
        if (equalsNoCase(name, file))
            return true;
    for (std::string_view pattern : StationRecordFilePatterns)
        if (wildcardMatchNoCase(pattern, name))
            return true;
    return false;
}

bool isStationFileCopyName(std::string_view name) {
    // Each dot or tilde is tried as the end of the original name: "Site.ini.bak" fails at "Site",
    // then matches at "Site.ini".
    for (std::size_t end = 1; end < name.size(); ++end)
        if ((name[end] == '.' || name[end] == '~') && isStationFileName(name.substr(0, end)))
            return true;
    return false;
}

bool isNamedLikeStationFile(std::string_view name) {
    for (const std::string_view candidate : {name, withoutExtension(name)}) {
        if (isStationFileName(candidate))
            return true;
        for (std::string_view file : StationFileNames)
            if (equalsNoCase(candidate, withoutExtension(file)))
                return true;
        // Without its extension a pattern becomes "Resultat-*", so even "Resultat-Paul" is held to
        // be a station name.
        for (std::string_view pattern : StationRecordFilePatterns)
            if (wildcardMatchNoCase(withoutExtension(pattern), candidate))
                return true;
    }
    return false;
}

bool isLastPassationFileName(std::string_view name) {
    return equalsNoCase(name, "WORIBEL.SOS") || equalsNoCase(name, "WORIBELS.SOS");
}

} // namespace oribel

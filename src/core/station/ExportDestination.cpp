/*
 * Decides whether an export may write to a given path and words the reason when it may not.
 * checkExportDestination follows a link first, then tests the kind of entry, the names, the
 * identity and first bytes of an existing file, and last the right to create in the folder. The
 * first refusal ends the check, so later tests work on a resolved target of an accepted kind.
 * Names stop files that do not exist yet, while the identities gathered by stationFiles stop an
 * existing file reached under another name.
 */
#include "station/ExportDestination.h"

#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/StationFiles.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

namespace oribel {

namespace fs = std::filesystem;

namespace {

bool isRecordFileName(std::string_view name) {
    return wildcardMatchNoCase("*.par", name) || wildcardMatchNoCase("*.pa5", name);
}

// The files of the station's folders that an export must never replace, whatever name it is given:
// its own files, and every record file of the common folder.
std::vector<FileIdentity> stationFiles(const Station& station, const fs::path& commun) {
    std::vector<FileIdentity> files;
    for (const fs::path& folder : {station.directory(), station.cheminDossier(station.DossierResultats), commun}) {
        // Compared by identity and not by path, so record files are also collected when the common
        // folder is one of the other two written differently.
        const bool common = fileIdentity(folder) == fileIdentity(commun);
        std::error_code error;
        // The error_code forms keep a missing or unreadable folder from throwing; its walk simply
        // ends.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (isStationFileName(name) || (common && isRecordFileName(name)))
                if (const auto identity = fileIdentity(it->path()))
                    files.push_back(*identity);
        }
    }
    return files;
}

} // namespace

ExportDestination checkExportDestination(const Station& station, const fs::path& destination) {
    ExportDestination checked;
    checked.target = destination;
    std::string named = destination.string();
    // named is captured by reference, so a refusal made after a link is followed shows both the
    // link and its target.
    auto refuse = [&](const std::string& why) {
        checked.verdict = ExportDestination::Verdict::Refused;
        checked.message = named + why;
        return checked;
    };

    EntryKind kind = entryKind(destination);
    if (kind == EntryKind::Symlink) {
        std::error_code error;
        // canonical resolves the whole chain of links and fails when its end does not exist, so a
        // dangling link is refused here.
        const fs::path followed = fs::canonical(destination, error);
        if (error)
            return refuse(" est un lien vers un fichier absent ou inaccessible : il n'est pas remplacé.");
        checked.target = followed;
        named += " (lien vers " + followed.string() + ")";
        kind = entryKind(followed);
    }
    switch (kind) {
    case EntryKind::Directory:
        return refuse(" est un dossier : il n'est pas remplacé.");
    case EntryKind::Symlink:
    case EntryKind::Other:
        return refuse(" n'est pas un fichier ordinaire (périphérique, tube...) : il n'est pas remplacé.");
    case EntryKind::Unknown:
        return refuse(" ne peut pas être examiné : il n'est pas remplacé.");
    case EntryKind::Missing:
    case EntryKind::Regular:
        break;
    }

    const std::string name = checked.target.filename().string();
    const auto stationFile = [](const std::string& n) { return isStationFileName(n) || isStationFileCopyName(n); };
    // Both names count: a link export.txt leading to Site.ini is stopped by the first test, a link
    // called Site.ini leading to notes.txt by the second.
    if (stationFile(name) || stationFile(destination.filename().string()))
        return refuse(" porte le nom d'un fichier de la station : il n'est pas remplacé.");
    const fs::path commun = station.cheminDossier(station.DossierCommun);
    const auto folder = fileIdentity(checked.target.parent_path());
    // Two empty optionals compare equal, so without the test on folder two folders that cannot be
    // identified would pass for the same one. A new name is refused here too, before its file
    // exists.
    if (folder && folder == fileIdentity(commun) && isRecordFileName(name))
        return refuse(" est un fichier de fiches du dossier commun : il n'est pas remplacé.");
    // Only an existing file has an identity and content to compare; a new name goes straight to
    // the folder check.
    if (kind == EntryKind::Regular) {
        const auto identity = fileIdentity(checked.target);
        const std::vector<FileIdentity> own = stationFiles(station, commun);
        if (identity && std::find(own.begin(), own.end(), *identity) != own.end())
            return refuse(" est un des fichiers de la station : il n'est pas remplacé.");
        const FileContent start = readFilePrefix(checked.target, 6);
        if (start.failure != ReadFailure::None)
            return refuse(" ne peut pas être lu : il n'est pas remplacé.");
        if (start.bytes == "WORIBE")
            return refuse(" est une sauvegarde : elle n'est pas remplacée.");
    }

    const std::string folderText = checked.target.parent_path().string();
    switch (createAccessBeside(checked.target)) {
    case CreateAccess::Allowed:
        break;
    case CreateAccess::NoFolder:
        checked.verdict = ExportDestination::Verdict::FolderUnwritable;
        checked.message = "Le dossier " + folderText + " n'existe pas : " + destination.string() + " n'est pas écrit.";
        break;
    case CreateAccess::Forbidden:
        checked.verdict = ExportDestination::Verdict::FolderUnwritable;
        checked.message = "Impossible de créer un fichier dans le dossier " + folderText + " : " +
                          destination.string() + " n'est pas écrit.";
        break;
    }
    return checked;
}

} // namespace oribel

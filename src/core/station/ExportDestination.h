// Where an export asked by the operator may be written: a new name or a regular file that is none of the
// station's own files, record files or saves. An export replaces its destination, so a wrong name typed
// by hand must never cost the station its configuration, its records or a pupil's save.
#pragma once

#include <filesystem>
#include <string>

namespace oribel {

class Station;

struct ExportDestination {
    enum class Verdict {
        Accepted,
        Refused,          // one of the station's files, a record file, a save, or no regular file
        FolderUnwritable, // its folder is missing or does not let files be created
    };
    Verdict verdict = Verdict::Accepted;
    // The file to write: the destination itself, or the regular file its symbolic link names.
    std::filesystem::path target;
    std::string message; // unless Accepted: the French message naming the destination
};

// Checks an absolute destination against the station's directory, results folder and common folder:
// refused when it is named as one of the station's own files or record files (isStationFileName) or as a
// copy of one (isStationFileCopyName: "Site.ini.bak", "kiosque.txt~"), when it is a .par or .pa5 file of
// the common folder, when it is one of the station's files under another name (hard or symbolic link),
// when its first six bytes make it a save, or when it is anything but a regular file or a new name (a
// directory, a device, a pipe, or a link to one of those or to nothing).
ExportDestination checkExportDestination(const Station& station, const std::filesystem::path& destination);

} // namespace oribel

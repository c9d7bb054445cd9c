// Records on their way to a common folder that is a share. A record is first kept, synced, in the station's
// own folder (the spool); a child process then appends it to the station's own records file in the common
// folder and takes it out of the spool. A share that hangs holds up that child, never the pupil nor the
// station's process; a share that is away (not mounted) is never written to in its place. Either way the
// record waits in the spool and is sent, exactly once, when the share answers again: at the next visit or
// the next start.
//
// The spool also takes back the records files of the identities the station had before (another boot,
// see recordIdentity): their records are appended to the current file, so that a centre keeps about one
// file per station over the years.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace oribel {

class ChildCaller;

// The spool, in the station folder.
inline constexpr std::string_view SpoolFolderName = ".oribel-fiches";
// Left in every common folder a station writes to: a folder the station wrote to before that lacks it is an
// empty mount point, not the share.
inline constexpr std::string_view CommonFolderMarkName = ".oribel-dossier-commun";
// In the spool, "<identity>.repli": the records file of an earlier identity of the station, to take back.
inline constexpr std::string_view TakeBackSuffix = ".repli";

enum class Delivery {
    Sent,    // in the common folder, with every record that waited
    Waiting, // safe in the spool, for a later send
    // Kept in the spool too, but the common folder cannot be reached and the station never wrote there: a
    // folder that is wrong rather than a share that is away.
    Unreachable,
    Failed, // the spool could not take it: nothing was kept
};

class RecordSpool {
public:
    // `caller` runs the sends; one send at a time per caller.
    RecordSpool(std::filesystem::path stationDir, std::filesystem::path commonDir, ChildCaller& caller);

    // Keeps the record (four lines, CR LF, Windows-1252) in the spool, then sends what waits, waiting for
    // the send at most `wait`.
    Delivery deposit(bool junior, std::string_view bytes, std::chrono::milliseconds wait);
    // Sends what waits: records, and the files of earlier identities to take back. Waits at most `wait`.
    Delivery send(std::chrono::milliseconds wait);

    // The records in the spool.
    std::size_t waiting() const;
    // Records or earlier files wait.
    bool hasWork() const;

    // The send itself, as the child runs it: the exit status (0 when nothing waits any more, 2 when the
    // common folder is away, 3 when it cannot be reached, 4 when another sender is still at work, 1 else).
    int sendNow() const;

private:
    std::filesystem::path m_station;
    std::filesystem::path m_common;
    ChildCaller& m_caller;
};

// The spool of the station in `stationDir`.
std::filesystem::path spoolFolder(const std::filesystem::path& stationDir);

// Whether the common folder is away: the station has written there before (its spool remembers it) and the
// folder no longer holds the mark it left, or it was a share and now lies on a local disk. `shared` says
// which it is now. The station's own folder is never away.
bool commonFolderAway(const std::filesystem::path& stationDir, const std::filesystem::path& commonDir, bool shared);

// After a write: the common folder holds the mark, and the station remembers the folder and its kind.
void rememberCommonFolder(const std::filesystem::path& stationDir, const std::filesystem::path& commonDir, bool shared);

// For the counsellor's statistics: how many records of this station wait in its spool, not counted in the
// common folder yet ("3 fiches de cette station attendent ..."); empty when none waits.
std::string messageFichesEnAttente(const std::filesystem::path& stationDir);

// Tells once per process, on the standard error, that the common folder is away and where the records wait.
void noteCommonFolderAway(const std::filesystem::path& stationDir, const std::filesystem::path& commonDir);

} // namespace oribel

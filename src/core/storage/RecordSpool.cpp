#include "storage/RecordSpool.h"

#include "storage/ChildCall.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/FileSystems.h"
#include "storage/Notes.h"
#include "storage/StationIdentity.h"
#include "storage/StatisticsRecords.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace oribel {

namespace fs = std::filesystem;

namespace {

// "<entry>.envoi": a send under way, "pid tag" then, once the place is known, " offset target".
constexpr std::string_view IntentSuffix = ".envoi";
// The spool entry of a file taken back: "repli-<identity>.par".
constexpr std::string_view TakeBackPrefix = "repli-";
// In the common folder, a file taken back while it is copied: ".<name>.repli-<identity that took it>".
constexpr std::string_view ClaimMark = ".repli-";
// The common folder the station writes to, and whether it was a share: two lines.
constexpr std::string_view StateName = "dossier-commun";

std::string_view extensionOf(bool junior) {
    return junior ? ".pa5" : ".par";
}

// A record waiting, as the spool names it: never hidden, ".par" or ".pa5".
bool isEntry(std::string_view name) {
    return !name.empty() && name.front() != '.' && (name.ends_with(".par") || name.ends_with(".pa5"));
}

// A record of a visit, not a file taken back.
bool isRecordWaiting(const std::string& name) {
    return isEntry(name) && !name.starts_with(TakeBackPrefix);
}

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    if (const auto entries = listDirectory(dir))
        for (const DirectoryEntry& entry : *entries)
            names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

bool present(const fs::path& path) {
    return entryKind(path) != EntryKind::Missing;
}

std::string normalText(const fs::path& dir) {
    std::error_code error;
    std::string text = (dir.is_absolute() ? dir : fs::absolute(dir, error)).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

bool alive(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

struct Intent {
    long pid = 0;
    std::string tag;
    std::optional<std::uint64_t> offset;
    fs::path target;
};

std::optional<Intent> readIntent(const fs::path& path) {
    const FileContent content = readRegularFile(path, MaxSettingsFileSize);
    if (content.failure != ReadFailure::None)
        return std::nullopt;
    std::string_view text = content.bytes;
    if (const std::size_t end = text.find('\n'); end != std::string_view::npos)
        text = text.substr(0, end);
    const auto field = [&text]() {
        const std::size_t blank = text.find(' ');
        const std::string_view value = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        return value;
    };
    Intent intent;
    const std::string_view pid = field();
    std::from_chars(pid.data(), pid.data() + pid.size(), intent.pid);
    intent.tag = field();
    const std::string_view offset = field();
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(offset.data(), offset.data() + offset.size(), value);
    if (!offset.empty() && error == std::errc() && end == offset.data() + offset.size() && !text.empty()) {
        intent.offset = value;
        intent.target = std::string(text);
    }
    return intent;
}

enum class Landed { Whole, None, Part, Other };

// What the target holds at `offset` of the record a sender was writing there.
Landed landed(const fs::path& target, std::uint64_t offset, std::string_view bytes) {
    const int fd = ::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Landed::None;
    struct stat status {};
    std::string read;
    Landed result = Landed::Other;
    if (::fstat(fd, &status) == 0) {
        const auto size = static_cast<std::uint64_t>(status.st_size);
        if (size == offset) {
            result = Landed::None;
        } else if (size > offset) {
            read.resize(static_cast<std::size_t>(std::min<std::uint64_t>(size - offset, bytes.size())));
            const ssize_t n = ::pread(fd, read.data(), read.size(), static_cast<off_t>(offset));
            if (n == static_cast<ssize_t>(read.size()) && bytes.starts_with(read))
                result = read.size() == bytes.size() ? Landed::Whole : Landed::Part;
        }
    }
    ::close(fd);
    return result;
}

// Settles the sends that a sender now gone left under way: a record that reached its file whole leaves the
// spool, a part of one is cut off its file (the station's own: nobody else writes there) and the record is
// sent again. False when a sender is still at work (a child held up by the share, of this run or an earlier
// one): the spool is then left to it.
bool settleIntents(const fs::path& spool) {
    for (const std::string& name : namesIn(spool)) {
        if (!name.ends_with(IntentSuffix) || name.front() == '.')
            continue;
        const fs::path intentPath = spool / name;
        const fs::path entry = spool / name.substr(0, name.size() - IntentSuffix.size());
        const std::optional<Intent> intent = readIntent(intentPath);
        if (intent && intent->tag == instanceTag() && intent->pid != ::getpid() && alive(intent->pid))
            return false;
        if (intent && intent->offset && present(entry)) {
            const FileContent record = readRegularFile(entry, MaxRecordsFileSize);
            if (record.failure != ReadFailure::None)
                return false;
            switch (landed(intent->target, *intent->offset, record.bytes)) {
            case Landed::Whole:
                if (!removeFile(entry))
                    return false;
                break;
            case Landed::Part:
                if (::truncate(intent->target.c_str(), static_cast<off_t>(*intent->offset)) != 0)
                    return false;
                break;
            case Landed::None:
            case Landed::Other:
                break;
            }
        }
        removeFile(intentPath);
    }
    return true;
}

// Takes back the records files of the earlier identities: each is renamed out of the series (so that only
// one station takes it, should a clone know the same identity), copied into the spool, then removed.
bool takeBack(const fs::path& spool, const fs::path& common, const std::string& identity) {
    std::vector<std::string> earlier;
    for (const std::string& name : namesIn(spool))
        if (name.ends_with(TakeBackSuffix) && name.front() != '.')
            earlier.push_back(name.substr(0, name.size() - TakeBackSuffix.size()));
    if (earlier.empty())
        return true;
    std::vector<std::string> ours = earlier;
    ours.push_back(identity);
    const std::vector<std::string> commonNames = namesIn(common);
    bool complete = true;
    for (const std::string& old : earlier) {
        bool left = false;
        for (const bool junior : {false, true}) {
            const std::string name = nomFichierPoste(old, junior);
            // A claim of ours that a crash left under way, or a new one.
            std::optional<fs::path> claimed;
            for (const std::string& candidate : commonNames)
                for (const std::string& claimer : ours)
                    if (candidate.size() > name.size() + 1 && candidate.front() == '.' &&
                        equalsNoCase(candidate.substr(1, name.size()), name) &&
                        candidate.substr(name.size() + 1) == std::string(ClaimMark) + claimer)
                        claimed = common / candidate;
            if (!claimed) {
                const std::optional<fs::path> source = findFileNoCase(common, name);
                if (!source)
                    continue;
                claimed = common / ("." + source->filename().string() + std::string(ClaimMark) + identity);
                if (::rename(source->c_str(), claimed->c_str()) != 0) {
                    left = left || errno != ENOENT;
                    continue;
                }
            }
            const fs::path entry = spool / (std::string(TakeBackPrefix) + old + std::string(extensionOf(junior)));
            if (!present(entry) && !present(fs::path(entry.string() + std::string(IntentSuffix)))) {
                const FileContent content = readRegularFile(*claimed, MaxRecordsFileSize);
                if (content.failure != ReadFailure::None) {
                    left = true;
                    continue;
                }
                // Whole lines only: what a cut write left after the last line end is no record.
                const std::size_t end = content.bytes.rfind('\n');
                const std::string_view lines =
                    end == std::string::npos ? std::string_view() : std::string_view(content.bytes).substr(0, end + 1);
                if (!lines.empty() && createExclusive(entry, lines) != CreateStatus::Created) {
                    left = true;
                    continue;
                }
            }
            left = !removeFile(*claimed) || left;
        }
        if (left || !removeFile(spool / (old + std::string(TakeBackSuffix))))
            complete = false;
    }
    return complete;
}

// Appends each record of the spool to the station's own file of its series, the oldest first. `sent` tells
// whether any reached the common folder.
bool sendEntries(const fs::path& spool, const fs::path& common, const std::string& identity, bool& sent) {
    const std::string owner = std::to_string(::getpid()) + " " + instanceTag();
    std::vector<std::string> names = namesIn(spool);
    // The records taken back from earlier files are older than any record of the spool.
    std::stable_partition(names.begin(), names.end(),
                          [](const std::string& name) { return name.starts_with(TakeBackPrefix); });
    for (const std::string& name : names) {
        if (!isEntry(name))
            continue;
        const fs::path entry = spool / name;
        const FileContent record = readRegularFile(entry, MaxRecordsFileSize);
        if (record.failure != ReadFailure::None)
            return false;
        if (record.bytes.empty()) {
            removeFile(entry);
            continue;
        }
        const fs::path target = resolveNoCase(common, nomFichierPoste(identity, name.ends_with(".pa5")));
        const fs::path intent = spool / (name + std::string(IntentSuffix));
        // Claimed before the share is touched: a later sender leaves this record alone while this one lives.
        if (!replaceAtomically(intent, owner + "\n"))
            return false;
        const auto lock = FileLock::acquire(target, O_RDWR | O_APPEND | O_CREAT);
        struct stat before {};
        if (!lock || ::fstat(lock->fd(), &before) != 0) {
            removeFile(intent);
            return false;
        }
        if (!replaceAtomically(intent, owner + " " + std::to_string(before.st_size) + " " + target.string() + "\n")) {
            removeFile(intent);
            return false;
        }
        if (!writeAll(lock->fd(), record.bytes) || !syncRetrying(lock->fd())) {
            // The file is this station's alone: a part of a record never stays in it.
            [[maybe_unused]] const int rc = ::ftruncate(lock->fd(), before.st_size);
            removeFile(intent);
            return false;
        }
        sent = true;
        removeFile(entry);
        removeFile(intent);
    }
    return true;
}

// The identity of the station's records file, drawn before any child runs: the child finds it known.
std::string ownIdentity(const fs::path& station) {
    return recordIdentity(station).current;
}

void noteShareSilent(const fs::path& station, const fs::path& common) {
    static std::atomic<bool> noted{false};
    if (!noted.exchange(true))
        writeNote("le dossier commun " + common.string() +
                  " ne répond pas : les fiches de statistiques attendent dans " + spoolFolder(station).string() +
                  " et y seront déposées dès qu'il répondra.");
}

} // namespace

fs::path spoolFolder(const fs::path& stationDir) {
    return stationDir / SpoolFolderName;
}

RecordSpool::RecordSpool(fs::path stationDir, fs::path commonDir, ChildCaller& caller)
    : m_station(std::move(stationDir)), m_common(std::move(commonDir)), m_caller(caller) {}

Delivery RecordSpool::deposit(bool junior, std::string_view bytes, std::chrono::milliseconds wait) {
    ownIdentity(m_station);
    const fs::path spool = spoolFolder(m_station);
    std::error_code error;
    fs::create_directories(spool, error);
    // Named by time, so that the records go in the order of the visits.
    static std::atomic<unsigned> counter{0};
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::string stamp = std::to_string(now);
    stamp.insert(0, stamp.size() < 20 ? 20 - stamp.size() : 0, '0');
    const std::string name =
        stamp + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + std::string(extensionOf(junior));
    if (createExclusive(spool / name, bytes) != CreateStatus::Created)
        return Delivery::Failed;
    return send(wait);
}

Delivery RecordSpool::send(std::chrono::milliseconds wait) {
    ownIdentity(m_station);
    switch (m_caller.run([this] { return sendNow(); }, wait)) {
    case ChildCaller::Outcome::Done:
        return Delivery::Sent;
    case ChildCaller::Outcome::Failed:
        if (m_caller.status() == 2)
            noteCommonFolderAway(m_station, m_common);
        return m_caller.status() == 3 ? Delivery::Unreachable : Delivery::Waiting;
    case ChildCaller::Outcome::Late:
    case ChildCaller::Outcome::Busy:
        // A send not waited for (start-up) says nothing yet.
        if (wait.count() > 0)
            noteShareSilent(m_station, m_common);
        return Delivery::Waiting;
    }
    return Delivery::Waiting;
}

int RecordSpool::sendNow() const {
    const fs::path spool = spoolFolder(m_station);
    const std::optional<MountEntry> mount = mountOf(m_common);
    const bool shared = mount && isSharedFileSystemType(mount->type);
    if (commonFolderAway(m_station, m_common, shared))
        return 2;
    std::error_code error;
    if (!fs::is_directory(m_common, error))
        return 3;
    const std::string identity = recordIdentity(m_station).current;
    if (!settleIntents(spool))
        return 4;
    removeStaleTemporaries(m_common);
    bool sent = false;
    bool complete = takeBack(spool, m_common, identity);
    complete = sendEntries(spool, m_common, identity, sent) && complete;
    if (sent || complete)
        rememberCommonFolder(m_station, m_common, shared);
    return complete ? 0 : 1;
}

std::size_t RecordSpool::waiting() const {
    const std::vector<std::string> names = namesIn(spoolFolder(m_station));
    return static_cast<std::size_t>(std::count_if(names.begin(), names.end(), isRecordWaiting));
}

bool RecordSpool::hasWork() const {
    for (const std::string& name : namesIn(spoolFolder(m_station)))
        if (isEntry(name) || (name.front() != '.' && name.ends_with(TakeBackSuffix)))
            return true;
    return false;
}

bool commonFolderAway(const fs::path& stationDir, const fs::path& commonDir, bool shared) {
    if (normalText(commonDir) == normalText(stationDir))
        return false; // the station's own folder: never away while the station runs
    const FileContent state = readRegularFile(spoolFolder(stationDir) / StateName, MaxSettingsFileSize);
    if (state.failure != ReadFailure::None)
        return false;
    const std::string_view text = state.bytes;
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos || text.substr(0, end) != normalText(commonDir))
        return false; // never written there: a new common folder
    const bool wasShared = text.substr(end + 1).starts_with("partage");
    return (wasShared && !shared) || !present(commonDir / CommonFolderMarkName);
}

void rememberCommonFolder(const fs::path& stationDir, const fs::path& commonDir, bool shared) {
    if (normalText(commonDir) == normalText(stationDir))
        return;
    const fs::path mark = commonDir / CommonFolderMarkName;
    if (!present(mark))
        createExclusive(mark, "Dossier commun des stations ORIBEL : ce fichier lui permet de reconnaître ce "
                              "dossier. Ne pas le supprimer.\r\n");
    const std::string state = normalText(commonDir) + "\n" + (shared ? "partage" : "local") + "\n";
    const fs::path file = spoolFolder(stationDir) / StateName;
    if (readRegularFile(file, MaxSettingsFileSize).bytes == state)
        return;
    std::error_code error;
    fs::create_directories(spoolFolder(stationDir), error);
    replaceAtomically(file, state);
}

std::string messageFichesEnAttente(const fs::path& stationDir) {
    const std::vector<std::string> names = namesIn(spoolFolder(stationDir));
    const auto waiting = std::count_if(names.begin(), names.end(), isRecordWaiting);
    if (waiting == 0)
        return {};
    const std::string count = waiting == 1 ? "1 fiche de cette station attend"
                                           : std::to_string(waiting) + " fiches de cette station attendent";
    return count + " dans " + spoolFolder(stationDir).string() +
           " que le dossier commun réponde : elles n'y sont pas encore comptées.";
}

void noteCommonFolderAway(const fs::path& stationDir, const fs::path& commonDir) {
    static std::atomic<bool> noted{false};
    if (!noted.exchange(true))
        writeNote("le dossier commun " + commonDir.string() +
                  " n'est pas celui où cette station a écrit jusqu'ici (partage non monté ?) : les fiches de "
                  "statistiques attendent dans " +
                  spoolFolder(stationDir).string() +
                  " et y seront déposées à son retour. Si c'est bien le nouveau dossier commun, supprimez le "
                  "fichier " +
                  (spoolFolder(stationDir) / StateName).string() + ".");
}

} // namespace oribel

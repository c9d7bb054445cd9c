// Every platform call for reading, locking, replacing, renaming and syncing files lives here, so that another
// platform replaces this one pair of files. Locks are POSIX open-file-description locks on the whole file:
// they conflict between two opens of the same file even inside one process.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

// An open file holding a whole-file lock; unlocks and closes on destruction.
class FileLock {
public:
    // Opens path with openFlags (plus O_CLOEXEC; mode 0644 when creating) and locks the whole file:
    // a write lock, or a read lock when the file is opened O_RDONLY. A held lock is retried every 20 ms
    // until timeout. nullopt when the file cannot be opened or locked in time. On a file system without
    // locks (ENOLCK, EOPNOTSUPP) the file is given open and unlocked rather than not at all.
    static std::optional<FileLock> acquire(const std::filesystem::path& path, int openFlags,
                                           std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Why acquire() gave nothing: the open failed (errno kept), the lock stayed held until the
    // timeout, or locking failed for another reason (errno kept).
    enum class Failure { None, Open, Timeout, Lock };
    static std::optional<FileLock> acquire(const std::filesystem::path& path, int openFlags,
                                           std::chrono::milliseconds timeout, Failure& failure);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    // The locked descriptor; all reads and writes of the file go through it.
    int fd() const { return m_fd; }
    // False on a file system that has no locks: the file is open but not locked (noted once on stderr).
    bool locked() const { return m_locked; }

private:
    FileLock(int fd, bool locked) : m_fd(fd), m_locked(locked) {}
    void release() noexcept;

    int m_fd = -1;
    bool m_locked = false;
};

// Writes all the bytes to fd, going on after interrupted and short writes; false on an error.
bool writeAll(int fd, std::string_view bytes);
// fsync of fd, tried again when interrupted.
bool syncRetrying(int fd);

enum class WriteStatus { Ok, Locked, Failed };

// Appends bytes at the end of the file under the lock, in one O_APPEND write, then fsync. A missing file
// is created with the bytes already in it (as createExclusive), so a failure never leaves an empty file.
// Locked when the lock could not be had within timeout; on a failed write the file is cut back (when
// it was locked: on a file system without locks, another writer's bytes may follow).
WriteStatus appendLocked(const std::filesystem::path& path, std::string_view bytes,
                         std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Replaces the whole content of the file (created if missing) under the lock, then fsync.
WriteStatus writeLocked(const std::filesystem::path& path, std::string_view bytes,
                        std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Writes a temporary file beside path, syncs it and renames it over path: path holds either its old
// content or the new one, never a mix. On failure the temporary is removed and path is untouched.
// Temporaries are named "." + name + ".oribel-tmp." + host + "_" + instance tag + "." + pid + "." + n.
bool replaceAtomically(const std::filesystem::path& path, std::string_view bytes);

// A new content for a file, written piece by piece into a temporary file beside it (named as
// replaceAtomically's), which takes the file's name only on commit(): the file holds its old content or
// the whole new one, never a part of it. Without commit(), the temporary is removed.
class FileReplacement {
public:
    // nullopt when the temporary cannot be created.
    static std::optional<FileReplacement> begin(const std::filesystem::path& path);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // Buffered; false once a write has failed.
    bool write(std::string_view bytes);
    // Writes what is buffered, syncs, and renames the temporary over the file (keeping the replaced file's
    // permissions); false, and the file untouched, on failure.
    bool commit();

private:
    FileReplacement(std::filesystem::path path, std::filesystem::path temporary, int fd, int slot);
    bool flush();
    void abandon() noexcept;

    std::filesystem::path m_path;
    std::filesystem::path m_temporary;
    int m_fd = -1;
    int m_slot = -1; // the signal handler's hold on the temporary
    std::string m_buffer;
    bool m_failed = false;
};

enum class CreateStatus { Created, AlreadyExists, Failed };

// Creates a new file with bytes; never touches a file that already exists. The bytes are written and
// synced in a temporary file first, which then takes the name without replacing anything: the name never
// shows an empty or partial file, even to another station or after a crash.
CreateStatus createExclusive(const std::filesystem::path& path, std::string_view bytes);

// Largest files the readers accept, by kind: a file beyond its bound is not one of ours.
// Configuration, site identity, saves and last-passation files.
inline constexpr std::uintmax_t MaxSettingsFileSize = std::uintmax_t{1} << 20;
// Item files and norms.
inline constexpr std::uintmax_t MaxDataFileSize = std::uintmax_t{16} << 20;
// Statistics records.
inline constexpr std::uintmax_t MaxRecordsFileSize = std::uintmax_t{1} << 30;

enum class ReadFailure { None, Missing, NotRegular, TooLarge, ReadError };

// The whole content of a regular file (or of a link to one) of at most maxBytes. A pipe, a device or a
// directory is refused without being read, and reading stops past maxBytes even while the file grows.
// On failure the bytes are empty and `failure` says why.
struct FileContent {
    ReadFailure failure = ReadFailure::None;
    std::string bytes;
};
FileContent readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Renames from to to; false (and nothing moved, errno EEXIST) when to already exists.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the temporaries that writers of this program left in dir when they were killed: those of this
// system (host name and instance tag) whose process is gone, and those of other systems, clones with the same
// host name included, older than ageOfOthers. Gives how many went.
int removeStaleTemporaries(const std::filesystem::path& dir, std::chrono::hours ageOfOthers = std::chrono::hours(24));

struct DirectoryEntry;
// The same, among the entries of dir that a listing has just read (listDirectory): no second pass over dir.
int removeStaleTemporariesListed(const std::filesystem::path& dir, const std::vector<DirectoryEntry>& entries,
                                 std::chrono::hours ageOfOthers = std::chrono::hours(24));

// A temporary file beside a target, named as the other writers here name theirs (so that
// removeStaleTemporaries finds it after a crash), removed on destruction unless committed.
class TemporaryFile {
public:
    // Creates the empty file beside `target`; nullopt (errno kept) when the folder does not allow it.
    static std::optional<TemporaryFile> create(const std::filesystem::path& target);

    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const std::filesystem::path& path() const { return m_path; }
    // Syncs the file, gives it the permissions of the target it replaces, and renames it over the target.
    // False (the temporary still there, removed on destruction) when one of these fails.
    bool commit();

private:
    TemporaryFile(std::filesystem::path target, std::filesystem::path path, int fd, int slot)
        : m_target(std::move(target)), m_path(std::move(path)), m_fd(fd), m_slot(slot) {}

    std::filesystem::path m_target;
    std::filesystem::path m_path;
    int m_fd = -1;
    int m_slot = -1;
};

enum class CreateAccess { Allowed, NoFolder, Forbidden };
// Whether a new file can be created in the folder of `target`, found by creating a temporary there and
// removing it: permissions, read-only mounts and folders that forbid it all answer the same way.
CreateAccess createAccessBeside(const std::filesystem::path& target);

// From now on SIGINT, SIGTERM and SIGHUP first remove the temporary files this process is writing, then end
// it as the signal would have (a signal the process ignores stays ignored). For command-line programs.
void removeTemporariesOnSignals();

enum class ReplaceStatus { Replaced, Symlink, NotRegular, Failed };

// As replaceAtomically, for a file that must be a regular file of its folder: a symbolic link (Symlink) or
// anything else than a regular file (NotRegular) in its place is left alone, and nothing is written through
// it. Failed when the temporary cannot be written or renamed (the old file then stays whole).
ReplaceStatus replaceRegularFile(const std::filesystem::path& path, std::string_view bytes);

// The kind of the directory entry itself, a symbolic link not followed.
enum class EntryKind { Missing, Regular, Symlink, Directory, Other, Unknown };
EntryKind entryKind(const std::filesystem::path& path);

// What tells one file from another, whatever its names (hard links, links, other spellings).
struct FileIdentity {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
// The identity of the file path names, links followed; nullopt when it cannot be reached.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

// At most the first maxBytes bytes of a regular file (or of a link to one), read without blocking on a
// pipe or acting on a device: those are refused (NotRegular) without being read.
FileContent readFilePrefix(const std::filesystem::path& path, std::size_t maxBytes);

// One entry of a directory and its status, links followed as the readers follow them.
struct DirectoryEntry {
    std::string name;
    // None for a regular file; Missing for a link to nothing, NotRegular for anything but a file, ReadError
    // when the status could not be had (a loop of links, an access error).
    ReadFailure failure = ReadFailure::None;
    std::uintmax_t size = 0;
    std::int64_t mtimeSeconds = 0;
    std::int64_t mtimeNanoseconds = 0;
};

// The entries of dir but "." and "..", in one pass over the directory and one status per entry: what
// listing the names with their sizes and dates costs. nullopt when dir cannot be listed.
std::optional<std::vector<DirectoryEntry>> listDirectory(const std::filesystem::path& dir);

// readFilePrefix of each of `names` in dir, in the same order, read by up to maxInFlight threads at a
// time: a network share answers requests in parallel, so that many files cost about what one costs. Once
// *stop is set no more files are opened: the names not read by then come back Missing.
std::vector<FileContent> readFilePrefixes(const std::filesystem::path& dir, const std::vector<std::string>& names,
                                          std::size_t maxBytes, unsigned maxInFlight,
                                          const std::atomic<bool>* stop = nullptr);

// Tests only: behave as a file system whose lock calls fail with ENOLCK.
void simulateFileSystemWithoutLocks(bool simulate);

// Removes a file (not a directory).
bool removeFile(const std::filesystem::path& path);

// True when path is an existing file made read-only: no write permission bit in its mode, or no write
// access for this process. A rename would still replace it, so writers that must respect it ask first.
bool isReadOnly(const std::filesystem::path& path);

// True when both paths can be reached and lie on the same file system (same device).
bool onSameFileSystem(const std::filesystem::path& a, const std::filesystem::path& b);

// The current directory, without a trailing '/' (except for "/"); empty when it cannot be known.
std::string currentDirectory();

} // namespace oribel

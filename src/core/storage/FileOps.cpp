// POSIX implementation of file locking, atomic replacement, exclusive creation and renaming.
#include "storage/FileOps.h"
#include "storage/Notes.h"
#include "storage/StationIdentity.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace oribel {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kRetryInterval{20};
constexpr mode_t kFileMode = 0644;

// Set by tests to behave as on a file system without locks.
std::atomic<bool> g_simulateNoLocks{false};

int openRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void closeKeepingErrno(int fd) {
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

// Whole-file open-file-description lock of the given type, without waiting.
int setLock(int fd, short type) {
    if (g_simulateNoLocks && type != F_UNLCK) {
        errno = ENOLCK;
        return -1;
    }
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    int rc;
    do {
        rc = ::fcntl(fd, F_OFD_SETLK, &lock);
    } while (rc < 0 && errno == EINTR);
    return rc;
}

} // namespace

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncRetrying(int fd) {
    int rc;
    do {
        rc = ::fsync(fd);
    } while (rc < 0 && errno == EINTR);
    return rc == 0;
}

namespace {

fs::path directoryOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// Makes a rename or creation inside dir durable. Some file systems refuse fsync on a directory; the
// change itself is done by then, so this is best effort.
void syncDirectory(const fs::path& dir) {
    const int fd = openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return;
    syncRetrying(fd);
    ::close(fd);
}

// Errors by which a file system says it has no locks at all (some network mounts).
bool locksUnsupported(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == EINVAL;
}

void noteUnlockedWrites(const fs::path& path) {
    static std::atomic<bool> noted{false};
    if (!noted.exchange(true))
        writeNote("le dossier " + directoryOf(path).string() +
                  " ne permet pas de verrouiller les fichiers ; les fichiers y sont écrits sans verrou.");
}

constexpr std::string_view TemporaryMark = ".oribel-tmp.";

// Who writes a temporary, as its name says: the host name and the instance tag, so that a clone of this
// system with the same host name never takes this one's temporaries for its own.
std::string temporaryOwner() {
    char name[256] = {};
    std::string host = ::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0' ? "poste" : name;
    for (char& c : host)
        if (c == '/' || c == '.')
            c = '_';
    return host + "_" + instanceTag();
}

// The temporaries this process is writing, for the signal handler to remove: each slot is free, being
// filled with a path, or holding one. Fixed storage and lock-free atomics keep the handler async-signal-safe.
constexpr int kTemporarySlots = 16;
enum SlotState : int { SlotFree, SlotFilling, SlotHeld };
struct TemporarySlot {
    std::atomic<int> state{SlotFree};
    char path[PATH_MAX] = {};
};
TemporarySlot g_temporaries[kTemporarySlots];
static_assert(std::atomic<int>::is_always_lock_free);

// The slot now holding path; -1 when none is free (the temporary is then only removed at a later start).
int holdTemporary(const fs::path& path) {
    const std::string& text = path.native();
    if (text.size() >= PATH_MAX)
        return -1;
    for (int slot = 0; slot < kTemporarySlots; ++slot) {
        int expected = SlotFree;
        if (g_temporaries[slot].state.compare_exchange_strong(expected, SlotFilling)) {
            std::memcpy(g_temporaries[slot].path, text.c_str(), text.size() + 1);
            g_temporaries[slot].state.store(SlotHeld);
            return slot;
        }
    }
    return -1;
}

// Called once the temporary was renamed or removed.
void releaseTemporary(int slot) {
    if (slot >= 0)
        g_temporaries[slot].state.store(SlotFree);
}

// Creates and opens a new temporary file beside path: "." + name + ".oribel-tmp." + host + "." + pid + "." + n.
// The host and process in the name let a later start-up tell its own stale temporaries. `slot` is the one
// holding it for the signal handler (see holdTemporary).
int createTemporary(const fs::path& path, fs::path& temporary, int& slot) {
    static std::atomic<unsigned> counter{0};
    slot = -1;
    const std::string base = "." + path.filename().string() + std::string(TemporaryMark) + temporaryOwner() + "." +
                             std::to_string(::getpid()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = directoryOf(path) / (base + std::to_string(counter++));
        const int fd = openRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
        if (fd >= 0)
            slot = holdTemporary(temporary);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// A synced temporary file beside path holding bytes; false (and nothing left behind) on failure. On success
// the caller renames or removes it, then releases `slot`.
bool writeTemporary(const fs::path& path, std::string_view bytes, fs::path& temporary, mode_t mode, int& slot) {
    const int fd = createTemporary(path, temporary, slot);
    if (fd < 0)
        return false;
    if (mode != 0)
        ::fchmod(fd, mode);
    const bool written = writeAll(fd, bytes) && syncRetrying(fd);
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return true;
    ::unlink(temporary.c_str());
    releaseTemporary(slot);
    return false;
}

// Removes the temporaries being written, then lets the signal end the process (SA_RESETHAND put the default
// action back; the signal, blocked in here, is delivered on return).
extern "C" void removeTemporariesThenEnd(int signal) {
    const int saved = errno;
    for (TemporarySlot& slot : g_temporaries)
        if (slot.state.load() == SlotHeld)
            ::unlink(slot.path);
    ::raise(signal);
    errno = saved;
}

WriteStatus statusOf(FileLock::Failure failure) {
    return failure == FileLock::Failure::Timeout ? WriteStatus::Locked : WriteStatus::Failed;
}

} // namespace

std::optional<FileLock> FileLock::acquire(const fs::path& path, int openFlags, std::chrono::milliseconds timeout) {
    Failure failure = Failure::None;
    return acquire(path, openFlags, timeout, failure);
}

std::optional<FileLock> FileLock::acquire(const fs::path& path, int openFlags, std::chrono::milliseconds timeout,
                                          Failure& failure) {
    const int fd = openRetrying(path.c_str(), openFlags | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        failure = Failure::Open;
        return std::nullopt;
    }
    const short type = (openFlags & O_ACCMODE) == O_RDONLY ? F_RDLCK : F_WRLCK;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (setLock(fd, type) != 0) {
        if (locksUnsupported(errno)) {
            // Losing every visit would be worse than writing unlocked on such a share.
            noteUnlockedWrites(path);
            failure = Failure::None;
            return FileLock(fd, false);
        }
        if (errno != EACCES && errno != EAGAIN) {
            failure = Failure::Lock;
            closeKeepingErrno(fd);
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            failure = Failure::Timeout;
            closeKeepingErrno(fd);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kRetryInterval);
    }
    failure = Failure::None;
    return FileLock(fd, true);
}

FileLock::FileLock(FileLock&& other) noexcept : m_fd(other.m_fd), m_locked(other.m_locked) {
    other.m_fd = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        m_locked = other.m_locked;
        other.m_fd = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    release();
}

void FileLock::release() noexcept {
    if (m_fd < 0)
        return;
    if (m_locked)
        setLock(m_fd, F_UNLCK);
    ::close(m_fd);
    m_fd = -1;
}

WriteStatus appendLocked(const fs::path& path, std::string_view bytes, std::chrono::milliseconds timeout) {
    for (;;) {
        FileLock::Failure failure = FileLock::Failure::None;
        const auto lock = FileLock::acquire(path, O_RDWR | O_APPEND, timeout, failure);
        if (!lock) {
            if (failure != FileLock::Failure::Open || errno != ENOENT)
                return statusOf(failure);
            // A new file appears with its first record in it, never empty.
            switch (createExclusive(path, bytes)) {
            case CreateStatus::Created:
                return WriteStatus::Ok;
            case CreateStatus::AlreadyExists:
                continue; // created by another writer in the meantime: append to it
            case CreateStatus::Failed:
                return WriteStatus::Failed;
            }
        }
        // O_APPEND: the kernel puts each write at the end of the file as it stands then. A seek to the end
        // followed by a write would let an unlocked writer land on bytes another one has just added.
        struct stat before {};
        if (::fstat(lock->fd(), &before) != 0)
            return WriteStatus::Failed;
        if (!writeAll(lock->fd(), bytes)) {
            // Do not leave half a record behind. Without the lock, the bytes after `before` may be another
            // writer's by now: they are left alone.
            if (lock->locked()) {
                [[maybe_unused]] const int rc = ::ftruncate(lock->fd(), before.st_size);
            }
            return WriteStatus::Failed;
        }
        return syncRetrying(lock->fd()) ? WriteStatus::Ok : WriteStatus::Failed;
    }
}

WriteStatus writeLocked(const fs::path& path, std::string_view bytes, std::chrono::milliseconds timeout) {
    FileLock::Failure failure = FileLock::Failure::None;
    // No O_TRUNC: the content may only change once the lock is held.
    const auto lock = FileLock::acquire(path, O_RDWR | O_CREAT, timeout, failure);
    if (!lock)
        return statusOf(failure);
    if (::ftruncate(lock->fd(), 0) != 0 || ::lseek(lock->fd(), 0, SEEK_SET) != 0)
        return WriteStatus::Failed;
    if (!writeAll(lock->fd(), bytes))
        return WriteStatus::Failed;
    return syncRetrying(lock->fd()) ? WriteStatus::Ok : WriteStatus::Failed;
}

bool replaceAtomically(const fs::path& path, std::string_view bytes) {
    // Keep the permissions of the file being replaced.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0;
    fs::path temporary;
    int slot = -1;
    if (!writeTemporary(path, bytes, temporary, mode, slot))
        return false;
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        releaseTemporary(slot);
        return false;
    }
    releaseTemporary(slot);
    syncDirectory(directoryOf(path));
    return true;
}

std::optional<FileReplacement> FileReplacement::begin(const fs::path& path) {
    fs::path temporary;
    int slot = -1;
    const int fd = createTemporary(path, temporary, slot);
    if (fd < 0)
        return std::nullopt;
    return FileReplacement(path, std::move(temporary), fd, slot);
}

FileReplacement::FileReplacement(fs::path path, fs::path temporary, int fd, int slot)
    : m_path(std::move(path)), m_temporary(std::move(temporary)), m_fd(fd), m_slot(slot) {}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : m_path(std::move(other.m_path)), m_temporary(std::move(other.m_temporary)), m_fd(other.m_fd),
      m_slot(other.m_slot), m_buffer(std::move(other.m_buffer)), m_failed(other.m_failed) {
    other.m_fd = -1;
    other.m_slot = -1;
}

FileReplacement::~FileReplacement() {
    abandon();
}

void FileReplacement::abandon() noexcept {
    if (m_fd < 0)
        return;
    ::close(m_fd);
    ::unlink(m_temporary.c_str());
    releaseTemporary(m_slot);
    m_slot = -1;
    m_fd = -1;
}

bool FileReplacement::flush() {
    if (!m_failed && !writeAll(m_fd, m_buffer))
        m_failed = true;
    m_buffer.clear();
    return !m_failed;
}

bool FileReplacement::write(std::string_view bytes) {
    constexpr std::size_t BufferSize = std::size_t{1} << 18;
    if (m_fd < 0 || m_failed)
        return false;
    m_buffer.append(bytes);
    return m_buffer.size() < BufferSize || flush();
}

bool FileReplacement::commit() {
    if (m_fd < 0 || !flush())
        return false;
    struct stat old {};
    if (::stat(m_path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    const bool synced = syncRetrying(m_fd);
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    const bool renamed = synced && closed && ::rename(m_temporary.c_str(), m_path.c_str()) == 0;
    if (!renamed)
        ::unlink(m_temporary.c_str());
    releaseTemporary(m_slot);
    m_slot = -1;
    if (!renamed)
        return false;
    syncDirectory(directoryOf(m_path));
    return true;
}

CreateStatus createExclusive(const fs::path& path, std::string_view bytes) {
    // The content is complete before the name appears: a killed process leaves no empty file.
    fs::path temporary;
    int slot = -1;
    if (!writeTemporary(path, bytes, temporary, 0, slot))
        return CreateStatus::Failed;
    // Never replaces: EEXIST when the name is taken.
    if (!renameNoReplace(temporary, path)) {
        const bool taken = errno == EEXIST;
        ::unlink(temporary.c_str());
        releaseTemporary(slot);
        return taken ? CreateStatus::AlreadyExists : CreateStatus::Failed;
    }
    releaseTemporary(slot);
    syncDirectory(directoryOf(path));
    return CreateStatus::Created;
}

FileContent readRegularFile(const fs::path& path, std::uintmax_t maxBytes) {
    FileContent content;
    auto failWith = [&content](ReadFailure failure) {
        content.failure = failure;
        content.bytes.clear();
        return content;
    };
    auto openFailure = [] {
        return errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::ReadError;
    };
    auto kindFailure = [maxBytes](const struct stat& info) {
        if (!S_ISREG(info.st_mode))
            return ReadFailure::NotRegular;
        return static_cast<std::uintmax_t>(info.st_size) > maxBytes ? ReadFailure::TooLarge : ReadFailure::None;
    };

    // Looked at before opening: opening a device may act on it, opening a pipe waits for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return failWith(openFailure());
    if (const ReadFailure failure = kindFailure(info); failure != ReadFailure::None)
        return failWith(failure);

    // The name may have been replaced since: O_NONBLOCK keeps a pipe from blocking the open, and the
    // opened file itself is checked again.
    const int fd = openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd < 0)
        return failWith(openFailure());
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &info) != 0)
        return failWith(ReadFailure::ReadError);
    if (const ReadFailure failure = kindFailure(info); failure != ReadFailure::None)
        return failWith(failure);
    if (::fcntl(fd, F_SETFL, 0) != 0)
        return failWith(ReadFailure::ReadError);

    content.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return failWith(ReadFailure::ReadError);
        }
        if (got == 0)
            return content;
        // A file that grows while it is read is still held to the bound.
        if (content.bytes.size() + static_cast<std::size_t>(got) > maxBytes)
            return failWith(ReadFailure::TooLarge);
        content.bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

bool renameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
#endif
    // The file system cannot rename without replacing: a hard link fails on an existing target.
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0)
            return true;
        ::unlink(to.c_str());
        return false;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != ENOSYS)
        return false;
    // No hard links either (FAT, some shares): check then rename, which leaves a tiny window.
    struct stat target {};
    if (::lstat(to.c_str(), &target) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT)
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

namespace {

// Whether `name` is a temporary of this program that its writer has surely left: `age` is asked only for
// such a name.
bool isStaleTemporary(const std::string& name, const std::function<std::optional<std::chrono::seconds>()>& age,
                      std::chrono::hours ageOfOthers) {
    const std::size_t mark = name.rfind(TemporaryMark);
    if (name.empty() || name.front() != '.' || mark == std::string::npos)
        return false;
    // host.pid.n after the mark; the host has no dots.
    const std::string tail = name.substr(mark + TemporaryMark.size());
    const std::size_t dot1 = tail.find('.');
    const std::size_t dot2 = dot1 == std::string::npos ? dot1 : tail.find('.', dot1 + 1);
    if (dot2 == std::string::npos)
        return false;
    const std::string host = tail.substr(0, dot1);
    const std::string pidText = tail.substr(dot1 + 1, dot2 - dot1 - 1);
    long pid = 0;
    const auto [end, error] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
    if (error != std::errc() || end != pidText.data() + pidText.size() || pid <= 0)
        return false;
    // Only a temporary left for long is surely dead when its process cannot be asked (another station, a
    // clone) or when its number may have been given to another process since.
    const std::optional<std::chrono::seconds> written = age();
    if (written && *written > ageOfOthers)
        return true;
    // The host name alone: written by an earlier version of this program, which named its own that way.
    const std::string ownHost = temporaryOwner();
    const std::string legacyHost = ownHost.substr(0, ownHost.rfind('_'));
    return (host == ownHost || host == legacyHost) && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
           errno == ESRCH;
}

} // namespace

int removeStaleTemporaries(const fs::path& dir, std::chrono::hours ageOfOthers) {
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec)
        return 0;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        const auto age = [&]() -> std::optional<std::chrono::seconds> {
            std::error_code error;
            const auto written = fs::last_write_time(it->path(), error);
            if (error)
                return std::nullopt;
            return std::chrono::duration_cast<std::chrono::seconds>(now - written);
        };
        if (isStaleTemporary(it->path().filename().string(), age, ageOfOthers) && it->is_regular_file(ec) &&
            ::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

int removeStaleTemporariesListed(const fs::path& dir, const std::vector<DirectoryEntry>& entries,
                                 std::chrono::hours ageOfOthers) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    int removed = 0;
    for (const DirectoryEntry& entry : entries) {
        const auto age = [&]() -> std::optional<std::chrono::seconds> {
            return now - std::chrono::seconds(entry.mtimeSeconds);
        };
        if (entry.failure == ReadFailure::None && isStaleTemporary(entry.name, age, ageOfOthers) &&
            ::unlink((dir / entry.name).c_str()) == 0)
            ++removed;
    }
    return removed;
}

std::optional<TemporaryFile> TemporaryFile::create(const fs::path& target) {
    fs::path path;
    int slot = -1;
    const int fd = createTemporary(target, path, slot);
    if (fd < 0)
        return std::nullopt;
    return TemporaryFile(target, std::move(path), fd, slot);
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : m_target(std::move(other.m_target)), m_path(std::move(other.m_path)), m_fd(other.m_fd), m_slot(other.m_slot) {
    other.m_fd = -1;
    other.m_slot = -1;
    other.m_path.clear();
}

TemporaryFile::~TemporaryFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    releaseTemporary(m_slot);
}

bool TemporaryFile::commit() {
    if (m_fd < 0 || m_path.empty())
        return false;
    struct stat old {};
    if (::stat(m_target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    if (!syncRetrying(m_fd))
        return false;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!closed || ::rename(m_path.c_str(), m_target.c_str()) != 0)
        return false;
    m_path.clear();
    releaseTemporary(m_slot);
    m_slot = -1;
    syncDirectory(directoryOf(m_target));
    return true;
}

CreateAccess createAccessBeside(const fs::path& target) {
    if (TemporaryFile::create(target))
        return CreateAccess::Allowed;
    return errno == ENOENT || errno == ENOTDIR ? CreateAccess::NoFolder : CreateAccess::Forbidden;
}

void removeTemporariesOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = removeTemporariesThenEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

ReplaceStatus replaceRegularFile(const fs::path& path, std::string_view bytes) {
    struct stat old {};
    mode_t mode = 0;
    if (::lstat(path.c_str(), &old) == 0) {
        if (S_ISLNK(old.st_mode))
            return ReplaceStatus::Symlink;
        if (!S_ISREG(old.st_mode))
            return ReplaceStatus::NotRegular;
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        return ReplaceStatus::Failed;
    }
    fs::path temporary;
    int slot = -1;
    if (!writeTemporary(path, bytes, temporary, mode, slot))
        return ReplaceStatus::Failed;
    // rename() replaces the entry itself: were a link put there meanwhile, it would be replaced, not followed.
    const bool renamed = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!renamed)
        ::unlink(temporary.c_str());
    releaseTemporary(slot);
    if (!renamed)
        return ReplaceStatus::Failed;
    syncDirectory(directoryOf(path));
    return ReplaceStatus::Replaced;
}

EntryKind entryKind(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? EntryKind::Missing : EntryKind::Unknown;
    if (S_ISREG(info.st_mode))
        return EntryKind::Regular;
    if (S_ISLNK(info.st_mode))
        return EntryKind::Symlink;
    return S_ISDIR(info.st_mode) ? EntryKind::Directory : EntryKind::Other;
}

std::optional<FileIdentity> fileIdentity(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uintmax_t>(info.st_dev), static_cast<std::uintmax_t>(info.st_ino)};
}

namespace {

// readFilePrefix for `name` in the directory dirFd (AT_FDCWD: name is a path).
FileContent readPrefixAt(int dirFd, const char* name, std::size_t maxBytes) {
    FileContent content;
    struct stat info {};
    if (::fstatat(dirFd, name, &info, 0) != 0) {
        content.failure = errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::ReadError;
        return content;
    }
    if (!S_ISREG(info.st_mode)) {
        content.failure = ReadFailure::NotRegular;
        return content;
    }
    // As in readRegularFile: the name may have been replaced by a pipe or a device since.
    int fd;
    do {
        fd = ::openat(dirFd, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        content.failure = errno == ENOENT ? ReadFailure::Missing : ReadFailure::ReadError;
        return content;
    }
    const bool checked = ::fstat(fd, &info) == 0;
    if (!checked || !S_ISREG(info.st_mode)) {
        content.failure = checked ? ReadFailure::NotRegular : ReadFailure::ReadError;
        ::close(fd);
        return content;
    }
    content.bytes.resize(maxBytes);
    std::size_t got = 0;
    while (got < maxBytes) {
        const ssize_t n = ::read(fd, content.bytes.data() + got, maxBytes - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            content.failure = ReadFailure::ReadError;
            content.bytes.clear();
            ::close(fd);
            return content;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content.bytes.resize(got);
    return content;
}

} // namespace

FileContent readFilePrefix(const fs::path& path, std::size_t maxBytes) {
    return readPrefixAt(AT_FDCWD, path.c_str(), maxBytes);
}

std::optional<std::vector<DirectoryEntry>> listDirectory(const fs::path& dir) {
    DIR* stream = ::opendir(dir.c_str());
    if (!stream)
        return std::nullopt;
    struct Closer {
        DIR* stream;
        ~Closer() { ::closedir(stream); }
    } closer{stream};
    const int dirFd = ::dirfd(stream);
    std::vector<DirectoryEntry> entries;
    for (;;) {
        errno = 0;
        const struct dirent* found = ::readdir(stream);
        if (!found) {
            if (errno != 0)
                return std::nullopt;
            return entries;
        }
        const std::string_view name = found->d_name;
        if (name == "." || name == "..")
            continue;
        DirectoryEntry& entry = entries.emplace_back();
        entry.name = name;
        struct stat info {};
        if (::fstatat(dirFd, found->d_name, &info, 0) != 0) {
            entry.failure = errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::ReadError;
            continue;
        }
        if (!S_ISREG(info.st_mode))
            entry.failure = ReadFailure::NotRegular;
        entry.size = static_cast<std::uintmax_t>(info.st_size);
        entry.mtimeSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
        entry.mtimeNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    }
}

std::vector<FileContent> readFilePrefixes(const fs::path& dir, const std::vector<std::string>& names,
                                          std::size_t maxBytes, unsigned maxInFlight, const std::atomic<bool>* stop) {
    std::vector<FileContent> contents(names.size());
    if (names.empty())
        return contents;
    const int dirFd = openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dirFd < 0) {
        const ReadFailure failure = errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::ReadError;
        for (FileContent& content : contents)
            content.failure = failure;
        return contents;
    }
    // Each thread takes the next name still to be read: at most maxInFlight requests wait at once.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < names.size(); i = next++) {
            if (stop && stop->load(std::memory_order_relaxed))
                contents[i].failure = ReadFailure::Missing;
            else
                contents[i] = readPrefixAt(dirFd, names[i].c_str(), maxBytes);
        }
    };
    const std::size_t threads = std::min<std::size_t>(std::max(maxInFlight, 1u), names.size());
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    try {
        for (std::size_t t = 1; t < threads; ++t)
            workers.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads than asked: the others still read every name.
    }
    work();
    for (std::thread& worker : workers)
        worker.join();
    ::close(dirFd);
    return contents;
}

void simulateFileSystemWithoutLocks(bool simulate) {
    g_simulateNoLocks = simulate;
}

bool removeFile(const fs::path& path) {
    return ::unlink(path.c_str()) == 0;
}

bool isReadOnly(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    // access() grants root every file: the mode bits say what the operator meant.
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool onSameFileSystem(const fs::path& a, const fs::path& b) {
    struct stat sa {};
    struct stat sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev;
}

std::string currentDirectory() {
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
    std::string dir(buffer.data());
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

} // namespace oribel

// POSIX implementation of file locking, atomic replacement, exclusive creation and renaming.
#include "storage/FileOps.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace oribel {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kRetryInterval{20};
constexpr mode_t kFileMode = 0644;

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
    return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        m_fd = other.m_fd;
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
    setLock(m_fd, F_UNLCK);
    ::close(m_fd);
    m_fd = -1;
}

WriteStatus appendLocked(const fs::path& path, std::string_view bytes, std::chrono::milliseconds timeout) {
    FileLock::Failure failure = FileLock::Failure::None;
    const auto lock = FileLock::acquire(path, O_RDWR | O_CREAT, timeout, failure);
    if (!lock)
        return statusOf(failure);
    const off_t end = ::lseek(lock->fd(), 0, SEEK_END);
    if (end < 0)
        return WriteStatus::Failed;
    if (!writeAll(lock->fd(), bytes)) {
        // Do not leave half a record behind.
        [[maybe_unused]] const int rc = ::ftruncate(lock->fd(), end);
        return WriteStatus::Failed;
    }
    return syncRetrying(lock->fd()) ? WriteStatus::Ok : WriteStatus::Failed;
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
    static std::atomic<unsigned> counter{0};
    const fs::path dir = directoryOf(path);
    const std::string base = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-";

    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        temporary = dir / (base + std::to_string(counter++) + "-" + std::to_string(tick % 1000000));
        fd = openRetrying(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;

    // Keep the permissions of the file being replaced.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    const bool written = writeAll(fd, bytes) && syncRetrying(fd);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

CreateStatus createExclusive(const fs::path& path, std::string_view bytes) {
    FileLock::Failure failure = FileLock::Failure::None;
    auto lock = FileLock::acquire(path, O_WRONLY | O_CREAT | O_EXCL, std::chrono::seconds(10), failure);
    if (!lock) {
        if (failure == FileLock::Failure::Open && errno == EEXIST)
            return CreateStatus::AlreadyExists;
        // The file is ours if the open succeeded; do not leave it empty.
        if (failure != FileLock::Failure::Open)
            ::unlink(path.c_str());
        return CreateStatus::Failed;
    }
    if (!writeAll(lock->fd(), bytes) || !syncRetrying(lock->fd())) {
        ::unlink(path.c_str());
        return CreateStatus::Failed;
    }
    lock.reset();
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
    auto openFailure = [] { return errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::ReadError; };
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
    if (::lstat(to.c_str(), &target) == 0 || errno != ENOENT)
        return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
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

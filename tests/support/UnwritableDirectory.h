// A directory in which no entry can be created, removed or renamed, as on a share that forbids it: the
// immutable attribute when the tests run as root (permission bits do not stop root), the permission bits
// otherwise. The directory is given back as it was on destruction.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace oribel::test {

class UnwritableDirectory {
public:
    explicit UnwritableDirectory(std::filesystem::path dir) : m_dir(std::move(dir)) {
        if (::geteuid() == 0)
            setImmutable(true);
        else
            m_changed = ::chmod(m_dir.c_str(), 0555) == 0;
        const std::filesystem::path probe = m_dir / ".essai-ecriture";
        if (!m_changed) {
            m_failure = "impossible d'interdire l'écriture dans " + m_dir.string() +
                        " (attribut immuable refusé par ce système de fichiers)";
        } else if (std::ofstream(probe)) {
            ::unlink(probe.c_str());
            m_failure = "le dossier " + m_dir.string() + " reste modifiable malgré ses droits";
        }
    }
    ~UnwritableDirectory() {
        if (!m_changed)
            return;
        if (::geteuid() == 0)
            setImmutable(false);
        else
            ::chmod(m_dir.c_str(), 0755);
    }
    UnwritableDirectory(const UnwritableDirectory&) = delete;
    UnwritableDirectory& operator=(const UnwritableDirectory&) = delete;

    // Empty when entries can no longer be created or removed; otherwise why not, in French, to skip with.
    const std::string& failure() const { return m_failure; }

private:
    void setImmutable(bool immutable) {
        const int fd = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0)
                m_changed = immutable;
        }
        ::close(fd);
    }

    std::filesystem::path m_dir;
    bool m_changed = false;
    std::string m_failure;
};

} // namespace oribel::test

// Which file system holds a folder, told from the system's table of mounts alone: a share that has stopped
// answering is never asked, so classifying it never waits on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

struct MountEntry {
    std::string mountPoint;
    std::string type;         // "ext4", "nfs4", "fuse.sshfs", "cifs"...
    std::uint64_t device = 0; // as st_dev gives it for files of the mount
};

// The mount that holds `path`, taken as written (made absolute and normal without looking at the disk, links
// not followed): the last mounted of those whose mount point is the longest leading part of it. nullopt when
// the table cannot be read.
std::optional<MountEntry> mountOf(const std::filesystem::path& path);

// Parses the lines of /proc/self/mountinfo for mountOf.
std::optional<MountEntry> mountOfIn(std::string_view mountInfo, const std::filesystem::path& path);

// True for the file systems whose files live on another machine or in a user-space process (network shares,
// FUSE mounts): their locks and append positions need not reach the other clients, and they may stop answering.
bool isSharedFileSystemType(std::string_view type);

} // namespace oribel

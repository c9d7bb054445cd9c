/*
 * Finds the mount a path lies on by comparing text only: the path is made absolute and normal,
 * then matched against the mount points listed in /proc/self/mountinfo. Reading the table is kept
 * apart from parsing it, so the parser works on any text in that format. Each line is cut into
 * views of the caller's text, and only the strings kept in the result are copied. Telling shared
 * file systems from others is a separate step that needs just the type name.
 */
#include "storage/FileSystems.h"

#include "storage/FileOps.h"

#include <array>
#include <charconv>
#include <sys/sysmacros.h>
#include <vector>

namespace oribel {

namespace fs = std::filesystem;

namespace {

// A field of mountinfo, where blanks, tabs, line feeds and backslashes are written as \ and three octal digits.
std::string unescaped(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Three characters must remain after the backslash, and all three must parse as octal:
        // \040 gives 32, a blank. Anything else is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size()) {
            int value = 0;
            const auto [end, error] = std::from_chars(field.data() + i + 1, field.data() + i + 4, value, 8);
            if (error == std::errc() && end == field.data() + i + 4) {
                text += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        text += field[i];
    }
    return text;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    // The views point into the caller's text and must not outlive it. Runs of blanks count as one
    // separator.
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const std::size_t end = line.find(' ');
        fields.push_back(line.substr(0, end));
        line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    }
    return fields;
}

// Whether `mountPoint` is `path` or one of the folders above it.
bool holds(const std::string& mountPoint, const std::string& path) {
    if (mountPoint == "/")
        return true;
    // The character after the prefix must be a slash, or /mnt/a would also hold /mnt/ab.
    return path.starts_with(mountPoint) && (path.size() == mountPoint.size() || path[mountPoint.size()] == '/');
}

std::string normalAbsolute(const fs::path& path) {
    std::error_code error;
    fs::path absolute = path.is_absolute() ? path : fs::absolute(path, error);
    std::string text = absolute.lexically_normal().string();
    // Normalising keeps a trailing slash, and with it /mnt/a/ would pass for something below
    // /mnt/a. The root keeps its only one.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

} // namespace

std::optional<MountEntry> mountOfIn(std::string_view mountInfo, const fs::path& path) {
    const std::string wanted = normalAbsolute(path);
    std::optional<MountEntry> best;
    while (!mountInfo.empty()) {
        const std::size_t end = mountInfo.find('\n');
        const std::string_view line = mountInfo.substr(0, end);
        mountInfo = end == std::string_view::npos ? std::string_view() : mountInfo.substr(end + 1);
        // id parent major:minor root mount-point options [optional fields] - type source super-options
        const std::vector<std::string_view> fields = fieldsOf(line);
        // The first six fields are fixed and the optional ones vary in number, so the type is
        // found from the lone dash, searched from index 6.
        std::size_t dash = 6;
        while (dash < fields.size() && fields[dash] != "-")
            ++dash;
        if (fields.size() < 5 || dash + 1 >= fields.size())
            continue;
        const std::string mountPoint = unescaped(fields[4]);
        // Only a strictly shorter mount point loses: at equal length the later line wins, as it
        // was mounted over the earlier one. For /mnt/a/x, /mnt/a beats /mnt and /.
        if (!holds(mountPoint, wanted) || (best && mountPoint.size() < best->mountPoint.size()))
            continue;
        MountEntry entry;
        entry.mountPoint = mountPoint;
        entry.type = unescaped(fields[dash + 1]);
        const std::string_view numbers = fields[2];
        const std::size_t colon = numbers.find(':');
        unsigned major = 0;
        unsigned minor = 0;
        if (colon != std::string_view::npos) {
            std::from_chars(numbers.data(), numbers.data() + colon, major);
            std::from_chars(numbers.data() + colon + 1, numbers.data() + numbers.size(), minor);
        }
        entry.device = makedev(major, minor);
        best = std::move(entry);
    }
    return best;
}

std::optional<MountEntry> mountOf(const fs::path& path) {
    const FileContent table = readRegularFile("/proc/self/mountinfo", MaxDataFileSize);
    if (table.failure != ReadFailure::None)
        return std::nullopt;
    return mountOfIn(table.bytes, path);
}

bool isSharedFileSystemType(std::string_view type) {
    static constexpr std::array<std::string_view, 16> Shared = {"nfs",  "nfs4",  "cifs", "smb3",     "smbfs",  "ncpfs",
                                                                "9p",   "ceph",  "afs",  "coda",     "lustre", "davfs",
                                                                "gfs2", "ocfs2", "fuse", "glusterfs"};
    // The prefix covers subtypes such as fuse.sshfs, which the exact comparison below would miss.
    if (type.starts_with("fuse")) // fuse, fuseblk, fuse.sshfs, fuse.bindfs...
        return true;
    for (const std::string_view shared : Shared)
        if (type == shared)
            return true;
    return false;
}

} // namespace oribel

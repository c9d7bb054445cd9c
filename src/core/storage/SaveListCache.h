// What the listing of a results folder learnt of each file: whether its first bytes make it a save. Kept in
// the station's own folder so that listing a folder on a share reads again only the files that changed.
#pragma once

#include "storage/FileOps.h"
#include "storage/StationFiles.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

// A cache file larger than this is not one of ours (about 200,000 entries).
inline constexpr std::uintmax_t MaxSaveListCacheSize = MaxDataFileSize;

struct CachedFile {
    std::uintmax_t size = 0;
    std::int64_t mtimeSeconds = 0;
    std::int64_t mtimeNanoseconds = 0;
    bool save = false;
};

class SaveListCache {
public:
    // The entries that `bytes` holds for the results folder `folder` (an absolute path). Bytes that are not a
    // whole cache of this format, or a cache of another folder, give an empty cache.
    static SaveListCache parse(std::string_view bytes, std::string_view folder);

    // Whether the file is a save, as long as the entry learnt for it still has its name, size and
    // modification time; nullopt when it must be read again.
    std::optional<bool> isSave(const DirectoryEntry& entry) const;

    void set(const std::string& name, const CachedFile& file) { m_files[name] = file; }
    bool empty() const { return m_files.empty(); }

    // The cache file for `folder`, entries in name order.
    std::string format(std::string_view folder) const;

private:
    std::map<std::string, CachedFile, std::less<>> m_files;
};

} // namespace oribel

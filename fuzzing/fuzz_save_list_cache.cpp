// The cache of saves read back from the station's folder: any bytes give a cache or none, and a cache that
// was taken is written back to the same bytes' meaning, and then always to the same bytes.
#include "FuzzSupport.h"

#include "storage/SaveListCache.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    constexpr std::string_view Folder = "/srv/oribel/resultats";
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const SaveListCache cache = SaveListCache::parse(bytes, Folder);
    // A cache is kept for one results folder only.
    fuzz::check(cache.empty() || SaveListCache::parse(bytes, "/srv/oribel/autre").empty());
    if (cache.empty())
        return 0;
    const std::string written = cache.format(Folder);
    const SaveListCache again = SaveListCache::parse(written, Folder);
    fuzz::check(!again.empty());
    fuzz::check(again.format(Folder) == written);
    return 0;
}

// Site.ini, as text and as a file.
#include "FuzzSupport.h"

#include "station/SiteIdentity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    parseSiteIdentity(bytes);
    ReadFailure failure = ReadFailure::None;
    readSiteIdentity(fuzz::writeInput(NomFichierSite, bytes), failure);
    // The file has just been written, so its size is the only accepted reason for not reading it;
    // any other failure stops the run.
    fuzz::check(failure == ReadFailure::None || failure == ReadFailure::TooLarge);
    return 0;
}

// ConversionDos over decoded Windows-1252 text and over raw bytes: applying it twice changes nothing more.
#include "FuzzSupport.h"

#include "storage/ConversionDos.h"
#include "storage/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    const std::string_view bytes = fuzz::bytesOf(data, size);
    const std::string decoded = ConversionDos(decodeWindows1252(bytes));
    fuzz::check(ConversionDos(decoded) == decoded);
    fuzz::check(utf8Length(decoded) == size);
    const std::string raw = ConversionDos(bytes);
    fuzz::check(ConversionDos(raw) == raw);
    return 0;
}

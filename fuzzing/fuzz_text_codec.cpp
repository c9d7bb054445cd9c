// Windows-1252 decoding and the UTF-8 helpers over any bytes.
#include "FuzzSupport.h"

#include "storage/TextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    const std::string_view bytes = fuzz::bytesOf(data, size);

    const std::string decoded = decodeWindows1252(bytes);
    // Decoding must lose nothing: each byte becomes one code point, and encoding gives the same
    // bytes back.
    fuzz::check(encodeWindows1252(decoded) == bytes);
    fuzz::check(utf8Length(decoded) == size);
    fuzz::check(codePointsToUtf8(utf8ToCodePoints(decoded)) == decoded);

    // The same bytes taken as UTF-8, valid or not.
    const std::size_t length = utf8Length(bytes);
    std::size_t count = 0;
    // Each step must consume at least one byte without passing the end; otherwise this loop would
    // not finish or would read outside the input.
    for (std::size_t pos = 0; pos < size; ++count) {
        const std::size_t before = pos;
        nextCodePoint(bytes, pos);
        fuzz::check(pos > before && pos <= size);
    }
    fuzz::check(count == length && utf8ToCodePoints(bytes).size() == length);
    // With 5 code points, length / 2 asks for 2: the result must be a prefix of the input holding
    // exactly 2.
    const std::string left = utf8Left(bytes, length / 2);
    fuzz::check(bytes.substr(0, left.size()) == left && utf8Length(left) == length / 2);
    encodeWindows1252(bytes);
    return 0;
}

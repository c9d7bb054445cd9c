// Safe PDF document names.
#include "reports/PdfFileName.h"

#include "storage/TextCodec.h"

namespace oribel {

namespace {

// Joins the stamp, a two-digit sequence and the cleaned module and pupil parts into one document
// name. Cleaning works on code points, so the length limit counts characters and never cuts
// through a UTF-8 sequence.
constexpr std::size_t MaxPartLength = 60;

bool isUnsafe(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || isInvalidByteMarker(c) || c == 0xFFFD ||
           std::u32string_view(U"/\\:*?\"<>|").find(c) != std::u32string_view::npos;
}

std::string safePart(std::string_view text) {
    std::u32string part = utf8ToCodePoints(text);
    for (char32_t& c : part)
        if (isUnsafe(c))
            c = U'_';
    auto trimmed = [](char32_t c) { return c == U' ' || c == U'.'; };
    while (!part.empty() && trimmed(part.front()))
        part.erase(part.begin());
    if (part.size() > MaxPartLength)
        part.resize(MaxPartLength);
    // The end is trimmed after the cut, since shortening can leave a blank or a dot as the new
    // last character.
    while (!part.empty() && trimmed(part.back()))
        part.pop_back();
    return codePointsToUtf8(part);
}

} // namespace

std::string pdfFileName(std::string_view stamp, int sequence, std::string_view module, std::string_view pupilName) {
    std::string name(stamp);
    name += '-';
    // Tens then units: 7 gives "07". Hundreds are dropped, so 100 would repeat "00"; callers keep
    // to MaxPdfSequence.
    name += static_cast<char>('0' + sequence / 10 % 10);
    name += static_cast<char>('0' + sequence % 10);
    for (const std::string& part : {safePart(module), safePart(pupilName)})
        if (!part.empty())
            name += "_" + part;
    return name + ".pdf";
}

} // namespace oribel

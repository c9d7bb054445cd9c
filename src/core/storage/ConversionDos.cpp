// DOS code page letters read through Windows-1252, back to the letters meant.
#include "storage/ConversionDos.h"

#include "storage/TextCodec.h"

#include <array>
#include <utility>

namespace oribel {

namespace {

// Code point read from Windows-1252, letter meant in the DOS code page.
constexpr std::array<std::pair<char32_t, char32_t>, 14> kDosLetters = {{
    {0x20AC, U'\u00C7'}, // 128 Ç
    {0x201A, U'\u00E9'}, // 130 é
    {0x0192, U'\u00E2'}, // 131 â
    {0x2026, U'\u00E0'}, // 133 à
    {0x2021, U'\u00E7'}, // 135 ç
    {0x02C6, U'\u00EA'}, // 136 ê
    {0x2030, U'\u00EB'}, // 137 ë
    {0x0160, U'\u00E8'}, // 138 è
    {0x2039, U'\u00EF'}, // 139 ï
    {0x0152, U'\u00EE'}, // 140 î
    {0x201C, U'\u00F4'}, // 147 ô
    {0x2013, U'\u00FB'}, // 150 û
    {0x2014, U'\u00F9'}, // 151 ù
    {0x02DC, U'\u00FF'}, // 152 ÿ
}};

} // namespace

std::string ConversionDos(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t c = nextCodePoint(utf8, pos);
        bool replaced = false;
        for (const auto& [from, to] : kDosLetters) {
            if (c == from) {
                appendUtf8(out, to);
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out.append(utf8.substr(start, pos - start));
    }
    return out;
}

} // namespace oribel

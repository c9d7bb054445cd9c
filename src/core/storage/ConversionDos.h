// Repairs accented letters of text typed or saved in the old DOS code page and read as Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace oribel {

// Replaces each character that one of the Windows-1252 codes 128, 130, 131, 133, 135..140, 147, 150..152
// decodes to by the French letter that code stood for in the DOS code page (U+201A, code 130, becomes
// "é"; U+2014, code 151, becomes "ù"; ...). Everything else, invalid bytes included, is kept as is.
// Applying it twice gives the same text as once.
std::string ConversionDos(std::string_view utf8);

} // namespace oribel

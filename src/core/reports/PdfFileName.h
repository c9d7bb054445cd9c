// File names of the documents written by the PDF virtual printer.
#pragma once

#include <string>
#include <string_view>

namespace oribel {

// Documents begun within one second are numbered from 1 up to this.
inline constexpr int MaxPdfSequence = 99;

// "<stamp>-<sequence>_<module>_<pupil>.pdf", or "<stamp>-<sequence>_<module>.pdf" without a pupil's name.
// The sequence, on two digits, numbers the documents begun within the second of the stamp, so that the
// names sort in the order the documents were printed. The module and the name are made safe for a single
// file name: separators, characters that file systems reject and control characters become "_",
// surrounding blanks and dots are dropped, and each part is limited to 60 characters. The stamp (date and
// time) is used as given.
std::string pdfFileName(std::string_view stamp, int sequence, std::string_view module, std::string_view pupilName);

} // namespace oribel

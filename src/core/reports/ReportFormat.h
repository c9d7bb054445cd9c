// Number formats and paragraph wrapping shared by the module reports. Lengths and positions count
// characters (code points) of the UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oribel {

class ReportSink;

// At least two digits, with a leading zero where needed: 7 gives "07", 12 gives "12".
std::string twoDigits(long value);

// The fraction times 100, rounded half away from zero, in at least two digits, then " %":
// 0.5 gives "50 %", 1/36 gives "03 %", 1 gives "100 %".
std::string percent(double fraction);
// count / total in the same format, computed exactly; "00 %" when total is not positive.
std::string percent(long count, long total);

// Splits a paragraph into lines: the first holds at most width characters, each further line at most
// width - 1 (a line ending at a break keeps its blank), the last up to width. A word is never cut: when
// no blank lies in the searched positions, the rest becomes the last line. Always at least one line.
std::vector<std::string> DecoupeTexte(std::string_view text, int width);

// count print statements without items: each ends the current line, or writes an empty line.
void emptyLines(ReportSink& sink, int count);

// A title between two rules of printerDashes em dashes (75 in text files), the rules after ruleIndent.
void ruledTitle(ReportSink& sink, const std::string& title, int printerDashes, const std::string& ruleIndent = "");

// The end of the activities' text reports: a rule after one blank, then two empty lines.
void closingRule(ReportSink& sink, int printerDashes);

// Prints a paragraph in the report font, each line after four blanks, within width - 3 characters.
void ImprimeParagraphe(ReportSink& sink, std::string_view text, int width);

} // namespace oribel

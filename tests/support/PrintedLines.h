// The lines of a document as the recording printer received it: each run placed at its column, empty
// lines where nothing was printed. Meant for pages that never fill (a tall page, one millimetre per line).
#pragma once

#include "storage/TextCodec.h"
#include "support/FakePrinter.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace oribel::test {

inline std::vector<std::string> printedLines(const FakePrinter& printer, int document) {
    std::map<long, std::string> byLine;
    for (const PrintedRun& run : printer.runs) {
        if (run.document != document)
            continue;
        std::string& line = byLine[std::lround(run.y / printer.lineSpacing)];
        const auto column = static_cast<std::size_t>(std::lround(run.x / printer.charWidth));
        const std::size_t length = utf8Length(line);
        if (column > length)
            line.append(column - length, ' ');
        line += run.text;
    }
    std::vector<std::string> lines(byLine.empty() ? 0 : static_cast<std::size_t>(byLine.rbegin()->first + 1));
    for (const auto& [index, text] : byLine)
        lines[static_cast<std::size_t>(index)] = text;
    return lines;
}

} // namespace oribel::test

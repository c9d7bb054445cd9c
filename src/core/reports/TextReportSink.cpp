// Text channel: lines composed in memory, one character per column.
#include "reports/TextReportSink.h"

#include "storage/TextFormat.h"
#include "storage/TextCodec.h"

#include <cmath>

namespace oribel {

double TextReportSink::textWidthPixels(std::string_view text) const {
    return static_cast<double>(utf8Length(text));
}

std::string TextReportSink::text() const {
    return m_line.empty() ? m_lines : m_lines + m_line + CrLf;
}

std::string TextReportSink::bytes() const {
    return encodeWindows1252(text());
}

void TextReportSink::moveTo(double position) {
    const auto target = static_cast<std::size_t>(std::lround(position));
    // A position at or before the current column adds nothing, since text already in the line
    // stays where it is: with 5 characters written, 8.4 rounds to 8 and appends 3 blanks, while 4
    // changes nothing.
    if (target > m_lineLength) {
        m_line.append(target - m_lineLength, ' ');
        m_lineLength = target;
    }
}

void TextReportSink::writeText(std::string_view text) {
    m_line += text;
    // Columns are counted in characters, not bytes: "é" adds two bytes to m_line but one column.
    m_lineLength += utf8Length(text);
}

void TextReportSink::endLine() {
    m_lines += m_line;
    m_lines += CrLf;
    m_line.clear();
    m_lineLength = 0;
}

} // namespace oribel

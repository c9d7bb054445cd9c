// The text channel of the line model: a column is one character. The report is composed in memory
// and handed over as Windows-1252 bytes with CR LF line ends, to be written in one piece.
#pragma once

#include "reports/ReportSink.h"

#include <cstddef>
#include <string>

namespace oribel {

class TextReportSink : public ReportSink {
public:
    ReportChannel channel() const override { return ReportChannel::Text; }
    int lineWidth() const override { return TextLineWidth; }

    void applyFont() override {}
    void endDocument() override {}
    void setHorizontalPixels(double) override {}
    double textWidthPixels(std::string_view text) const override;
    double verticalCentimetres() const override { return 0; }

    // The lines written so far, in UTF-8, each ended with CR LF; a line left open is ended too.
    std::string text() const;
    // text() in Windows-1252.
    std::string bytes() const;

protected:
    double position() const override { return static_cast<double>(m_lineLength); }
    void moveTo(double position) override;
    void writeText(std::string_view text) override;
    void endLine() override;

private:
    std::string m_lines;
    std::string m_line;
    std::size_t m_lineLength = 0;
};

} // namespace oribel

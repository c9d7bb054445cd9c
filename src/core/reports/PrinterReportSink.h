// The printer channel of the line model. A column is the average character width of the current
// font, column 1 the left edge of the printable area; text past the right edge is cut off, and a
// line that would pass the bottom of the printable area starts a new page. Documents are begun when
// their first text is printed, so a report that prints nothing leaves no empty document.
#pragma once

#include "station/PrinterService.h"
#include "reports/ReportSink.h"

#include <string>

namespace oribel {

class Station;

struct PrinterReportSettings {
    PrinterFont font;
    int largeurImpression = 55;
    std::string module;    // names the documents: "EPP", "EVP"...
    std::string pupilName; // may be empty

    // The station's report font, LargeurImpression and the passation's NomPrenom.
    static PrinterReportSettings forStation(const Station& station, std::string module);
};

class PrinterReportSink : public ReportSink {
public:
    PrinterReportSink(PrinterService& printer, PrinterReportSettings settings);
    // Ends a document left open.
    ~PrinterReportSink() override;
    PrinterReportSink(const PrinterReportSink&) = delete;
    PrinterReportSink& operator=(const PrinterReportSink&) = delete;

    ReportChannel channel() const override { return ReportChannel::Printer; }
    int lineWidth() const override { return m_settings.largeurImpression; }

    void applyFont() override;
    void endDocument() override;
    void setHorizontalPixels(double x) override;
    double textWidthPixels(std::string_view text) const override;
    double verticalCentimetres() const override { return m_y / 10.0; }

protected:
    double position() const override { return m_x / charWidth(); }
    void moveTo(double position) override;
    void writeText(std::string_view text) override;
    void endLine() override;

private:
    double charWidth() const;
    double millimetresPerPixel() const;
    // The longest start of text that fits between x and the right edge.
    std::string fittingPart(const std::string& text) const;

    PrinterService& m_printer;
    PrinterReportSettings m_settings;
    double m_x = 0; // millimetres from the left edge of the printable area
    double m_y = 0; // millimetres from its top, top of the current line
    bool m_documentOpen = false;
};

} // namespace oribel

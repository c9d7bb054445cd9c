// Printer channel: positions in millimetres, converted from columns and pixels.
#include "reports/PrinterReportSink.h"

#include "station/Station.h"
#include "storage/TextCodec.h"

#include <algorithm>

namespace oribel {

namespace {

// Keeps the current position in millimetres and converts columns and pixels into it with the
// printer's own measurements. Text is what opens a document and breaks pages; ending a line only
// moves the position down. endDocument closes the document and returns to the top left, and the
// destructor closes one still open.
constexpr double MillimetresPerInch = 25.4;
// Tolerance of position comparisons, in millimetres.
constexpr double Tolerance = 1e-6;
constexpr double DefaultResolution = 600;

bool onlyBlanks(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

PrinterReportSettings PrinterReportSettings::forStation(const Station& station, std::string module) {
    return {PrinterFont{station.PoliceNom, station.PoliceTaille, station.PoliceGras, station.PoliceItalique},
            station.LargeurImpression, std::move(module), station.passation.NomPrenom};
}

PrinterReportSink::PrinterReportSink(PrinterService& printer, PrinterReportSettings settings)
    : m_printer(printer), m_settings(std::move(settings)) {}

PrinterReportSink::~PrinterReportSink() {
    if (m_documentOpen)
        m_printer.endDocument();
}

void PrinterReportSink::applyFont() {
    m_printer.setFont(m_settings.font);
}

void PrinterReportSink::endDocument() {
    if (m_documentOpen)
        m_printer.endDocument();
    m_documentOpen = false;
    // The position is reset even when no document was open, so lines skipped before it do not push
    // down the next report.
    m_x = 0;
    m_y = 0;
}

void PrinterReportSink::setHorizontalPixels(double x) {
    m_x = std::max(0.0, x * millimetresPerPixel());
}

double PrinterReportSink::textWidthPixels(std::string_view text) const {
    return m_printer.textWidth(std::string(text)) / millimetresPerPixel();
}

void PrinterReportSink::moveTo(double position) {
    // The column width is asked for at each call, so a column follows the font in force: position
    // 10 at 2 mm a column is 20 mm.
    m_x = position * charWidth();
}

void PrinterReportSink::writeText(std::string_view text) {
    const std::string run(text);
    const double width = m_printer.textWidth(run);
    // Blank text is not printed and opens neither a document nor a page, but still advances the
    // position below.
    if (!onlyBlanks(run)) {
        const std::string visible = fittingPart(run);
        if (!onlyBlanks(visible)) {
            if (!m_documentOpen) {
                m_printer.beginDocument(m_settings.module, m_settings.pupilName);
                m_documentOpen = true;
            }
            // The first test keeps a line at the top of a page there, even if it is taller than
            // the page. With 5 mm lines on 280 mm, a line at 275 still fits and one at 276 starts
            // a new page.
            if (m_y > Tolerance && m_y + m_printer.lineHeight() > m_printer.printableHeight() + Tolerance) {
                m_printer.newPage();
                m_y = 0;
            }
            m_printer.printText(m_x, m_y, visible);
        }
    }
    // Advances by the full width, cut part included, so tabs and zones that follow see where the
    // whole text would have ended.
    m_x += width;
}

void PrinterReportSink::endLine() {
    m_x = 0;
    m_y += m_printer.lineHeight();
}

double PrinterReportSink::charWidth() const {
    const double width = m_printer.averageCharWidth();
    // position() divides by this, so it must never be zero.
    return width > 0 ? width : 1.0;
}

double PrinterReportSink::millimetresPerPixel() const {
    const double resolution = m_printer.resolution();
    return MillimetresPerInch / (resolution > 0 ? resolution : DefaultResolution);
}

std::string PrinterReportSink::fittingPart(const std::string& text) const {
    const double room = m_printer.printableWidth() - m_x + Tolerance;
    if (room <= 0)
        return {};
    if (m_printer.textWidth(text) <= room)
        return text;
    // Widths grow with the number of characters: the longest fitting start by bisection.
    std::size_t fits = 0;
    std::size_t tooLong = utf8Length(text);
    // The start of length fits is known to fit and that of length tooLong is not. For 10
    // characters of 2 mm in 7 mm, the pair goes 0-10, 0-5, 2-5, 3-5, 3-4 and 3 characters are
    // kept.
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (m_printer.textWidth(utf8Left(text, middle)) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return utf8Left(text, fits);
}

} // namespace oribel

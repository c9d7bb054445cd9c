#include "reports/QtPrinterService.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace oribel {

namespace {

constexpr double MillimetresPerInch = 25.4;

std::unique_ptr<QPrinter> pdfPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

} // namespace

QtPrinterService::QtPrinterService() : m_font("Arial", 9) {}

QtPrinterService::~QtPrinterService() = default;

void QtPrinterService::selectPrinter(const std::string& imprimante, const std::string& pdfDirectory) {
    m_pdfDirectory = QString::fromStdString(pdfDirectory);
    const QString selection = QString::fromStdString(imprimante).trimmed();
    if (m_selected && selection == m_selection)
        return;
    m_selection = selection;
    m_selected = true;
    m_virtualPdf = selection.compare("PDF", Qt::CaseInsensitive) == 0;
    if (m_virtualPdf) {
        m_printer = pdfPrinter();
        m_available = true;
        return;
    }
    const QPrinterInfo info =
        selection.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(selection);
    if (info.isNull()) {
        m_printer = pdfPrinter();
        m_available = false;
        return;
    }
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageOrientation(QPageLayout::Portrait);
    m_available = true;
}

void QtPrinterService::setFont(const PrinterFont& font) {
    m_font = QFont(QString::fromStdString(font.name));
    m_font.setPointSize(font.size);
    m_font.setBold(font.bold);
    m_font.setItalic(font.italic);
}

double QtPrinterService::printableWidth() const {
    if (!m_printer)
        return 0;
    return m_printer->pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double QtPrinterService::textWidth(const std::string& text) const {
    if (!m_printer)
        return 0;
    QFontMetricsF metrics(m_font, m_printer.get());
    return metrics.horizontalAdvance(QString::fromStdString(text)) * MillimetresPerInch / m_printer->resolution();
}

double QtPrinterService::averageCharWidth() const {
    if (!m_printer)
        return 0;
    QFontMetricsF metrics(m_font, m_printer.get());
    return metrics.averageCharWidth() * MillimetresPerInch / m_printer->resolution();
}

} // namespace oribel

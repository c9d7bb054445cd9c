#include "reports/QtPrinterService.h"

#include "reports/PdfFileName.h"
#include "storage/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace oribel {

namespace {

constexpr double MillimetresPerInch = 25.4;
// The PDF printer behaves as a common laser printer, so pixel positions look alike on both.
constexpr int PdfResolution = 600;

std::unique_ptr<QPrinter> pdfPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(PdfResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

} // namespace

QtPrinterService::QtPrinterService() : m_clock(m_systemClock), m_font("Arial", 9) {}

QtPrinterService::QtPrinterService(const Clock& clock) : m_clock(clock), m_font("Arial", 9) {}

QtPrinterService::~QtPrinterService() {
    endDocument();
}

void QtPrinterService::selectPrinter(const std::string& imprimante, const std::string& pdfDirectory) {
    m_pdfDirectory = QString::fromStdString(pdfDirectory);
    const QString selection = QString::fromStdString(imprimante).trimmed();
    // The same available printer is kept; a missing one is looked for again at every check.
    if (m_selected && selection == m_selection && m_available)
        return;
    endDocument();
    m_selection = selection;
    m_selected = true;
    m_virtualPdf = selection.compare("PDF", Qt::CaseInsensitive) == 0;
    if (m_virtualPdf) {
        m_printer = pdfPrinter();
        m_available = true;
        return;
    }
    lookUpSystemPrinter();
}

void QtPrinterService::lookUpSystemPrinter() {
    const QPrinterInfo info =
        m_selection.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(m_selection);
    if (info.isNull()) {
        if (!m_printer || m_available)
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

double QtPrinterService::printableHeight() const {
    if (!m_printer)
        return 0;
    return m_printer->pageLayout().paintRect(QPageLayout::Millimeter).height();
}

double QtPrinterService::lineHeight() const {
    if (!m_printer)
        return 0;
    QFontMetricsF metrics(m_font, m_printer.get());
    return metrics.lineSpacing() * MillimetresPerInch / m_printer->resolution();
}

double QtPrinterService::resolution() const {
    return m_printer ? m_printer->resolution() : PdfResolution;
}

QString QtPrinterService::reservePdfFile(const std::string& module, const std::string& pupilName) const {
    if (m_pdfDirectory.isEmpty() || !QDir().mkpath(m_pdfDirectory))
        return {};
    const QDir directory(m_pdfDirectory);
    const std::string stamp = formatStamp(m_clock.today(), m_clock.timeOfDay());
    // Two documents of one report can begin within the same second: number the later ones.
    for (int attempt = 1; attempt < 100; ++attempt) {
        const std::string numbered = attempt == 1 ? stamp : stamp + "-" + std::to_string(attempt);
        const QString path = directory.filePath(QString::fromStdString(pdfFileName(numbered, module, pupilName)));
        switch (createExclusive(path.toStdString(), "")) {
        case CreateStatus::Created:
            return path;
        case CreateStatus::AlreadyExists:
            continue;
        case CreateStatus::Failed:
            return {};
        }
    }
    return {};
}

void QtPrinterService::beginDocument(const std::string& module, const std::string& pupilName) {
    endDocument();
    if (m_selected && !m_virtualPdf && !m_available)
        lookUpSystemPrinter();
    if (!m_available || !m_printer)
        return;
    if (m_virtualPdf) {
        const QString file = reservePdfFile(module, pupilName);
        if (file.isEmpty())
            return;
        m_printer->setOutputFileName(file);
        m_lastPdfFile = file;
    }
    const QString name = QString::fromStdString(pupilName.empty() ? module : module + " - " + pupilName);
    m_printer->setDocName("Oribel " + name);
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        m_painter.reset();
        if (m_virtualPdf) {
            QFile::remove(m_lastPdfFile);
            m_lastPdfFile.clear();
        }
        return;
    }
    const QRectF page = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    m_painter->setClipRect(QRectF(0, 0, page.width(), page.height()));
}

void QtPrinterService::printText(double x, double y, const std::string& text) {
    if (!printing())
        return;
    m_painter->setFont(m_font);
    const QFontMetricsF metrics(m_font, m_printer.get());
    m_painter->drawText(QPointF(toDevice(x), toDevice(y) + metrics.ascent()), QString::fromStdString(text));
}

void QtPrinterService::newPage() {
    if (printing())
        m_printer->newPage();
}

void QtPrinterService::endDocument() {
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
}

bool QtPrinterService::printing() const {
    return m_painter && m_painter->isActive();
}

double QtPrinterService::toDevice(double millimetres) const {
    return millimetres / MillimetresPerInch * m_printer->resolution();
}

} // namespace oribel

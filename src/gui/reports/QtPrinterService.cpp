#include "reports/QtPrinterService.h"

#include "reports/PdfFileName.h"
#include "storage/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace oribel {

namespace {

constexpr double MillimetresPerInch = 25.4;
// The PDF printer behaves as a common laser printer, so pixel positions look alike on both.
constexpr int PdfResolution = 600;

// An A4 portrait PDF at the PDF printer's resolution, written to `file` if it is ever painted on.
std::unique_ptr<QPdfWriter> pdfWriter(const QString& file) {
    auto writer = std::make_unique<QPdfWriter>(file);
    writer->setResolution(PdfResolution);
    writer->setPageSize(QPageSize(QPageSize::A4));
    writer->setPageOrientation(QPageLayout::Portrait);
    return writer;
}

// The printer of the print server: everything that may ask the server, the printer's description and
// page sizes included, happens here.
std::unique_ptr<QPrinter> systemPrinter(const QString& selection) {
    const QPrinterInfo info =
        selection.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(selection);
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    return printer;
}

} // namespace

QtPrinterService::QtPrinterService() : QtPrinterService(m_systemClock) {}

QtPrinterService::QtPrinterService(const Clock& clock, LookUps lookUps)
    : QtPrinterService(clock, systemPrinter, PrintServerDeadline) {
    m_lookUps = lookUps;
}

QtPrinterService::QtPrinterService(const Clock& clock, PrinterLookUp lookUp, std::chrono::milliseconds deadline)
    : m_clock(clock), m_lookUp(std::move(lookUp)), m_printServer(deadline), m_page(pdfWriter(QString())),
      m_font("Arial", 9) {}

QtPrinterService::~QtPrinterService() {
    endDocument();
}

void QtPrinterService::selectPrinter(const std::string& imprimante, const std::string& pdfDirectory) {
    m_pdfDirectory = QString::fromStdString(pdfDirectory);
    const QString selection = QString::fromStdString(imprimante).trimmed();
    if (m_selected && selection == m_selection) {
        takeAnswer();
        // The same available printer is kept; a missing one is looked for again at every check.
        if (m_available || lookingUp())
            return;
    } else {
        endDocument();
        m_selection = selection;
        m_selected = true;
        m_virtualPdf = selection.compare("PDF", Qt::CaseInsensitive) == 0;
        m_printer.reset();
        m_found.reset();
        // Until the server first answers, nobody is told of a missing printer.
        m_available = true;
        if (m_virtualPdf)
            return;
    }
    startLookUp();
    if (m_lookUps == LookUps::Awaited)
        awaitLookUp();
}

void QtPrinterService::startLookUp() {
    // The printer comes back ready to be measured and painted on, or is released on the look-up's thread
    // when its answer is no longer wanted.
    auto found = std::make_shared<std::unique_ptr<QPrinter>>();
    if (m_printServer.start([found, lookUp = m_lookUp, selection = m_selection] { *found = lookUp(selection); })) {
        m_found = std::move(found);
        return;
    }
    m_printer.reset();
    m_available = false;
}

void QtPrinterService::takeAnswer() {
    if (!m_found)
        return;
    switch (m_printServer.progress()) {
    case BoundedCaller::Progress::Running:
        return;
    case BoundedCaller::Progress::Returned:
        m_printer = std::shared_ptr<QPrinter>(std::move(*m_found));
        break;
    case BoundedCaller::Progress::Overdue:
        m_printer.reset();
        break;
    }
    m_found.reset();
    m_available = m_printer != nullptr;
}

void QtPrinterService::awaitLookUp() {
    if (!m_found)
        return;
    m_printServer.wait();
    takeAnswer();
}

QPagedPaintDevice& QtPrinterService::measured() const {
    if (m_printer)
        return *m_printer;
    return *m_page;
}

void QtPrinterService::setFont(const PrinterFont& font) {
    m_font = QFont(QString::fromStdString(font.name));
    m_font.setPointSize(font.size);
    m_font.setBold(font.bold);
    m_font.setItalic(font.italic);
}

double QtPrinterService::printableWidth() const {
    return measured().pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double QtPrinterService::textWidth(const std::string& text) const {
    const QFontMetricsF metrics(m_font, &measured());
    return metrics.horizontalAdvance(QString::fromStdString(text)) * MillimetresPerInch / resolution();
}

double QtPrinterService::averageCharWidth() const {
    const QFontMetricsF metrics(m_font, &measured());
    return metrics.averageCharWidth() * MillimetresPerInch / resolution();
}

double QtPrinterService::printableHeight() const {
    return measured().pageLayout().paintRect(QPageLayout::Millimeter).height();
}

double QtPrinterService::lineHeight() const {
    const QFontMetricsF metrics(m_font, &measured());
    return metrics.lineSpacing() * MillimetresPerInch / resolution();
}

double QtPrinterService::resolution() const {
    return m_printer ? m_printer->resolution() : PdfResolution;
}

QString QtPrinterService::reservePdfFile(const std::string& module, const std::string& pupilName) const {
    if (m_pdfDirectory.isEmpty() || !QDir().mkpath(m_pdfDirectory))
        return {};
    const QDir directory(m_pdfDirectory);
    const std::string stamp = formatStamp(m_clock.today(), m_clock.timeOfDay());
    // Documents of one report can begin within the same second: each takes the first number still free.
    for (int sequence = 1; sequence <= MaxPdfSequence; ++sequence) {
        const QString path =
            directory.filePath(QString::fromStdString(pdfFileName(stamp, sequence, module, pupilName)));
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
    // A document needs the printer itself: a look-up under way is waited for, a missing printer looked for.
    if (m_selected && !m_virtualPdf) {
        if (!m_available && !lookingUp())
            startLookUp();
        awaitLookUp();
    }
    if (!m_available)
        return;
    const QString name = "Oribel " + QString::fromStdString(pupilName.empty() ? module : module + " - " + pupilName);
    if (m_virtualPdf) {
        const QString file = reservePdfFile(module, pupilName);
        if (file.isEmpty())
            return;
        m_pdfFile = pdfWriter(file);
        m_pdfFile->setTitle(name);
        m_target = m_pdfFile.get();
        m_lastPdfFile = file;
        m_pdfFiles.append(file);
    } else {
        m_printer->setDocName(name);
        m_target = m_printer.get();
    }
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_target)) {
        m_painter.reset();
        m_pdfFile.reset();
        m_target = nullptr;
        if (m_virtualPdf) {
            QFile::remove(m_lastPdfFile);
            m_lastPdfFile.clear();
            m_pdfFiles.removeLast();
        }
        return;
    }
    const QRectF page = m_target->pageLayout().paintRectPixels(static_cast<int>(resolution()));
    m_painter->setClipRect(QRectF(0, 0, page.width(), page.height()));
}

void QtPrinterService::printText(double x, double y, const std::string& text) {
    if (!printing())
        return;
    m_painter->setFont(m_font);
    const QFontMetricsF metrics(m_font, m_target);
    m_painter->drawText(QPointF(toDevice(x), toDevice(y) + metrics.ascent()), QString::fromStdString(text));
}

void QtPrinterService::newPage() {
    if (printing())
        m_target->newPage();
}

void QtPrinterService::endDocument() {
    if (m_painter && m_painter->isActive() && m_target == m_printer.get())
        sendToPrintServer();
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_pdfFile.reset();
    m_target = nullptr;
}

void QtPrinterService::sendToPrintServer() {
    // The painter and printer go with the call, which may still be waiting for the server after this
    // returns; it releases them on its own thread. The station then goes on without a printer until a
    // new look-up finds one that answers. Sending is the painter's end: nothing else touches the fonts
    // it embeds while this thread waits.
    std::shared_ptr<QPainter> painter(m_painter.release());
    const std::shared_ptr<QPrinter> printer = m_printer;
    if (!m_printServer.run([painter, printer] { painter->end(); })) {
        m_printer.reset();
        m_available = false;
    }
}

bool QtPrinterService::printing() const {
    return m_painter && m_painter->isActive();
}

double QtPrinterService::toDevice(double millimetres) const {
    return millimetres / MillimetresPerInch * resolution();
}

} // namespace oribel

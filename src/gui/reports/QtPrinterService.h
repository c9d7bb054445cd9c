// The printer service over QPainter, A4 portrait: a named or default system printer (QPrinter), or
// the "PDF" virtual printer that always exists and writes each document as a PDF file into its
// directory (QPdfWriter, which never loads the print server's library). Without a printer,
// measurements are taken on an A4 PDF page and nothing is printed. Whatever asks the print server
// (finding the printer, sending a document) runs on a thread of its own and is given up after
// PrintServerDeadline: a server that hangs leaves the station without a printer, never frozen.
// The printer is looked up in the background, so that the home screen never waits for the server: until
// the server first answers, the printer counts as there and is measured as the A4 PDF page; its answer is
// taken at the next selectPrinter, or when a document begins.
#pragma once

#include "station/BoundedCaller.h"
#include "station/Clock.h"
#include "station/PrinterService.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;

namespace oribel {

class QtPrinterService : public PrinterService {
public:
    // What a look-up asks of the print server: the printer of that name, or the default one for an empty
    // name, ready to be measured and painted on; null when there is none. Runs on a thread of its own.
    using PrinterLookUp = std::function<std::unique_ptr<QPrinter>(const QString& selection)>;
    // Whether selectPrinter returns before the look-up has answered (a station's screens), or waits for
    // it within the deadline (a command that prints at once).
    enum class LookUps { InBackground, Awaited };

    // The PDF printer names its files after the time of `clock` (the system's when none is given).
    QtPrinterService();
    explicit QtPrinterService(const Clock& clock, LookUps lookUps = LookUps::InBackground);
    // `lookUp` asked in place of the print server, given up after `deadline`.
    QtPrinterService(const Clock& clock, PrinterLookUp lookUp, std::chrono::milliseconds deadline);
    ~QtPrinterService() override;

    void selectPrinter(const std::string& imprimante, const std::string& pdfDirectory) override;
    bool available() const override { return m_available; }
    void setFont(const PrinterFont& font) override;
    double printableWidth() const override;
    double textWidth(const std::string& text) const override;
    double averageCharWidth() const override;

    double printableHeight() const override;
    double lineHeight() const override;
    double resolution() const override;

    void beginDocument(const std::string& module, const std::string& pupilName) override;
    void printText(double x, double y, const std::string& text) override;
    void newPage() override;
    void endDocument() override;

    // A look-up has been asked whose answer is not taken yet.
    bool lookingUp() const { return m_found != nullptr; }
    // Waits until the look-up under way answers or passes its deadline, and takes its answer.
    void awaitLookUp();

    bool isVirtualPdf() const { return m_virtualPdf; }
    QString pdfDirectory() const { return m_pdfDirectory; }
    // The file of the last document begun on the PDF printer; empty when none.
    QString lastPdfFile() const { return m_lastPdfFile; }
    // The files of every document begun on the PDF printer, in order.
    const QStringList& pdfFiles() const { return m_pdfFiles; }
    const QFont& font() const { return m_font; }

private:
    bool printing() const;
    // The system printer when there is one, otherwise the A4 PDF page: what is measured.
    QPagedPaintDevice& measured() const;
    // Starts a look-up of the system printer; without one (the server has not answered its last
    // question yet), there is no printer.
    void startLookUp();
    // Takes the answer of the look-up once it has come or its deadline has passed (no printer then).
    void takeAnswer();
    // Ends the document on the system printer, which sends it to the print server.
    void sendToPrintServer();
    double toDevice(double millimetres) const;
    // Reserves a new file name in the PDF directory; empty when the directory cannot be used.
    QString reservePdfFile(const std::string& module, const std::string& pupilName) const;

    SystemClock m_systemClock;
    const Clock& m_clock;
    PrinterLookUp m_lookUp;
    LookUps m_lookUps = LookUps::InBackground;
    BoundedCaller m_printServer;
    // Where the look-up under way leaves its printer; null when none is under way.
    std::shared_ptr<std::unique_ptr<QPrinter>> m_found;
    std::unique_ptr<QPdfWriter> m_page;
    // Shared with the call that sends its last document, which may outlive a wait given up.
    std::shared_ptr<QPrinter> m_printer;
    std::unique_ptr<QPdfWriter> m_pdfFile; // the document of the PDF printer
    QPagedPaintDevice* m_target = nullptr; // what the document is painted on
    std::unique_ptr<QPainter> m_painter;
    QString m_selection;
    bool m_selected = false;
    bool m_available = false;
    bool m_virtualPdf = false;
    QString m_pdfDirectory;
    QString m_lastPdfFile;
    QStringList m_pdfFiles;
    QFont m_font;
};

} // namespace oribel

// The printer service over QPrinter: a named or default system printer, or the "PDF" virtual
// printer that always exists. Without a printer, measurements are taken on an A4 PDF page.
#pragma once

#include "reports/PrinterService.h"

#include <QFont>
#include <QString>

#include <memory>

class QPrinter;

namespace oribel {

class QtPrinterService : public PrinterService {
public:
    QtPrinterService();
    ~QtPrinterService() override;

    void selectPrinter(const std::string& imprimante, const std::string& pdfDirectory) override;
    bool available() const override { return m_available; }
    void setFont(const PrinterFont& font) override;
    double printableWidth() const override;
    double textWidth(const std::string& text) const override;
    double averageCharWidth() const override;

    bool isVirtualPdf() const { return m_virtualPdf; }
    QString pdfDirectory() const { return m_pdfDirectory; }
    QPrinter& printer() { return *m_printer; }
    const QFont& font() const { return m_font; }

private:
    std::unique_ptr<QPrinter> m_printer;
    QString m_selection;
    bool m_selected = false;
    bool m_available = false;
    bool m_virtualPdf = false;
    QString m_pdfDirectory;
    QFont m_font;
};

} // namespace oribel

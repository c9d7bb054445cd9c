// What the station needs of a printer. The Qt side implements it over QPrinter; tests use a
// recording fake. Widths are in millimetres.
#pragma once

#include <string>

namespace oribel {

struct PrinterFont {
    std::string name = "Arial";
    int size = 9;
    bool bold = false;
    bool italic = false;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;

    // `imprimante` as in Site.ini: empty for the system's default printer, a printer name,
    // or "PDF" for the virtual printer writing into `pdfDirectory`.
    virtual void selectPrinter(const std::string& imprimante, const std::string& pdfDirectory) = 0;

    // A usable printer is there. When not, measurements are those of an A4 PDF page.
    virtual bool available() const = 0;

    virtual void setFont(const PrinterFont& font) = 0;
    virtual double printableWidth() const = 0;
    virtual double textWidth(const std::string& text) const = 0;
    virtual double averageCharWidth() const = 0;
};

} // namespace oribel

// What the station needs of a printer. The Qt side implements it over QPrinter; tests use a
// recording fake. Lengths are in millimetres; positions are measured from the top-left corner of
// the printable area of the page.
#pragma once

#include <chrono>
#include <string>

namespace oribel {

// A print server that has not answered a question after this long counts as no printer.
inline constexpr std::chrono::seconds PrintServerDeadline{3};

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

    virtual double printableHeight() const = 0;
    // Distance between two printed lines in the current font.
    virtual double lineHeight() const = 0;
    // Device pixels per inch: the unit of the pixel positions that reports use.
    virtual double resolution() const = 0;

    // Starts a document. The module ("EPP", "EVP"...) and the pupil's name (may be empty) name it;
    // the PDF printer builds its file name from them.
    virtual void beginDocument(const std::string& module, const std::string& pupilName) = 0;
    // Prints text in the current font with the top of its line at (x, y). Outside a document, or
    // when the printer failed, nothing happens.
    virtual void printText(double x, double y, const std::string& text) = 0;
    virtual void newPage() = 0;
    // Releases the pages of the document; a later document starts on a new page.
    virtual void endDocument() = 0;
};

} // namespace oribel

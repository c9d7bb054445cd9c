// A printer whose page width and character width are chosen by the test.
#pragma once

#include "reports/PrinterService.h"
#include "storage/TextCodec.h"

#include <string>
#include <vector>

namespace oribel::test {

class FakePrinter : public PrinterService {
public:
    bool present = true;
    double pageWidth = 190.0; // millimetres
    double charWidth = 1.0;   // millimetres per character, every character alike
    std::vector<std::string> selections;
    std::vector<PrinterFont> fonts;

    void selectPrinter(const std::string& imprimante, const std::string&) override { selections.push_back(imprimante); }
    bool available() const override { return present; }
    void setFont(const PrinterFont& font) override { fonts.push_back(font); }
    double printableWidth() const override { return pageWidth; }
    double textWidth(const std::string& text) const override { return charWidth * utf8Length(text); }
    double averageCharWidth() const override { return charWidth; }
};

} // namespace oribel::test

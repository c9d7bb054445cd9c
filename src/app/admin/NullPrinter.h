// No printer: for commands that write files. Every measurement is zero and nothing is printed.
#pragma once

#include "station/PrinterService.h"

namespace oribel::admin {

// Stands in for a printer where a station needs one but nothing is to be printed: available()
// answers false, the measurements are all 0 and the document calls do nothing, in whatever order
// they come.
class NullPrinter : public PrinterService {
public:
    void selectPrinter(const std::string&, const std::string&) override {}
    bool available() const override { return false; }
    void setFont(const PrinterFont&) override {}
    // A caller must not divide by this or the other measurements without checking for zero.
    double printableWidth() const override { return 0; }
    double textWidth(const std::string&) const override { return 0; }
    double averageCharWidth() const override { return 0; }
    double printableHeight() const override { return 0; }
    double lineHeight() const override { return 0; }
    double resolution() const override { return 0; }
    void beginDocument(const std::string&, const std::string&) override {}
    void printText(double, double, const std::string&) override {}
    void newPage() override {}
    void endDocument() override {}
};

} // namespace oribel::admin

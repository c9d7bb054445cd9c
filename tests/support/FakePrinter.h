// A printer whose page and character sizes are chosen by the test. It records every printed run with
// its position, font, document and page, so tests can check a report's layout.
#pragma once

#include "station/PrinterService.h"
#include "storage/TextCodec.h"

#include <string>
#include <vector>

namespace oribel::test {

struct PrintedRun {
    std::string text;
    double x; // millimetres from the left edge of the printable area
    double y; // millimetres from its top
    PrinterFont font;
    int document; // from 1, in the order documents were begun
    int page;     // from 1 within its document
};

struct PrintedDocument {
    std::string module;
    std::string pupilName;
    int pages = 1;
    bool ended = false;
};

class FakePrinter : public PrinterService {
public:
    bool present = true;
    double pageWidth = 190.0; // millimetres
    double charWidth = 1.0;   // millimetres per character, every character alike
    double pageHeight = 277.0;
    double lineSpacing = 4.0;
    double dotsPerInch = 600.0;
    std::vector<std::string> selections;
    std::vector<std::string> pdfDirectories;
    std::vector<PrinterFont> fonts;
    std::vector<PrintedDocument> documents;
    std::vector<PrintedRun> runs;
    // Runs printed outside a document, which a real printer would lose.
    int strayRuns = 0;

    void selectPrinter(const std::string& imprimante, const std::string& pdfDirectory) override {
        selections.push_back(imprimante);
        pdfDirectories.push_back(pdfDirectory);
    }
    bool available() const override { return present; }
    void setFont(const PrinterFont& font) override { fonts.push_back(font); }
    double printableWidth() const override { return pageWidth; }
    double textWidth(const std::string& text) const override { return charWidth * utf8Length(text); }
    double averageCharWidth() const override { return charWidth; }

    double printableHeight() const override { return pageHeight; }
    double lineHeight() const override { return lineSpacing; }
    double resolution() const override { return dotsPerInch; }

    void beginDocument(const std::string& module, const std::string& pupilName) override {
        documents.push_back({module, pupilName});
    }
    void printText(double x, double y, const std::string& text) override {
        if (!inDocument()) {
            ++strayRuns;
            return;
        }
        runs.push_back({text, x, y, fonts.empty() ? PrinterFont{} : fonts.back(), static_cast<int>(documents.size()),
                        documents.back().pages});
    }
    void newPage() override {
        if (inDocument())
            ++documents.back().pages;
    }
    void endDocument() override {
        if (inDocument())
            documents.back().ended = true;
    }

    // The texts of the runs, in printing order.
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const auto& run : runs)
            result.push_back(run.text);
        return result;
    }

private:
    bool inDocument() const { return !documents.empty() && !documents.back().ended; }
};

} // namespace oribel::test

// The line model shared by every report: print statements made of items, written at the current
// position of the current line, over a sink that is either the printer or a text file. A module
// writes its report once as a function over ReportSink and runs it on both channels.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

// Rules: em dashes on the printer (120 or 100 by module), 75 characters in text files.
inline constexpr int PrinterRuleLong = 120;
inline constexpr int PrinterRuleShort = 100;
inline constexpr int TextRuleLength = 75;
inline constexpr int TextLineWidth = 75;
inline constexpr int ZoneWidth = 14;
inline constexpr const char* EmDash = "\u2014";
inline constexpr const char* EnDash = "\u2013";

// Moves to column n (from 1) of the current line, or of the next line when already past it.
struct Tab {
    int column;
};
// Moves to the start of the next print zone (columns 1, 15, 29, 43...).
struct Zone {};
// An integer written with a blank (the place of a minus sign) before it and a blank after it.
struct Number {
    long value;
};
// Moves to an absolute horizontal position in printer pixels. Ignored by the text channel.
struct AtPixels {
    double x;
};

class ReportItem {
public:
    enum class Kind { Text, Tab, Zone, AtPixels };

    ReportItem(const char* text) : m_kind(Kind::Text), m_text(text) {}
    ReportItem(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
    ReportItem(std::string_view text) : m_kind(Kind::Text), m_text(text) {}
    ReportItem(Number number);
    ReportItem(Tab tab) : m_kind(Kind::Tab), m_column(tab.column) {}
    ReportItem(Zone) : m_kind(Kind::Zone) {}
    ReportItem(AtPixels at) : m_kind(Kind::AtPixels), m_pixels(at.x) {}

    Kind kind() const { return m_kind; }
    const std::string& text() const { return m_text; }
    int column() const { return m_column; }
    double pixels() const { return m_pixels; }

private:
    Kind m_kind;
    std::string m_text;
    int m_column = 1;
    double m_pixels = 0;
};

enum class LineEnd { Close, Open };
enum class ReportChannel { Printer, Text };

class ReportSink {
public:
    virtual ~ReportSink() = default;

    // One print statement: writes the items, then ends the line unless it stays open. A statement
    // without items ends the current line, which on an empty line writes an empty line.
    void print(std::initializer_list<ReportItem> items = {}, LineEnd end = LineEnd::Close);
    void print(const std::vector<ReportItem>& items, LineEnd end = LineEnd::Close);

    virtual ReportChannel channel() const = 0;
    bool onPrinter() const { return channel() == ReportChannel::Printer; }

    // Column (from 1) of the current position.
    int column() const;
    // Characters per line for paragraphs: LargeurImpression on the printer, 75 in text files.
    virtual int lineWidth() const = 0;
    // A rule: printerDashes em dashes on the printer, 75 em dashes in text files.
    std::string rule(int printerDashes) const;

    // Applies the report font (printer only).
    virtual void applyFont() = 0;
    // Ends the printed document; later output starts a new document on a new page (printer only).
    virtual void endDocument() = 0;
    // Absolute horizontal position in pixels (printer only; ignored in text files).
    virtual void setHorizontalPixels(double x) = 0;
    // Printed width of a text in pixels; in text files, its number of characters.
    virtual double textWidthPixels(std::string_view text) const = 0;
    // Distance of the current line from the top of the printable area (0 in text files).
    virtual double verticalCentimetres() const = 0;

protected:
    // The position in columns from the start of the line (0 for column 1); fractional on the printer.
    virtual double position() const = 0;
    // Moves forward on the current line to a position in columns.
    virtual void moveTo(double position) = 0;
    virtual void writeText(std::string_view text) = 0;
    virtual void endLine() = 0;

private:
    void write(const ReportItem& item);
};

} // namespace oribel

// The print statement of the line model: items, tabs and zones over the sink's positions.
#include "reports/ReportSink.h"

#include "storage/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace oribel {

namespace {

// Printer positions are fractions of columns: a position within this distance of a column is on it.
constexpr double ColumnTolerance = 1e-6;

} // namespace

ReportItem::ReportItem(Number number) : m_kind(Kind::Text), m_text(formatInteger(number.value)) {}

void ReportSink::print(std::initializer_list<ReportItem> items, LineEnd end) {
    for (const ReportItem& item : items)
        write(item);
    if (end == LineEnd::Close)
        endLine();
}

void ReportSink::print(const std::vector<ReportItem>& items, LineEnd end) {
    for (const ReportItem& item : items)
        write(item);
    if (end == LineEnd::Close)
        endLine();
}

int ReportSink::column() const {
    return static_cast<int>(std::floor(position() + ColumnTolerance)) + 1;
}

std::string ReportSink::rule(int printerDashes) const {
    const int count = onPrinter() ? printerDashes : TextRuleLength;
    std::string dashes;
    for (int i = 0; i < count; ++i)
        dashes += EmDash;
    return dashes;
}

void ReportSink::write(const ReportItem& item) {
    switch (item.kind()) {
    case ReportItem::Kind::Text:
        if (!item.text().empty())
            writeText(item.text());
        break;
    case ReportItem::Kind::Tab: {
        const double target = std::max(item.column(), 1) - 1;
        if (position() > target + ColumnTolerance)
            endLine();
        moveTo(target);
        break;
    }
    case ReportItem::Kind::Zone: {
        const double zone = std::floor((position() + ColumnTolerance) / ZoneWidth);
        moveTo((zone + 1) * ZoneWidth);
        break;
    }
    case ReportItem::Kind::AtPixels:
        setHorizontalPixels(item.pixels());
        break;
    }
}

} // namespace oribel

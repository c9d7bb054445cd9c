#include "widgets/TouchScrolling.h"

#include <QFontMetricsF>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace oribel {

namespace {

// The application's style with scroll bars of a thickness of its own; the arrows of a scroll bar are as long as
// the bar is thick.
class ThickScrollBarStyle : public QProxyStyle {
public:
    explicit ThickScrollBarStyle(int thickness) : m_thickness(thickness) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        case PM_ScrollBarExtent:
            return m_thickness;
        case PM_ScrollBarSliderMin:
            return std::max(QProxyStyle::pixelMetric(metric, option, widget), m_thickness);
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

private:
    int m_thickness;
};

} // namespace

void setScrollBarThickness(QScrollBar* bar, int thickness) {
    auto* style = new ThickScrollBarStyle(thickness);
    // The bar does not own its style: as its child, the style goes with it.
    style->setParent(bar);
    bar->setStyle(style);
    bar->updateGeometry();
}

void keepIndentOfWrappedLines(QTextEdit* text) {
    const QFontMetricsF metrics(text->document()->defaultFont());
    QTextCursor cursor(text->document());
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        qsizetype blanks = 0;
        while (blanks < line.size() && line[blanks] == ' ')
            ++blanks;
        if (blanks == 0 || blanks == line.size())
            continue;
        const double indent = metrics.horizontalAdvance(line.left(blanks));
        QTextBlockFormat format = block.blockFormat();
        // The first line starts at the margin with its blanks; the lines it wraps onto start where its text does.
        format.setLeftMargin(indent);
        format.setTextIndent(-indent);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

} // namespace oribel

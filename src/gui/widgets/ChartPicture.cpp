/*
 * Paints a background, then lines of text, then horizontal bars over them, from lists filled
 * beforehand through the setters. Positions stay in twips and are divided by the scale at paint
 * time, so a new scale needs only a repaint. Each paint also notes where the visible text went.
 */
#include "widgets/ChartPicture.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace oribel {

namespace {

// Where text starts across the picture.
constexpr double TextLeft = 2;

// A line without the blanks that pad its columns at the end: what shows.
QString shownPart(QString line) {
    // The empty test comes first because back() may not be called on an empty string.
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

} // namespace

ChartPicture::ChartPicture(const QColor& background, QWidget* parent) : QWidget(parent), m_background(background) {}

void ChartPicture::setTwipsPerPixel(double twipsPerPixel) {
    // paintEvent() divides by this value, so zero or less falls back to 15.
    m_twipsPerPixel = twipsPerPixel > 0 ? twipsPerPixel : 15;
    update();
}

void ChartPicture::setLineHeight(double twips) {
    m_lineHeight = twips;
    update();
}

void ChartPicture::setTextColor(const QColor& color) {
    m_textColor = color;
    update();
}

void ChartPicture::setLines(const std::vector<QString>& lines) {
    m_lines = lines;
    QString all;
    // Blank lines are left out and column padding shrinks to one blank, so the name reads as plain
    // lines.
    for (const QString& line : lines)
        all += line.trimmed().isEmpty() ? QString() : line.simplified() + "\n";
    setAccessibleName(all.trimmed());
    update();
}

void ChartPicture::fitTextToWidth() {
    QFont type = font();
    const auto widest = [this](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        double width = 0;
        for (const QString& line : m_lines)
            width = std::max(width, metrics.horizontalAdvance(shownPart(line)));
        return width;
    };
    // Needs the lines and the final width to be set first. One pixel too wide is tolerated, and
    // max() stops the last step at the floor: 6.1 goes to 6, not 5.85.
    while (type.pointSizeF() > 6 && TextLeft + widest(type) > width() + 1)
        type.setPointSizeF(std::max(6.0, type.pointSizeF() - 0.25));
    setFont(type);
}

void ChartPicture::addBar(double x1, double x2, double y, const QColor& color, int thickness) {
    m_bars.push_back({x1, x2, y, color, thickness});
    update();
}

void ChartPicture::clear() {
    m_lines.clear();
    m_bars.clear();
    update();
}

void ChartPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setFont(font());
    painter.setPen(m_textColor);
    // With the initial values, 165 twips at 15 per pixel give a line every 11 pixels.
    const double lineHeight = m_lineHeight / m_twipsPerPixel;
    const QFontMetricsF metrics(painter.font());
    const double ascent = painter.fontMetrics().ascent();
    beginPaintedTexts(rect());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // drawText() takes the baseline, so the ascent is added to keep the first line inside the
        // top edge.
        painter.drawText(QPointF(TextLeft, i * lineHeight + ascent), m_lines[i]);
        // Only the visible part is noted; padding that runs past the edge is no overflow.
        if (const QString shown = shownPart(m_lines[i]); !shown.isEmpty())
            notePaintedText(shown, QRectF(TextLeft, i * lineHeight + ascent - metrics.ascent(),
                                          metrics.horizontalAdvance(shown), metrics.ascent() + metrics.descent()));
    }
    for (const Bar& bar : m_bars) {
        // A flat cap ends the bar exactly at x1 and x2; Qt's default square cap would lengthen it
        // by half the thickness at both ends. The thickness is in pixels and does not follow the
        // scale.
        QPen pen(bar.color, bar.thickness, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        const double y = bar.y / m_twipsPerPixel;
        painter.drawLine(QPointF(bar.x1 / m_twipsPerPixel, y), QPointF(bar.x2 / m_twipsPerPixel, y));
    }
}

QString tabTo(const QString& label, int column) {
    // With column 5, "AB" is padded to 4 characters; a label of 4 or more gets one blank instead,
    // so it never touches the next text.
    if (label.size() >= column - 1)
        return label + ' ';
    return label.leftJustified(column - 1, ' ');
}

} // namespace oribel

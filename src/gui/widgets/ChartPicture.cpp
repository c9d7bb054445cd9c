#include "widgets/ChartPicture.h"

#include <QPainter>

#include <cmath>

namespace oribel {

ChartPicture::ChartPicture(const QColor& background, QWidget* parent) : QWidget(parent), m_background(background) {}

void ChartPicture::setTwipsPerPixel(double twipsPerPixel) {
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
    for (const QString& line : lines)
        all += line.trimmed().isEmpty() ? QString() : line.simplified() + "\n";
    setAccessibleName(all.trimmed());
    update();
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
    const double lineHeight = m_lineHeight / m_twipsPerPixel;
    const double ascent = painter.fontMetrics().ascent();
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        painter.drawText(QPointF(2, i * lineHeight + ascent), m_lines[i]);
    for (const Bar& bar : m_bars) {
        QPen pen(bar.color, bar.thickness, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        const double y = bar.y / m_twipsPerPixel;
        painter.drawLine(QPointF(bar.x1 / m_twipsPerPixel, y), QPointF(bar.x2 / m_twipsPerPixel, y));
    }
}

QString tabTo(const QString& label, int column) {
    if (label.size() >= column - 1)
        return label + ' ';
    return label.leftJustified(column - 1, ' ');
}

} // namespace oribel

#include "widgets/ScaledScreen.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QStyle>

#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace oribel {

ScaledScreen::ScaledScreen(QWidget* parent) : QWidget(parent) {
    // Every screen of the station is full screen on the same teal and takes the keyboard.
    setBackground(QColor(0, 128, 128));
    setFocusPolicy(Qt::StrongFocus);
}

void ScaledScreen::place(QWidget* control, ControlKind kind, double left, double top, double width, double height,
                         double fontSize) {
    m_controls.push_back({control, kind, ControlGeometry{left, top, width, height, fontSize}});
}

void ScaledScreen::applyLayout(Ratios ratios, double twipsPerPixel) {
    for (const Placed& placed : m_controls) {
        const ControlGeometry g = AjusterControle(placed.kind, placed.design, ratios);
        if (g.fontSize > 0) {
            QFont font = placed.control->font();
            font.setPointSizeF(g.fontSize);
            placed.control->setFont(font);
        }
        const int x = static_cast<int>(std::lround(g.left / twipsPerPixel));
        const int y = static_cast<int>(std::lround(g.top / twipsPerPixel));
        if (g.width <= 0 || g.height <= 0) {
            placed.control->adjustSize();
            placed.control->move(x, y);
        } else {
            placed.control->setGeometry(x, y, std::max(1, static_cast<int>(std::lround(g.width / twipsPerPixel))),
                                        std::max(1, static_cast<int>(std::lround(g.height / twipsPerPixel))));
        }
        m_placedRects[placed.control] = placed.control->geometry();
    }
    // Scaled to another shape of screen, a text may need more lines than its place holds: rather than lose
    // a line, it takes a smaller font. (Less than half a line over only clips the blank around the glyphs.)
    for (const Placed& placed : m_controls) {
        auto* label = qobject_cast<QLabel*>(placed.control);
        if (label && label->wordWrap() && !label->text().isEmpty() &&
            label->heightForWidth(label->width()) - label->height() >= label->fontMetrics().lineSpacing() / 2)
            fitTextToPlace(label);
    }
}

double ScaledScreen::twipsPerPixel(const QWidget* widget) {
    const QScreen* screen = widget && widget->screen() ? widget->screen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

void ScaledScreen::setBackground(const QColor& color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color);
    setPalette(palette);
    setAutoFillBackground(true);
}

void ScaledScreen::fitHeightToText(QLabel* label) {
    auto found = m_placedRects.find(label);
    if (found == m_placedRects.end())
        return;
    const QRect placed = found->second;
    const int needed = label->wordWrap() ? label->heightForWidth(placed.width()) : label->sizeHint().height();
    label->setGeometry(placed.x(), placed.y(), placed.width(), std::max(placed.height(), needed));
}

void ScaledScreen::fitTextToPlace(QLabel* label) {
    auto found = m_placedRects.find(label);
    if (found == m_placedRects.end() || !label->wordWrap())
        return;
    const QRect placed = found->second;
    QFont font = label->font();
    while (font.pointSizeF() > 6 && label->heightForWidth(placed.width()) > placed.height()) {
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        label->setFont(font);
    }
}

void ScaledScreen::fitTextToWidth(QAbstractButton* button) {
    // Room for the frame of a push button or the indicator of an option button.
    const int room = button->width() - button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) * 2 -
                     button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button);
    QFont font = button->font();
    while (font.pointSizeF() > 6 && QFontMetricsF(font).horizontalAdvance(button->text()) > room) {
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        button->setFont(font);
    }
}

QFont designFont(const QString& family, double pointSize, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace oribel

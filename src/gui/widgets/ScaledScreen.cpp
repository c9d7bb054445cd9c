/*
 * Keeps a list of controls with their design geometry and turns it into pixel positions and fonts
 * for the actual screen. place() fills the list and applyLayout() walks it twice, first to
 * position everything and record the result, then to shrink texts that do not hold. The recorded
 * rectangles and font sizes are the baseline from which the fitting methods start again when a
 * text changes. They therefore do nothing for a label or box that has not been laid out.
 */
#include "widgets/ScaledScreen.h"

#include "widgets/Pictures.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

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

// Returns the scale so that a caller can draw other content, such as charts, at the same twips per
// pixel.
double ScaledScreen::layOutOnScreen(Ratios ratios) {
    const double twips = twipsPerPixel(parentWidget() ? parentWidget() : this);
    applyLayout(ratios, twips);
    return twips;
}

// Nothing moves until applyLayout() runs. The pointer is kept for later layouts, so the control
// must still exist whenever one is applied.
void ScaledScreen::place(QWidget* control, ControlKind kind, double left, double top, double width, double height,
                         double fontSize) {
    m_controls.push_back({control, kind, ControlGeometry{left, top, width, height, fontSize}});
}

// Geometry is computed from the stored design values, not from the current pixels, so repeated
// layouts do not accumulate rounding.
void ScaledScreen::applyLayout(Ratios ratios, double twipsPerPixel) {
    for (const Placed& placed : m_controls) {
        const ControlGeometry g = AjusterControle(placed.kind, placed.design, ratios);
        // The font is set before the geometry because adjustSize() below measures the content with
        // it.
        if (g.fontSize > 0) {
            QFont font = placed.control->font();
            font.setPointSizeF(g.fontSize);
            placed.control->setFont(font);
        }
        // At 15 twips per pixel, 7800 twips become 520 pixels, and 400 become 26.67, rounded to
        // 27.
        const int x = static_cast<int>(std::lround(g.left / twipsPerPixel));
        const int y = static_cast<int>(std::lround(g.top / twipsPerPixel));
        if (g.width <= 0 || g.height <= 0) {
            placed.control->adjustSize();
            placed.control->move(x, y);
        } else {
            // A control with a real design size keeps at least one pixel each way, even if
            // rounding gives 0.
            placed.control->setGeometry(x, y, std::max(1, static_cast<int>(std::lround(g.width / twipsPerPixel))),
                                        std::max(1, static_cast<int>(std::lround(g.height / twipsPerPixel))));
        }
        // Recorded before the second pass shrinks any font, so these stay the full layout values.
        m_placedRects[placed.control] = placed.control->geometry();
        m_placedFontSizes[placed.control] = placed.control->font().pointSizeF();
    }
    // Scaled to another shape of screen, a text may need more lines or more width than its place holds:
    // rather than lose a line or a word's ends, it takes a smaller font.
    for (const Placed& placed : m_controls) {
        // LabelBox is not a QLabel and needs its own cast, while a ClickLabel is caught by the
        // first.
        if (auto* label = qobject_cast<QLabel*>(placed.control); label && !holdsText(label, label->size()))
            fitTextToPlace(label);
        else if (auto* box = qobject_cast<LabelBox*>(placed.control); box && !box->holdsText())
            fitTextToBox(box);
        else if (auto* button = qobject_cast<QAbstractButton*>(placed.control); button && !holdsText(button))
            fitTextToWidth(button);
    }
}

// A twip is 1/1440 inch, so 96 DPI gives 15 and 120 DPI gives 12. Without a widget, a screen or a
// positive DPI, 96 is assumed.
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

// Measures from the placed rectangle rather than the current one, so the label can shrink back:
// placed at 33 pixels, it grows to 50 for a long text and returns to 33 for a short one.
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
    if (found == m_placedRects.end())
        return;
    const QSize placed = found->second.size();
    QFont font = label->font();
    // Starting again from the layout's size lets the font grow back after a shorter text replaces
    // a longer one.
    font.setPointSizeF(m_placedFontSizes[label]);
    label->setFont(font);
    while (font.pointSizeF() > 6 && !holdsText(label, placed)) {
        // The clamp makes the last step land on 6: from 14.25 the sizes run 13.75, 13.25 and so on
        // to 6.25, then 6. There the loop ends, even if the text still does not hold.
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        label->setFont(font);
    }
}

// Measures against the box's current size, not its recorded rectangle. Each new font must be set
// on the box before holdsText() is asked again.
void ScaledScreen::fitTextToBox(LabelBox* box) {
    auto found = m_placedFontSizes.find(box);
    if (found == m_placedFontSizes.end())
        return;
    QFont font = box->font();
    font.setPointSizeF(found->second);
    box->setFont(font);
    while (font.pointSizeF() > 6 && !box->holdsText()) {
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        box->setFont(font);
    }
}

bool ScaledScreen::holdsText(const QLabel* label, QSize size) {
    if (label->text().isEmpty())
        return true;
    const QMargins margins = label->contentsMargins() + label->margin();
    const QRect inside = QRect(QPoint(), size).marginsRemoved(margins);
    const QFontMetrics metrics(label->font());
    QSize needed;
    // Rich text needs the label's own layout, as plain font metrics would count the tags as text.
    // When it wraps, the width is taken as given and only the height is really tested.
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
        needed = label->wordWrap() ? QSize(inside.width(), label->heightForWidth(size.width()))
                                   : label->sizeHint().shrunkBy(margins);
    } else {
        const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // A single word too long to wrap makes this rectangle wider than the room, which the width
        // test below catches.
        needed = metrics.boundingRect(inside, flags, label->text()).size();
    }
    // One pixel of excess width is tolerated: in a room of 100, a text of 101 holds and one of 102
    // does not.
    return needed.width() <= inside.width() + 1 && needed.height() <= inside.height() + blankBelowText(label->font());
}

// Starts from the current font, as no recorded size is consulted, so calling it again after a
// shorter text does not enlarge the type.
void ScaledScreen::fitTextToWidth(QAbstractButton* button) {
    QFont font = button->font();
    while (font.pointSizeF() > 6 && !holdsText(button)) {
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
        button->setFont(font);
    }
}

bool ScaledScreen::holdsText(const QAbstractButton* button) {
    // The room the style leaves inside the frame of a push button, or beside the indicator of an option button.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Any button that is neither a push button nor a radio button is measured as a check box.
    const QStyle::SubElement contents = qobject_cast<const QPushButton*>(button)    ? QStyle::SE_PushButtonContents
                                        : qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                                    : QStyle::SE_CheckBoxContents;
    int room = button->style()->subElementRect(contents, &option, button).width();
    // A push button keeps its margin around the text, as its size hint does.
    if (contents == QStyle::SE_PushButtonContents)
        room -= 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    // TextShowMnemonic keeps the "&" that marks a shortcut key out of the measured width.
    return QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()).width() <= room + 1;
}

// Call it after the layout, which sets the fonts anew: sizes of 12, 9.5 and 11 all become 9.5. An
// empty list changes nothing, but a null entry is not allowed.
void shareSmallestFont(const std::vector<QWidget*>& controls) {
    double smallest = 0;
    for (const QWidget* control : controls)
        smallest = smallest == 0 ? control->font().pointSizeF() : std::min(smallest, control->font().pointSizeF());
    for (QWidget* control : controls) {
        QFont font = control->font();
        font.setPointSizeF(smallest);
        control->setFont(font);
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

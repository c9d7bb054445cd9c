/*
 * Paints a background and control shadows onto its parent window, while staying hidden itself. It
 * watches the parent through an event filter: at each paint event it fills the window, draws a
 * picture or a gradient, then the shadows, and lets the window's own painting follow. The setters
 * change m_settings and ask for a repaint; colours and control places are worked out afresh at
 * each paint. watch() keeps the filter on the current parent only.
 */
#include "statistics/BackBmpCtl.h"

#include "widgets/Pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include <array>
#include <utility>

namespace oribel {

namespace {

QColor toQColor(const RgbColour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

RgbColour toRgb(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

QRect toQRect(const PixelRect& rect) {
    return QRect(rect.x, rect.y, rect.width, rect.height);
}

// System colour indexes, in their usual order, and the palette colour standing for each.
constexpr std::array<std::pair<QPalette::ColorGroup, QPalette::ColorRole>, 25> SystemColours{{
    {QPalette::Active, QPalette::Button},          // 0 scroll bar
    {QPalette::Active, QPalette::Window},          // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active title bar
    {QPalette::Inactive, QPalette::Highlight},     // 3 inactive title bar
    {QPalette::Active, QPalette::Window},          // 4 menu bar
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 active title bar text
    {QPalette::Active, QPalette::Button},          // 10 active border
    {QPalette::Inactive, QPalette::Button},        // 11 inactive border
    {QPalette::Active, QPalette::Dark},            // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Inactive, QPalette::WindowText},    // 19 inactive title bar text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tooltip background
}};

} // namespace

// A hidden widget gets no paint events, so all the drawing goes through the parent's. watch() is
// called here because a parent change during the base constructor cannot reach this class's
// event().
BackBmpCtl::BackBmpCtl(QWidget* parent) : QWidget(parent) {
    setObjectName("BackBmpCtl");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(32, 32);
    hide();
    watch(parent);
}

BackBmpCtl::~BackBmpCtl() {
    if (m_window)
        m_window->removeEventFilter(this);
}

void BackBmpCtl::setFloodStyle(int style) {
    change(&BackgroundSettings::FloodStyle, style);
}

// The number is kept as given and resolved only when painting, so a system colour follows later
// palette changes.
void BackBmpCtl::setFloodStartColor(uint color) {
    change(&BackgroundSettings::FloodStartColor, color);
}

void BackBmpCtl::setFloodEndColor(uint color) {
    change(&BackgroundSettings::FloodEndColor, color);
}

// The settings hold only the picture's size, for working out the fill, and m_picture holds the
// pixels; both must change together. A null picture clears the size, which brings the gradient
// back.
void BackBmpCtl::setBackgroundPicture(const QPixmap& picture) {
    m_picture = picture;
    if (picture.isNull())
        m_settings.BackgroundPicture.reset();
    else
        m_settings.BackgroundPicture = PictureSize{picture.width(), picture.height()};
    changed();
}

void BackBmpCtl::setShadowType(int type) {
    change(&BackgroundSettings::ShadowType, type);
}

void BackBmpCtl::setShadowColor(uint color) {
    change(&BackgroundSettings::ShadowColor, color);
}

void BackBmpCtl::setShadowWidth(int width) {
    m_settings.setShadowWidth(width);
    changed();
}

// Plain values are decoded directly, system colours go through the table: index 15 gives the
// active button colour of the current palette.
QColor BackBmpCtl::resolveColor(uint value) {
    if (!isSystemColour(value))
        return toQColor(decodeColour(value));
    const auto index = static_cast<size_t>(systemColourIndex(value));
    // Past the table's end, from 25 on, the colour is black. A negative index becomes a huge
    // number in the cast and is caught here too.
    if (index >= SystemColours.size())
        return QColor(0, 0, 0);
    const auto [group, role] = SystemColours[index];
    return QApplication::palette().color(group, role);
}

// The order of the tests matters: radio buttons and check boxes are also QAbstractButtons, so they
// must be recognised before the general button test. A widget that matches nothing is Other.
FormControlKind BackBmpCtl::kindOf(const QWidget* control) {
    using enum FormControlKind;
    if (qobject_cast<const BackBmpCtl*>(control))
        return BackBmp;
    if (qobject_cast<const QLabel*>(control))
        return Label;
    if (qobject_cast<const QRadioButton*>(control))
        return OptionButton;
    if (qobject_cast<const QCheckBox*>(control))
        return CheckBox;
    if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const LabelBox*>(control))
        return CommandButton;
    if (qobject_cast<const QComboBox*>(control))
        return ComboBox;
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QTextEdit*>(control) ||
        qobject_cast<const QPlainTextEdit*>(control))
        return TextBox;
    if (qobject_cast<const QListView*>(control))
        return ListBox;
    if (const auto* bar = qobject_cast<const QScrollBar*>(control))
        return bar->orientation() == Qt::Horizontal ? HScrollBar : VScrollBar;
    // Labels, lists and text boxes are frames too: only a plain one counts.
    if (qobject_cast<const QGroupBox*>(control) || control->metaObject() == &QFrame::staticMetaObject)
        return Frame;
    return Other;
}

// Lists direct children only, in the window's coordinates. Hidden controls are kept with their
// flag, and this widget is listed as well when it is a child of the window.
std::vector<FormControl> BackBmpCtl::controlsOf(const QWidget* window) {
    std::vector<FormControl> controls;
    for (const QObject* child : window->children()) {
        const auto* control = qobject_cast<const QWidget*>(child);
        // Dialogs can be children of the window too, but they have a place of their own on the
        // desktop.
        if (!control || control->isWindow())
            continue;
        const QRect place = control->geometry();
        controls.push_back({kindOf(control),
                            {place.x(), place.y(), place.width(), place.height()},
                            control->property("tag").toString().toStdString(),
                            control->isVisibleTo(window)});
    }
    return controls;
}

// A picture takes the place of the gradient entirely. A pattern is painted with a repeating brush,
// single tiles one by one.
void BackBmpCtl::paintBackground(QPainter& painter, int width, int height) const {
    if (m_settings.BackgroundPicture) {
        const PictureFill fill = pictureFill(*m_settings.BackgroundPicture, width, height);
        if (fill.pattern) {
            painter.save();
            // The repetition starts at the window's corner. save() and restore() keep this origin
            // from affecting later drawing.
            painter.setBrushOrigin(0, 0);
            painter.fillRect(toQRect(fill.patternArea), QBrush(m_picture));
            painter.restore();
        }
        for (const PixelPoint& tile : fill.tiles)
            painter.drawPixmap(tile.x, tile.y, m_picture);
        return;
    }
    const auto bands =
        bandesDegrade(m_settings.FloodStyle, width, height, toRgb(resolveColor(m_settings.FloodStartColor)),
                      toRgb(resolveColor(m_settings.FloodEndColor)));
    for (const GradientBand& band : bands)
        painter.fillRect(toQRect(band.rect), toQColor(band.colour));
}

// The boxes are painted on the window, and child widgets are drawn after it, so only the parts of
// a shadow that stick out from under a control remain visible.
void BackBmpCtl::paintShadow(QPainter& painter) const {
    if (!m_window)
        return;
    const QColor colour = resolveColor(m_settings.ShadowColor);
    for (const PixelRect& box : shadowBoxes(m_settings.ShadowType, m_settings.shadowWidth(), controlsOf(m_window)))
        painter.fillRect(toQRect(box), colour);
}

// The event is not consumed: the window's own paintEvent runs afterwards and draws over this
// background.
bool BackBmpCtl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == m_window)
        paintWindow(m_window);
    return QWidget::eventFilter(watched, event);
}

bool BackBmpCtl::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        watch(parentWidget());
    return QWidget::event(event);
}

// Moves the filter from the old window to the new one, either of which may be null. Both are
// repainted, the old one to lose the background and the new one to gain it.
void BackBmpCtl::watch(QWidget* window) {
    if (m_window == window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        m_window->update();
    }
    m_window = window;
    if (m_window) {
        m_window->installEventFilter(this);
        m_window->update();
    }
}

// update() only schedules a paint, so several settings changed in a row cost a single repaint.
void BackBmpCtl::changed() {
    if (m_window)
        m_window->update();
}

// The palette fill comes first, so that whatever the picture or bands leave uncovered has the
// window's colour. The painter ends with this method, before the window's own paintEvent opens
// another: a widget takes only one active painter at a time.
void BackBmpCtl::paintWindow(QWidget* window) const {
    QPainter painter(window);
    painter.fillRect(window->rect(), window->palette().window());
    paintBackground(painter, window->width(), window->height());
    paintShadow(painter);
}

} // namespace oribel

#include "station/ReadAloudHook.h"

#include "speech/ScreenReadings.h"
#include "station/MainWindow.h"
#include "station/ModuleScreens.h"
#include "widgets/ListenButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <array>
#include <optional>

namespace oribel {

namespace {

constexpr int RepeatKey = Qt::Key_F2;
// Between the button and the screen's edge or its controls.
constexpr int Margin = 6;

bool coversControl(const QRect& place, QWidget* screen, const QWidget* button) {
    for (QWidget* control : screen->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != button && control->isVisible() &&
            QRect(control->mapTo(screen, QPoint()), control->size())
                .adjusted(-Margin, -Margin, Margin, Margin)
                .intersects(place))
            return true;
    return false;
}

} // namespace

ReadAloudHook::ReadAloudHook(MainWindow& window, const Station& station, const ScreenReadings& readings,
                             ReadAloud::VoiceFactory voice)
    : QObject(&window), m_window(window), m_core(station, readings, std::move(voice)) {
    qApp->installEventFilter(this);
}

ReadAloudHook::~ReadAloudHook() {
    qApp->removeEventFilter(this);
}

void ReadAloudHook::screenChanged() {
    m_core.reponse();
    later();
}

void ReadAloudHook::later() {
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        update();
    });
}

void ReadAloudHook::update() {
    const std::string ecran = m_window.currentName();
    const std::string_view module =
        m_window.moduleScreens().lectures ? m_window.moduleScreens().lectures->module(ecran) : std::string_view{};
    m_core.ecranDevant(ecran, module.empty() ? nullptr : m_window.session(module));
    QWidget* screen = m_window.current();
    if (!m_core.ecranLu() || !screen) {
        if (m_button)
            m_button->hide();
        return;
    }
    if (!m_button) {
        m_button = new ListenButton(&m_window);
        connect(m_button, &ListenButton::clicked, this, [this] { m_core.repeter(); });
    }
    place(screen);
}

// The first corner, then the first place from the bottom right, row by row, where the button covers none of the
// screen's controls.
void ReadAloudHook::place(QWidget* screen) {
    const QSize size = m_button->sizeFor(m_window.height());
    const QRect area = m_window.rect().adjusted(Margin, Margin, -Margin, -Margin);
    const int right = area.right() - size.width() + 1;
    const int bottom = area.bottom() - size.height() + 1;
    const std::array corners{QPoint(right, bottom), QPoint(right, area.top()), QPoint(area.left(), bottom),
                             area.topLeft()};
    std::optional<QPoint> chosen;
    for (const QPoint& corner : corners)
        if (!chosen && !coversControl(QRect(corner, size), screen, m_button))
            chosen = corner;
    const int step = std::max(4, size.height() / 4);
    for (int y = bottom; !chosen && y >= area.top(); y -= step)
        for (int x = right; !chosen && x >= area.left(); x -= step)
            if (!coversControl(QRect(QPoint(x, y), size), screen, m_button))
                chosen = QPoint(x, y);
    m_button->setGeometry(QRect(chosen.value_or(corners[0]), size));
    m_button->show();
    m_button->raise();
}

bool ReadAloudHook::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the station's screens: never the operator's windows or a message box over them.
    if (!widget || widget->window() != &m_window || !m_core.ecranLu())
        return false;
    if (m_button && (widget == m_button || m_button->isAncestorOf(widget)))
        return false;
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == RepeatKey && key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                m_core.repeter();
            return true;
        }
        if (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt ||
            key->key() == Qt::Key_AltGr || key->key() == Qt::Key_Meta)
            return false;
    }
    m_core.reponse();
    later();
    return false;
}

} // namespace oribel

/*
 * Links the window's events to the read-aloud core and keeps its button in a free place. Both a
 * screen change and a pupil's click or key call reponse() at once and then later(), which runs
 * update() after the current event. There the core is told which screen is in front, and its
 * answer decides whether the button is placed or hidden. An application-wide event filter catches
 * the clicks and keys, and lets them through to the screen except for the repeat key.
 */
#include "station/ReadAloudHook.h"

#include "speech/ScreenReadings.h"
#include "station/IntroductionPage.h"
#include "station/MainWindow.h"
#include "station/ModuleScreens.h"
#include "station/Oribel_Debut.h"
#include "station/Oribel_choix.h"
#include "station/ScreenReader.h"
#include "widgets/ListenButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <optional>

namespace oribel {

namespace {

constexpr int RepeatKey = Qt::Key_F2;
// Between the button and the screen's edge or its controls.
constexpr int Margin = 6;

// The station's screens that say their own texts.
const EcranLu* ownTexts(QWidget* screen) {
    if (auto* choice = qobject_cast<Oribel_choix*>(screen))
        return &choice->controller();
    if (auto* identification = qobject_cast<Oribel_Debut*>(screen))
        return &identification->controller();
    if (auto* introduction = qobject_cast<IntroductionPage*>(screen))
        return &introduction->controller();
    return nullptr;
}

// Both rectangles must be in the screen's coordinates. Each visible direct child is widened by the
// margin first, so a control from x = 100 to 149 blocks 94 to 155. The button is left out, or its
// present place would count as taken.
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
    // A pupil who has a screen reader hears it alone.
    m_core.setScreenReaderRunning(&screenReaderRunning);
    // On the application the filter sees the events of every widget, so eventFilter() has to sort
    // out those of this window.
    qApp->installEventFilter(this);
}

ReadAloudHook::~ReadAloudHook() {
    qApp->removeEventFilter(this);
}

void ReadAloudHook::screenChanged() {
    m_core.reponse();
    later();
}

// Several changes within one event give a single update. The timer of 0 fires once control is back
// in the event loop, when the screens have settled.
void ReadAloudHook::later() {
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before update(), so that a change made during it can ask for another one.
        m_pending = false;
        update();
    });
}

void ReadAloudHook::update() {
    const std::string ecran = m_window.currentName();
    // The name is empty without lectures, and the core then gets no session.
    const std::string_view module =
        m_window.moduleScreens().lectures ? m_window.moduleScreens().lectures->module(ecran) : std::string_view{};
    QWidget* screen = m_window.current();
    m_core.ecranDevant(ecran, module.empty() ? nullptr : m_window.session(module), ownTexts(screen));
    if (!m_core.ecranLu() || !screen) {
        if (m_button)
            m_button->hide();
        return;
    }
    // Made on first need: until a screen is read, m_button is null, which the other methods allow
    // for.
    if (!m_button) {
        m_button = new ListenButton(&m_window);
        connect(m_button, &ListenButton::clicked, this, [this] { m_core.repeter(); });
    }
    place(screen);
}

// The first corner, then the first place from the bottom right, row by row, where the button covers none of the
// screen's controls; where the whole button finds no such place, the loudspeaker alone.
void ReadAloudHook::place(QWidget* screen) {
    const QRect area = m_window.rect().adjusted(Margin, Margin, -Margin, -Margin);
    auto freePlace = [&](const QSize& size) -> std::optional<QRect> {
        // QRect's right() is the last pixel inside, hence the + 1: in a window 800 wide the area
        // ends at 793, and a button 100 wide starts at 694 to cover 694 to 793.
        const int right = area.right() - size.width() + 1;
        const int bottom = area.bottom() - size.height() + 1;
        for (const QPoint& corner :
             {QPoint(right, bottom), QPoint(right, area.top()), QPoint(area.left(), bottom), area.topLeft()})
            if (!coversControl(QRect(corner, size), screen, m_button))
                return QRect(corner, size);
        // A quarter of the button's height, so 10 for a height of 40. The minimum of 4 keeps the
        // loops moving even for a tiny size.
        const int step = std::max(4, size.height() / 4);
        for (int y = bottom; y >= area.top(); y -= step)
            for (int x = right; x >= area.left(); x -= step)
                if (!coversControl(QRect(QPoint(x, y), size), screen, m_button))
                    return QRect(QPoint(x, y), size);
        return std::nullopt;
    };
    const QSize whole = m_button->sizeFor(m_window.height());
    const QSize compact = m_button->sizeFor(m_window.height(), true);
    std::optional<QRect> chosen = freePlace(whole);
    if (!chosen)
        chosen = freePlace(compact);
    // When even the compact size finds no room, the whole button goes to the bottom right corner
    // over whatever is there.
    m_button->setGeometry(
        chosen.value_or(QRect(area.bottomRight() - QPoint(whole.width(), whole.height()) + QPoint(1, 1), whole)));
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
    // Presses on the button itself are no answer to the screen, so they must not reach reponse().
    if (m_button && (widget == m_button || m_button->isAncestorOf(widget)))
        return false;
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == RepeatKey && key->modifiers() == Qt::NoModifier) {
            // A held key repeats the reading once, but its automatic repeats are swallowed too, so
            // the screen gets none of them.
            if (!key->isAutoRepeat())
                m_core.repeter();
            return true;
        }
        // A modifier pressed alone is only the start of a combination and does not count as an
        // answer.
        if (key->key() == Qt::Key_Shift || key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt ||
            key->key() == Qt::Key_AltGr || key->key() == Qt::Key_Meta)
            return false;
    }
    // The screen handles the event after this filter returns, so what it changes is seen by the
    // delayed update. An event that a child ignores passes here again for its parent; m_pending
    // merges the updates.
    m_core.reponse();
    later();
    return false;
}

} // namespace oribel

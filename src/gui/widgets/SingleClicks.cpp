/*
 * Filters the mouse events of the whole application so that the second half of a double click
 * stays away from controls that would act on it. The double-click event picks a treatment from the
 * control under it and keeps it in m_second; the release that follows reads it and clears it. A
 * new press clears it too, so a release that never came leaves nothing behind.
 */
#include "widgets/SingleClicks.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace oribel {

namespace {

// Mouse events of a text area or a list arrive at its inner viewport, so the parents are searched
// as well, up to and including the window.
template <class... Kinds> bool within(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if ((qobject_cast<const Kinds*>(w) || ...))
            return true;
    return false;
}

} // namespace

SingleClicks::SingleClicks(QObject* parent) : QObject(parent) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

SingleClicks::~SingleClicks() {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool SingleClicks::eventFilter(QObject* watched, QEvent* event) {
    // The window gets the events before its widgets: only what reaches a widget is kept back.
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_second = Second::None;
        return false;
    case QEvent::MouseButtonDblClick:
        // A double click its control ignores goes on to the parents: the first control decides for all.
        if (m_second == Second::None) {
            // Text fields are tested before lists: an editor opened in a list's cell is within
            // both and must count as a text field.
            if (within<QLineEdit, QTextEdit, QPlainTextEdit, QAbstractSpinBox, QComboBox, QAbstractSlider>(widget))
                m_second = Second::Untouched;
            else if (within<QAbstractItemView>(widget))
                m_second = Second::List;
            else
                m_second = Second::Dropped;
        }
        return m_second == Second::Dropped;
    case QEvent::MouseButtonRelease: {
        const Second second = m_second;
        m_second = Second::None;
        return second == Second::List || second == Second::Dropped;
    }
    default:
        return false;
    }
}

} // namespace oribel

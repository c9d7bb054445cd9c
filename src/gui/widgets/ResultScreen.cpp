/*
 * Funnels the ways of leaving a result page into the virtual suite(): the box and the accepted
 * keys pass true, a left click on the page itself passes false. SessionResultScreen forwards that
 * flag to a callback.
 */
#include "widgets/ResultScreen.h"

#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>

namespace oribel {

ResultScreen::ResultScreen(bool (*isSuiteKey)(char32_t), bool suiteOnClick, QWidget* parent)
    : ScaledScreen(parent), m_isSuiteKey(isSuiteKey), m_suiteOnClick(suiteOnClick), m_suiteBox(addSuiteBox(this)) {
    connect(m_suiteBox, &LabelBox::clicked, this, [this] { suite(true); });
}

void ResultScreen::keyPressEvent(QKeyEvent* event) {
    // A null predicate disables the keys. Otherwise it also receives 0 for keys without a
    // character, so it must handle that value.
    if (m_isSuiteKey && m_isSuiteKey(typedCharacter(event)))
        suite(true);
    event->accept();
}

void ResultScreen::mouseReleaseEvent(QMouseEvent* event) {
    if (m_suiteOnClick && event->button() == Qt::LeftButton)
        suite(false);
}

// Only registers the title, so call it before the layout is applied.
QLabel* ResultScreen::addTitle(const QString& text) {
    QLabel* title = addText(this, "Titre", text, Yellow, "Arial", 14.25, true);
    place(title, ControlKind::Label, 0, 150, 9600, 500, 14.25);
    return title;
}

SessionResultScreen::SessionResultScreen(const QString& name, bool (*isSuiteKey)(char32_t), bool suiteOnClick,
                                         std::function<void(bool)> suite, QWidget* parent)
    : ResultScreen(isSuiteKey, suiteOnClick, parent), m_suite(std::move(suite)) {
    setObjectName(name);
}

void SessionResultScreen::suite(bool button) {
    // The callback must not be empty: calling an empty std::function throws.
    m_suite(button);
}

} // namespace oribel

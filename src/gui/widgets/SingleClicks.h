// Makes a double click one click. Qt delivers a double click as press, release, double-click, release, and
// most controls act on every release: an answer box would answer the next question unseen, a result screen
// skip the next one. Installed on the application, this filter lets the first click through and keeps the
// second press (the double-click event) and its release from the controls. Lists keep their own meaning of
// a double click; text fields and sliders keep Qt's.
#pragma once

#include <QObject>

namespace oribel {

class SingleClicks : public QObject {
    Q_OBJECT
public:
    // Watches every widget of the application while it lives.
    explicit SingleClicks(QObject* parent = nullptr);
    ~SingleClicks() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the double click under way does to its two events.
    enum class Second {
        None,      // no double click under way
        Untouched, // a text field or slider: both events as Qt gives them
        List,      // the list sees the double click, not the release that follows
        Dropped,   // neither event reaches the control
    };
    Second m_second = Second::None;
};

} // namespace oribel

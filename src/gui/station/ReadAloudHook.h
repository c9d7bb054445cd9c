// The read-aloud on the station's window: tells the core which screen is in front after every change and
// every click or key on it, and holds the "Écouter" button, shown over the screen in front in a place where it
// covers none of its controls, only while that screen is read. F2, which no screen uses, does what the
// button does.
#pragma once

#include "speech/ReadAloud.h"
#include "widgets/ListenButton.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace oribel {

class MainWindow;

class ReadAloudHook : public QObject {
    Q_OBJECT
public:
    ReadAloudHook(MainWindow& window, const Station& station, const ScreenReadings& readings,
                  ReadAloud::VoiceFactory voice);
    ~ReadAloudHook() override;

    // A screen was loaded, shown or closed: the voice stops now; the screen in front is read once the event
    // that changed it is over.
    void screenChanged();
    ReadAloud& core() { return m_core; }
    ListenButton* button() const { return m_button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void later();
    void update();
    void place(QWidget* screen);

    MainWindow& m_window;
    ReadAloud m_core;
    QPointer<ListenButton> m_button;
    bool m_pending = false;
};

} // namespace oribel

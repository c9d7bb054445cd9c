// A station in a temporary directory with the real window, offscreen: what the screen tests share.
#pragma once

#include "Modules.h"
#include "reports/QtPrinterService.h"
#include "station/Clock.h"
#include "station/MainWindow.h"
#include "station/Station.h"
#include "support/LocalStation.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

namespace oribel::test {

inline void writeFile(const QString& path, const std::string& bytes) {
    writeBytes(path.toStdString(), bytes);
}

inline std::string readFile(const QString& path) {
    return readBytes(path.toStdString());
}

class GuiStation {
public:
    GuiStation() : clock(Date{2026, 12, 15}), printer(clock) {
        writeFile(path("Site.ini"), "NomSite=CIO de démonstration des Tilleuls\nAdresseSite=12 allée des Tilleuls\n"
                                    "ComplementSite=99000 Villedemo\nImprimante=PDF\n");
        writeIni();
        station = std::make_unique<Station>(dir.path().toStdString(), clock, dialogs, printer, modulesStation());
    }
    ~GuiStation() { window.reset(); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // An Oribel.Ini for a local station on a 1920 x 1080 screen.
    void writeIni(const LocalIni& ini = {}) { writeLocalIni(dir.path().toStdString(), ini); }

    // A new window of this size on the home screen.
    MainWindow& open(int width = 1920, int height = 1080) {
        window = std::make_unique<MainWindow>(*station, ecransModules());
        window->setQuitHandler([this] { ++quits; });
        window->resize(width, height);
        window->QWidget::show();
        window->loadHome();
        QCoreApplication::processEvents();
        return *window;
    }

    QTemporaryDir dir;
    FixedClock clock;
    ScriptedDialogs dialogs;
    QtPrinterService printer;
    std::unique_ptr<Station> station;
    std::unique_ptr<MainWindow> window;
    int quits = 0;
};

// What a screen test does with the window: find the screen in front and its controls, click them.
class ScreenDriver {
protected:
    std::unique_ptr<GuiStation> m_gui;

    QWidget* front() const { return m_gui->window->current(); }
    template <class T = QWidget> T* find(const char* name) const {
        T* found = front()->findChild<T*>(name);
        if (!found)
            qFatal("no control %s on %s", name, qPrintable(front()->objectName()));
        return found;
    }
    void click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void click(const char* name) { click(find(name)); }
    // From the home screen through the introduction and the identification (`sexe`, `situation`, the
    // save-name question declined) to the choice screen.
    void identify(const char* sexe, const char* situation) {
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        click(sexe);
        click(situation);
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
    }
};

} // namespace oribel::test

// The read-aloud on the real screens, offscreen: the "Écouter" button and F2 exist only when the centre turns
// it on, repeat the screen in front, and the button covers none of a screen's controls at any school screen
// size; a station that does not read loads no speech library.
#include "GuiStation.h"
#include "ScreenSizes.h"
#include "ScreenTour.h"
#include "speech/Voice.h"
#include "station/MainWindow.h"
#include "station/ReadAloudHook.h"
#include "widgets/Fonts.h"
#include "widgets/ListenButton.h"
#include "widgets/Pictures.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace oribel;

namespace {

struct RecordingVoice : Voice {
    explicit RecordingVoice(QStringList& calls) : calls(calls) {}
    void say(const std::string& text) override { calls << "say " + QString::fromStdString(text); }
    void stop() override { calls << "stop"; }
    QStringList& calls;
};

void turnOn(test::GuiStation& gui, const char* lectureVoix, QStringList& calls) {
    const std::string site = test::readFile(gui.path("Site.ini"));
    test::writeFile(gui.path("Site.ini"), site + "\nLectureVoix=" + lectureVoix + "\n");
    gui.window->readAloud()->core().changerVoix([&calls] { return std::make_unique<RecordingVoice>(calls); });
    gui.window->loadHome();
    QCoreApplication::processEvents();
}

QList<ListenButton*> listenButtons(QWidget* window) {
    return window->findChildren<ListenButton*>();
}

bool mapped(const char* library) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// Every screen of the walks with the read-aloud on: where the button shows, it covers none of the screen's
// controls and stays inside the window.
class ButtonPlaces : public test::ScreenTour {
public:
    using ScreenTour::ScreenTour;

    QStringList faults;
    QStringList withButton;

private:
    void opened(test::GuiStation& gui) override { turnOn(gui, "1", m_calls); }

    void shown(const QString& name, QWidget* root) override {
        QCoreApplication::processEvents();
        MainWindow& window = stationWindow();
        ListenButton* button = window.readAloud()->button();
        // The operator's windows over the station have no button.
        if (!button || !button->isVisible() || root->window() != &window)
            return;
        withButton << name;
        const QRect place(button->mapTo(&window, QPoint()), button->size());
        if (!window.rect().contains(place))
            faults << name + " : hors de la fenêtre";
        for (QWidget* control : root->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->size().isEmpty())
                continue;
            const bool readable = qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
                                  qobject_cast<PictureButton*>(control) || qobject_cast<LabelBox*>(control) ||
                                  control->inherits("oribel::ChartPicture");
            if (readable && QRect(control->mapTo(&window, QPoint()), control->size()).intersects(place))
                faults << name + " : couvre " + control->objectName();
        }
    }

    QStringList m_calls;
};

} // namespace

class ReadAloudScreensTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    // From the home screen to the EPP5 questions, as a boy in Segpa.
    void reachEpp5Question() {
        identify("ImageGarcon", "Situation1");
        click("Impression1");
        click("Module1");
        QCoreApplication::processEvents();
        QCOMPARE(front()->objectName(), QString("Oribel_PreEPP5"));
        QTest::keyClick(front(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(front()->objectName(), QString("oribel_epp5"));
    }
    ListenButton* button() const {
        ListenButton* found = m_gui->window->readAloud()->button();
        return found && found->isVisible() ? found : nullptr;
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() { m_gui = std::make_unique<test::GuiStation>(); }
    void cleanup() { m_gui.reset(); }

    // First, before any test of this program could load it: the station's own voice, with the option off.
    void offStationShowsNoButtonAndLoadsNoSpeechLibrary() {
        m_gui->open(1024, 768);
        reachEpp5Question();
        QTest::keyClick(front(), Qt::Key_F2);
        click(front()->findChildren<QPushButton*>("Commande1").first());
        QCoreApplication::processEvents();
        QVERIFY(listenButtons(m_gui->window.get()).isEmpty());
        QVERIFY(!mapped("libespeak-ng"));
        QVERIFY(!mapped("libasound"));
    }

    void buttonAndF2RepeatTheScreenAndAnAnswerStopsTheVoice() {
        QStringList calls;
        m_gui->open(1024, 768);
        turnOn(*m_gui, "junior", calls);
        // Before the pupil says a junior situation, nothing is read.
        QVERIFY(listenButtons(m_gui->window.get()).isEmpty());
        reachEpp5Question();
        QVERIFY(button());
        QCOMPARE(button()->accessibleName(), QString("Écouter"));
        const QStringList question{"say Vous aimez savoir comment fonctionnent les appareils", "say Oui vraiment",
                                   "say Sans plus", "say Pas du tout"};
        QCOMPARE(calls.mid(calls.size() - 4), question);

        calls.clear();
        click(button());
        QCOMPARE(calls, QStringList{"stop"} + question);
        calls.clear();
        QTest::keyClick(front(), Qt::Key_F2);
        QCOMPARE(calls, QStringList{"stop"} + question);
        QCOMPARE(front()->findChild<QLabel*>("NumQuestion")->text(), QString(" 1 / 30"));

        calls.clear();
        click(front()->findChildren<QPushButton*>("Commande1").first());
        QCOMPARE(calls.first(), QString("stop"));
        QVERIFY(calls.contains("say Vous êtes adroit de vos mains"));
        QCOMPARE(calls.indexOf("say Vous êtes adroit de vos mains"), calls.lastIndexOf("stop") + 1);

        // STOP leads back to the choice screen, which reads the boxes the pupil may still open.
        calls.clear();
        click("IcoStop");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QCOMPARE(calls.first(), QString("stop"));
        QCOMPARE(calls.mid(calls.lastIndexOf("stop") + 1),
                 (QStringList{"say Cliquez sur la case de votre choix", "say Explorer ma personnalité",
                              "say Lieux et ambiance", "say Explorer des métiers (pour cé a pé ou bac pro)",
                              "say Arrêter et Sortir"}));
        QVERIFY(button());
    }

    void listenButtonCoversNoControlAtAnySize_data() {
        QTest::addColumn<QSize>("size");
        for (QSize size : test::schoolScreenSizes())
            QTest::newRow(qPrintable(QString("%1x%2").arg(size.width()).arg(size.height()))) << size;
    }

    void listenButtonCoversNoControlAtAnySize() {
        QFETCH(QSize, size);
        ButtonPlaces places(size);
        try {
            places.visit();
            places.values();
            places.juniorChoice();
            places.activities();
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
        for (const char* screen :
             {"identification", "choix-impression", "epp-question", "epp-resultats", "evp-question", "ear5-question"})
            QVERIFY2(places.withButton.contains(screen), qPrintable(places.withButton.join(", ")));
        QVERIFY2(places.faults.isEmpty(), qPrintable("\n" + places.faults.join('\n')));
    }
};

QTEST_MAIN(ReadAloudScreensTest)
#include "ReadAloudScreensTest.moc"

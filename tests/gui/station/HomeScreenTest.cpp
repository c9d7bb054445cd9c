// The home screen driven through its real widgets, offscreen.
#include "reports/QtPrinterService.h"
#include "station/Clock.h"
#include "station/MainWindow.h"
#include "station/Oribel_Page1.h"
#include "station/Station.h"
#include "support/ScriptedDialogs.h"
#include "widgets/Fonts.h"

#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <memory>

using namespace oribel;

namespace {

void writeFile(const QString& path, const std::string& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << bytes;
}

std::string readFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

class HomeScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<QtPrinterService> m_printer;
    std::unique_ptr<Station> m_station;
    std::unique_ptr<MainWindow> m_window;
    int m_quits = 0;

    QString path(const char* name) const { return m_dir->filePath(name); }
    Oribel_Page1* home() const { return m_window->home(); }
    template <class T = QWidget> T* control(const char* name) const { return home()->findChild<T*>(name); }

    void open(int width, int height) {
        m_window = std::make_unique<MainWindow>(*m_station);
        m_window->setQuitHandler([this] { ++m_quits; });
        m_window->resize(width, height);
        m_window->show();
        m_window->loadHome();
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        writeFile(path("Site.ini"), "NomSite=CIO de démonstration des Tilleuls\nAdresseSite=12 allée des Tilleuls\n"
                                    "ComplementSite=99000 Villedemo\nImprimante=PDF\n");
        const std::string dir = m_dir->path().toStdString();
        writeFile(path("Oribel.Ini"),
                  "Arial\r\n 9 \r\n 0 \r\n 0 \r\n" + dir + "/\r\n" + dir + "/\r\n 4 \r\n 1 \r\n 3\r\n 2.25\r\n-1 \r\n");
        m_clock = std::make_unique<FixedClock>(Date{2026, 12, 15});
        m_dialogs = std::make_unique<test::ScriptedDialogs>();
        m_printer = std::make_unique<QtPrinterService>();
        m_station = std::make_unique<Station>(dir, *m_clock, *m_dialogs, *m_printer);
        m_quits = 0;
    }

    void cleanup() {
        m_window.reset();
        m_station.reset();
    }

    void showsTheSiteDateAndVersionAtScaledPlaces() {
        open(1920, 1080);
        QCOMPARE(control<QLabel>("AffDate")->text(), QString("15/12/2026"));
        QCOMPARE(control<QLabel>("Version")->text(), QString("Version 4.148 - Mai 2022"));
        QCOMPARE(control<QLabel>("Etiquette3")->text(), QString("CIO de démonstration des Tilleuls"));
        QCOMPARE(control<QLabel>("Adresse")->text(), QString("12 allée des Tilleuls"));
        // 300, 450, 9180 x 1245 twips stretched by 3 and 2.25, at 15 twips per pixel.
        QCOMPARE(control("Etiquette3")->geometry(), QRect(60, 68, 1836, 187));
        QCOMPARE(control<QLabel>("Etiquette3")->font().pointSizeF(), 26.25 * 2.25);
        QVERIFY(control("IcoStop")->isVisible());
        QVERIFY(!control("Info")->isVisible());
        QVERIFY(m_dialogs->asked().empty());
        QVERIFY(m_printer->available());
    }

    void everyControlHasAnAccessibleName() {
        open(1024, 768);
        for (QWidget* child : home()->findChildren<QWidget*>()) {
            if (child->objectName().startsWith("Forme"))
                continue; // the rounded boxes behind "Départ" and "A propos de ..." are decoration
            if (auto* label = qobject_cast<QLabel*>(child); label && label->text().isEmpty())
                continue; // an empty line has nothing to read
            QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        }
        QCOMPARE(control("IcoStop")->accessibleName(), QString("STOP"));
        QCOMPARE(control("Label1")->accessibleName(), QString("Départ"));
    }

    void ctrlF10SwitchesToReducedPassationAndBack() {
        open(1920, 1080);
        QTest::keyClick(home(), Qt::Key_F10, Qt::ControlModifier);
        QCOMPARE(control<QLabel>("Titre4")->text(), QString("Passation limitée en libre accès."));
        QCOMPARE(control<QLabel>("Titre4")->font().pointSizeF(), 18 * 2.25);
        QVERIFY(readFile(path("Oribel.Ini")).find("\r\n 3 \r\n 1 \r\n") != std::string::npos);

        // In reduced passation F1 asks nothing; Shift+S still quits.
        QTest::keyClick(home(), Qt::Key_F1);
        QVERIFY(m_dialogs->asked().empty());
        QTest::keyClick(home(), Qt::Key_S, Qt::ShiftModifier);
        QCOMPARE(m_quits, 1);

        QTest::keyClick(home(), Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(control<QLabel>("Titre4")->text().startsWith("O.R.I.B.E.L. vous propose"));
        QCOMPARE(control<QLabel>("Titre4")->font().pointSizeF(), 10 * 2.25);
    }

    void keysAndClicksReachTheController() {
        open(1920, 1080);
        m_station->passation.ModuleTermine = true;
        QTest::mouseClick(control("Label1"), Qt::LeftButton);
        QVERIFY(!m_station->passation.ModuleTermine);

        QTest::keyClick(home(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!control("IcoStop")->isVisible());
        QCOMPARE(m_dialogs->asked().size(), size_t(1));
        QCOMPARE(m_dialogs->asked()[0].title, std::string("Gestion du STOP"));

        QTest::keyClick(home(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_dialogs->asked().back().title, std::string("Statistique impossible"));
        QCOMPARE(m_quits, 0);

        QTest::keyClick(home(), Qt::Key_F, Qt::ControlModifier);
        QTest::mouseClick(control("IcoStop"), Qt::LeftButton);
        QCOMPARE(m_quits, 1);
    }

    void pointerShowsAndHidesTheAboutPanel() {
        open(1920, 1080);
        QTest::mouseMove(control("Label2"));
        QVERIFY(control("Info")->isVisible());
        QVERIFY(control<QLabel>("Info")->text().contains("CIO de démonstration des Tilleuls"));
        QTest::mouseMove(home(), QPoint(5, 900));
        QVERIFY(!control("Info")->isVisible());
    }

    void firstStartShowsTheKeyHelpOnce() {
        QFile::remove(path("Oribel.Ini"));
        open(1024, 768);
        QVERIFY(QFile::exists(path("Oribel.Ini")));
        QTest::mouseMove(home(), QPoint(5, 700));
        QTest::mouseMove(home(), QPoint(6, 700));
        QCOMPARE(m_dialogs->asked().size(), size_t(1));
        QVERIFY(m_dialogs->asked()[0].text.find("Appuyez sur F1") != std::string::npos);
    }

    void windowFillsTheScreen() {
        m_window = std::make_unique<MainWindow>(*m_station);
        m_window->fillScreen();
        QCOMPARE(m_window->geometry(), QGuiApplication::primaryScreen()->geometry());
    }

    // With ORIBEL_SCREENSHOTS set to a directory, saves the home screen as PNG for a look by eye.
    void screenshots() {
        const QString out = qEnvironmentVariable("ORIBEL_SCREENSHOTS");
        if (out.isEmpty())
            QSKIP("ORIBEL_SCREENSHOTS not set");
        for (QSize size : {QSize(1920, 1080), QSize(1024, 768)}) {
            open(size.width(), size.height());
            const QString suffix = QString("%1x%2").arg(size.width()).arg(size.height());
            QVERIFY(m_window->grab().save(out + "/home-" + suffix + ".png"));
            QTest::mouseMove(control("Label2"));
            QVERIFY(m_window->grab().save(out + "/home-about-" + suffix + ".png"));
            QTest::keyClick(home(), Qt::Key_F10, Qt::ControlModifier);
            QVERIFY(m_window->grab().save(out + "/home-reduced-" + suffix + ".png"));
            QTest::keyClick(home(), Qt::Key_F10, Qt::ControlModifier);
        }
    }
};

QTEST_MAIN(HomeScreenTest)
#include "HomeScreenTest.moc"

// The home screen driven through its real widgets, offscreen.
#include "GuiStation.h"
#include "station/Oribel_Page1.h"
#include "widgets/Fonts.h"

#include <QLabel>
#include <QScreen>
#include <QtTest>

using namespace oribel;
using oribel::test::readFile;

// Drives the home screen with simulated keys, clicks and pointer moves, then checks widget text,
// geometry and visibility, the dialogs recorded, the quits counted and the files written. Every
// test shares m_gui, rebuilt around each one, and most call open() with a screen size before they
// reach a control. Expected places and font sizes follow from that size against a 640 x 480
// design: 1920 x 1080 gives ratios of 3 and 2.25.
class HomeScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::GuiStation> m_gui;

    QString path(const char* name) const { return m_gui->path(name); }
    Oribel_Page1* home() const { return m_gui->window->home(); }
    // Looks the control up by object name and type at any depth. A wrong name or type gives null,
    // which the tests dereference unchecked.
    template <class T = QWidget> T* control(const char* name) const { return home()->findChild<T*>(name); }
    void open(int width, int height) { m_gui->open(width, height); }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    // Qt Test calls this before each test, so the dialogs asked and the quits counted never carry
    // over to the next one.
    void init() { m_gui = std::make_unique<test::GuiStation>(); }
    // A failed QCOMPARE returns from its test at once; cleanup still runs, so the station is
    // released here and not at the end of each test.
    void cleanup() { m_gui.reset(); }

    void showsTheSiteDateAndVersionAtScaledPlaces() {
        open(1920, 1080);
        QCOMPARE(control<QLabel>("AffDate")->text(), QString("15/12/2026"));
        QCOMPARE(control<QLabel>("Version")->text(), QString("Version 4.148 - Mai 2022"));
        QCOMPARE(control<QLabel>("Etiquette3")->text(), QString("CIO de démonstration des Tilleuls"));
        QCOMPARE(control<QLabel>("Adresse")->text(), QString("12 allée des Tilleuls"));
        // 300, 450, 9180 x 1245 twips stretched by 3 and 2.25, at 15 twips per pixel.
        QCOMPARE(control("Etiquette3")->geometry(), QRect(60, 68, 1836, 187));
        // The type follows the height ratio alone: 26.25 x 2.25 = 59.0625 points, whatever the
        // width.
        QCOMPARE(control<QLabel>("Etiquette3")->font().pointSizeF(), 26.25 * 2.25);
        QVERIFY(control("IcoStop")->isVisible());
        QVERIFY(!control("Info")->isVisible());
        QVERIFY(m_gui->dialogs.asked().empty());
        QVERIFY(m_gui->printer.available());
    }

    void everyControlHasAnAccessibleName() {
        open(1024, 768);
        for (QWidget* child : home()->findChildren<QWidget*>()) {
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
        // The key alone must have written the file. The pattern includes the line breaks and
        // spaces, so two whole consecutive lines have to match.
        QVERIFY(readFile(path("Oribel.Ini")).find("\r\n 3 \r\n 1 \r\n") != std::string::npos);

        // In reduced passation F1 asks nothing; Shift+S still quits.
        QTest::keyClick(home(), Qt::Key_F1);
        QVERIFY(m_gui->dialogs.asked().empty());
        // The quit is only counted: the same home screen takes the next key.
        QTest::keyClick(home(), Qt::Key_S, Qt::ShiftModifier);
        QCOMPARE(m_gui->quits, 1);

        // Shift+F10 leads back, where Ctrl+F10 led in; the type returns from 40.5 to 22.5 points.
        QTest::keyClick(home(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(control<QLabel>("Titre4")->text(), QString("O.R.I.B.E.L. vous propose plusieurs modules pour explorer "
                                                            "votre personnalité, vos valeurs, vos intérêts..."));
        QCOMPARE(control<QLabel>("Titre4")->font().pointSizeF(), 10 * 2.25);
    }

    void keysAndClicksReachTheController() {
        open(1920, 1080);
        // Set beforehand, so that finding it false afterwards proves that the click did the work.
        m_gui->station->passation.ModuleTermine = true;
        QTest::mouseClick(control("Label1"), Qt::LeftButton);
        QVERIFY(!m_gui->station->passation.ModuleTermine);

        QTest::keyClick(home(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!control("IcoStop")->isVisible());
        QCOMPARE(m_gui->dialogs.asked().size(), size_t(1));
        QCOMPARE(m_gui->dialogs.asked()[0].title, std::string("Gestion du STOP"));

        // Ctrl+S asks for the statistics and must not quit, unlike Shift+S.
        QTest::keyClick(home(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_gui->dialogs.asked().back().title, std::string("Statistique impossible"));
        QCOMPARE(m_gui->quits, 0);

        // The first Ctrl+F hid IcoStop; this one brings it back so that it can be clicked.
        QTest::keyClick(home(), Qt::Key_F, Qt::ControlModifier);
        QTest::mouseClick(control("IcoStop"), Qt::LeftButton);
        QCOMPARE(m_gui->quits, 1);
    }

    void pointerShowsAndHidesTheAboutPanel() {
        open(1920, 1080);
        // With no position given, the pointer goes to the centre of Label2.
        QTest::mouseMove(control("Label2"));
        QVERIFY(control("Info")->isVisible());
        QCOMPARE(control<QLabel>("Info")->text(),
                 QString("\nORIBEL, station d'aide à l'orientation en libre accès\nConçue pour les centres "
                         "d'orientation et les CDI\n Version 4.148 - Mai 2022\n CIO de démonstration des Tilleuls\n 12 "
                         "allée des Tilleuls\n 99000 Villedemo"));
        // A point of the home screen away from Label2; y = 900 needs the 1080 height opened above.
        QTest::mouseMove(home(), QPoint(5, 900));
        QVERIFY(!control("Info")->isVisible());
    }

    void firstStartShowsTheKeyHelpOnce() {
        // Must come before open(), so that the station starts without its Oribel.Ini; opening
        // writes it again.
        QFile::remove(path("Oribel.Ini"));
        open(1024, 768);
        QVERIFY(QFile::exists(path("Oribel.Ini")));
        QTest::mouseMove(home(), QPoint(5, 700));
        // A second move, one pixel on, shows that the help is not asked again: the count stays at
        // 1.
        QTest::mouseMove(home(), QPoint(6, 700));
        QCOMPARE(m_gui->dialogs.asked().size(), size_t(1));
        QCOMPARE(m_gui->dialogs.asked()[0].title, std::string("  N'oubliez pas les touches utiles"));
        QCOMPARE(
            m_gui->dialogs.asked()[0].text,
            std::string("Touches CTRL+i pour revoir une passation ou réimprimer les résultats\r\n"
                        "Touches CTRL+C pour choisir les commentaires du modulr EAR (Kiosque, Autodoc ou rien) \r\n"
                        "Touches CTRL+F pour Afficher ou Enlever le STOP. la Lettre S pour Sortir reste toujours "
                        "active\r\n"
                        "Touches CTRL+S pour lancer le module statistique\r\n"
                        "Touches CTRL+F10 pour activer ou désactiver la passation réduite à 2 modules\r\n"
                        "\r\n"
                        "Rappel : vous pouvez modifier les questions des modules EAR (activités) et EAR5 (métiers) "
                        "en utilisant les touches CTRL+M quand les questions sont affichées.\r\n"
                        "\r\nAppuyez sur F1 pour afficher cette boite de dialogue"));
    }

    void windowFillsTheScreen() {
        // A separate window on the same station, without open(). Being local, it is destroyed
        // before cleanup() releases that station.
        MainWindow window(*m_gui->station, ecransModules());
        window.fillScreen();
        // Compared with the screen the platform reports, so the test depends on no fixed size.
        QCOMPARE(window.geometry(), QGuiApplication::primaryScreen()->geometry());
    }
};

QTEST_MAIN(HomeScreenTest)
#include "HomeScreenTest.moc"

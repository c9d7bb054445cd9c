// The re-reading window driven through its real widgets, offscreen: opened with Ctrl+I, names chosen by
// double click, text export, and a save shown again screen after screen.
#include "GuiStation.h"
#include "station/ORIBEL_Relec.h"
#include "station/Oribel_Page1.h"
#include "support/EppAnswers.h"
#include "widgets/Fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QtTest>

using namespace oribel;

// Drives the re-reading window the way a user would and checks what reaches the screen and the
// disk. Before each test, init() builds a fresh station folder holding two saves, two data files
// and one file that is no save. A test then opens the station, gets the window through
// openWindow(), acts on its lists and buttons, and calls settle() before it checks that relec() is
// null. Without settle() a closed window could still be waiting for its deletion.
class RereadingScreensTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    // Asked afresh at each call, because the tests take a null result as the sign that the window
    // is gone. A pointer returned by openWindow() must not be used once the window has closed.
    ORIBEL_Relec* relec() const { return m_gui->window->rereading(); }

    // A main-series save holding the EPP and the EAR.
    void writeSave(const QString& name) {
        Passation visit;
        visit.Sexe = Sexe::Garcon;
        visit.Situation = "Seconde";
        // The answers run 0, 1, 2, 3, 4 and start again: question index 7 gets 7 % 5 = 2.
        test::takeEpp(visit, [](int i) { return i % 5; });
        // Ten answers, each one a space followed by its digit.
        visit.ReponsesEAR = " 4 3 2 1 0 4 3 2 1 0";
        test::writeSave(m_gui->path(name).toStdString(), visit, "02/12/26");
    }

    ORIBEL_Relec* openWindow() {
        QTest::keyClick(m_gui->window->home(), Qt::Key_I, Qt::ControlModifier);
        QCoreApplication::processEvents();
        // QFAIL cannot serve here: it expands to a plain return, which a method that returns a
        // pointer does not accept. qFatal ends the whole run instead, so callers may use the
        // result without a null check.
        if (!relec() || !QTest::qWaitForWindowExposed(relec()))
            qFatal("Ctrl+I opened no re-reading window");
        return relec();
    }

    static QStringList texts(const QListWidget* list) {
        QStringList all;
        for (int row = 0; row < list->count(); ++row)
            all << list->item(row)->text();
        return all;
    }

    void doubleClick(QListWidget* list, int row) {
        // A click, then the second press that the platform reports as a double click.
        const QRect place = list->visualItemRect(list->item(row));
        // visualItemRect() gives viewport coordinates, so both events go to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QCoreApplication::processEvents();
    }

    // The pointer moving over a control of the window (the offscreen platform moves it over the station's
    // screen only).
    static void pointerOver(QWidget* control) {
        const QPointF at = QRectF(control->rect()).center();
        // The event carries no pressed button, so it is a hover and not a drag. sendEvent()
        // delivers it at once, and the caller can check the effect on the next line.
        QMouseEvent move(QEvent::MouseMove, at, control->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }

    // Closes windows that deleteLater() left.
    static void settle() {
        // processEvents() alone leaves DeferredDelete events queued when called straight from a
        // test, so they are sent by name first. The second call then handles what the deletions
        // set off, such as repaints.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        m_gui = std::make_unique<test::GuiStation>();
        for (const char* data : {"kiosque.txt", "Autodoc.txt"})
            QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/" + data, m_gui->path(data));
        // Written in the reverse of the order expected on screen: the list must show Durand first,
        // so creation order cannot pass by luck.
        writeSave("Martin Léa");
        writeSave("Durand");
        // The folder listing must leave this file out, as well as the two data files copied above.
        test::writeFile(m_gui->path("notes"), "pas une sauvegarde\r\n");
    }
    void cleanup() { m_gui.reset(); }

    void listsChoosesAndExportsToText() {
        m_gui->open(1920, 1080);
        ORIBEL_Relec* window = openWindow();
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowTitle(),
                 "Impression de ORIBEL se trouvant dans le répertoire " + m_gui->dir.path() + "/");
        // 8040 x 5280 twips stretched by 3 and 2.25, at 15 twips per pixel, centred across the screen.
        QCOMPARE(window->size(), QSize(1608, 792));
        // The left margin is (1920 - 1608) / 2 = 156 pixels, added to the station's own left edge
        // because x() of a window is in screen coordinates.
        QCOMPARE(window->x(), m_gui->window->geometry().x() + (1920 - 1608) / 2);
        QCOMPARE(texts(window->sauvegardes()), (QStringList{"Durand", "Martin Léa"}));
        QVERIFY(window->findChild<QLabel*>("Dernier")->text().isEmpty());
        QVERIFY(!window->findChild<QCheckBox*>("Supprimer")->isVisible());

        // Row 1 is Martin Léa. The name is double clicked twice yet must be listed once, and the
        // chosen names keep the order of choosing, not the alphabetical order of the saves.
        doubleClick(window->sauvegardes(), 1);
        doubleClick(window->sauvegardes(), 1);
        doubleClick(window->sauvegardes(), 0);
        QCOMPARE(texts(window->aSortir()), (QStringList{"Martin Léa", "Durand"}));
        QVERIFY(window->findChild<QCheckBox*>("Supprimer")->isVisible());
        // One click takes a name out again.
        QTest::mouseClick(window->aSortir()->viewport(), Qt::LeftButton, {},
                          window->aSortir()->visualItemRect(window->aSortir()->item(1)).center());
        QCOMPARE(texts(window->aSortir()), (QStringList{"Martin Léa"}));

        pointerOver(window->bouton("EditionTexte"));
        QCOMPARE(window->findChild<QLabel*>("Bulle")->text(),
                 QString("Les données sortiront en format texte et seront lisibles avec un éditeur de texte."));
        QVERIFY(window->findChild<QLabel*>("Bulle")->isVisible());
        // Moving onto a control that has no help text is what hides the bubble again.
        pointerOver(window->findChild<QLabel*>("Titre"));
        QVERIFY(!window->findChild<QLabel*>("Bulle")->isVisible());

        auto* onze = window->findChild<QRadioButton*>("Police11");
        // A radio button reacts over its circle and text, not over its whole width. Half the
        // height in from the left edge falls on the circle, where the centre of a wide control
        // could miss.
        QTest::mouseClick(onze, Qt::LeftButton, {}, QPoint(onze->height() / 2, onze->height() / 2));
        QCOMPARE(m_gui->station->PoliceTaille, 11);

        click(window->bouton("EditionTexte"));
        settle();
        QVERIFY(!relec());
        // The text file takes the name in capitals, accent included. Durand was taken out of the
        // list before the export, so no file may appear for it.
        QVERIFY(QFile::exists(m_gui->path("MARTIN LÉA.txt")));
        QVERIFY(!QFile::exists(m_gui->path("DURAND.txt")));
        QCOMPARE(m_gui->dialogs.asked().size(), size_t(1));
        QCOMPARE(m_gui->dialogs.asked()[0].text,
                 "Vous trouverez le fichier dans " + m_gui->dir.path().toStdString() + "/MARTIN LÉA.txt");
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
        QVERIFY(!QFile::exists(m_gui->path("Resultat.par")));
    }

    void showsASaveAgainScreenAfterScreen() {
        m_gui->open(1024, 768);
        ORIBEL_Relec* window = openWindow();
        // Selecting the save is enough for the screen display; here nothing is moved to the list
        // of names to put out.
        window->sauvegardes()->item(1)->setSelected(true);
        click(window->bouton("EditionEcran"));
        settle();
        QVERIFY(!relec());
        QStringList screens{front()->objectName()};
        // The limit of 8 steps keeps the test from looping for ever if Suite stops leading back to
        // the home screen; the comparison below then shows where it stuck.
        for (int step = 0; step < 8 && front()->objectName() != "Oribel_Page1"; ++step) {
            click("Suite");
            settle();
            // A click may leave the same screen in front, so a name is noted when it differs from
            // the last one.
            if (screens.last() != front()->objectName())
                screens << front()->objectName();
        }
        QCOMPARE(screens, (QStringList{"ORIBEL_ResEpp", "Oribel_ResEpp2", "Oribel_ResEpp3", "Oribel_ResEAR",
                                       "Oribel_Page1"}));
        QVERIFY2(m_gui->dialogs.asked().empty(), "no printing question while re-reading");
        // A full visit leaves both of these files behind; showing an old save must not create
        // them.
        QVERIFY(!QFile::exists(m_gui->path("WORIBEL.SOS")));
        QVERIFY(!QFile::exists(m_gui->path("Resultat.par")));
    }

    void escapeClosesAndReloadsTheHomeScreen() {
        m_gui->open(1024, 768);
        ORIBEL_Relec* window = openWindow();
        QTest::keyClick(window->sauvegardes(), Qt::Key_X); // consumed
        // The window must outlive an ordinary key, otherwise the check after Escape would prove
        // nothing about Escape.
        QVERIFY(relec());
        QTest::keyClick(window->sauvegardes(), Qt::Key_Escape);
        settle();
        QVERIFY(!relec());
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
    }
};

QTEST_MAIN(RereadingScreensTest)
#include "RereadingScreensTest.moc"

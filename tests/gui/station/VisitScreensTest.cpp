// A pupil's visit through the real screens, offscreen: introduction, identification, choice, end.
#include "GuiStation.h"
#include "station/MainWindow.h"
#include "station/Oribel_choix.h"
#include "widgets/Fonts.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

using namespace oribel;
using oribel::test::readFile;

// Plays a pupil's visit by keys and clicks and checks the page in front, the station's visit data
// and the files written. Each test starts from a new station folder made by init(), may write its
// settings with writeIni(), then calls open(). From there front() and find() look at the current
// page, so the order of the clicks is part of each test. Answers to dialogs are given before the
// click that raises the question.
class VisitScreensTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    QString path(const QString& name) const { return m_gui->path(name); }
    void writeIni(const test::LocalIni& ini) { m_gui->writeIni(ini); }
    void open(int width = 1920, int height = 1080) { m_gui->open(width, height); }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void init() { m_gui = std::make_unique<test::GuiStation>(); }
    void cleanup() { m_gui.reset(); }

    void fullVisitWritesTheRecords() {
        open();
        // Several keys leave the home screen: Return here, Space, D or others in the tests below.
        QTest::keyClick(front(), Qt::Key_Return);
        QCOMPARE(front()->objectName(), QString("Oribel_Page2"));
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_Page3"));
        QTest::keyClick(front(), Qt::Key_E);
        QCOMPARE(front()->objectName(), QString("Oribel_Page4"));
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_Debut"));

        // First tried with neither picture chosen: the page must stay, show the alert, and drop it
        // as soon as a choice is made.
        click("Suite");
        QCOMPARE(find<QLabel>("Alerte")->text(),
                 QString("Vous n'avez pas précisé\nsi vous êtes une fille ou un garçon"));
        QVERIFY(find("Alerte")->isVisible());
        click("ImageFille");
        QVERIFY(!find("Alerte")->isVisible());
        click("Situation5");
        QCOMPARE(m_gui->station->passation.Situation, std::string("Seconde"));
        // Both answers are prepared before the click because the questions are asked while Suite
        // is being handled. The Yes is what leads to the name being asked.
        m_gui->dialogs.answerMessage(DialogAnswer::Yes);
        m_gui->dialogs.answerInput("Martin Léa");
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QCOMPARE(m_gui->station->passation.NomPrenom, std::string("Martin Léa"));

        // The print panel comes first; then the module boxes.
        QVERIFY(find("CadreImpression")->isVisible());
        QCOMPARE(find("Impression2")->accessibleName(), QString("2"));
        click("Impression2");
        QVERIFY(!find("CadreImpression")->isVisible());
        // The value kept is one less than the number shown on the box: box 2 gives 1.
        QCOMPARE(m_gui->station->passation.ModeImpression, 1);
        QCOMPARE(find("Module4")->accessibleName(), QString("Lieux et ambiance"));

        // Box 2 opens the EVP; leaving it by STOP comes back with the box still open.
        click("Module2");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEVP"));
        click("Suite");
        click("IcoStop");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(find("Module2")->isEnabled());

        // As a finished EVP would leave it.
        m_gui->station->passation.ScoreEVP = " 1 2 3 4 5 6 7 8";
        // Modules are counted from 0 here, so 1 stands for the box Module2. The controller is
        // called directly, without playing the EVP, and refresh() then brings the new state to the
        // boxes.
        m_gui->window->choice()->controller().moduleFinished(1);
        m_gui->window->choice()->refresh();
        QVERIFY(!find("Module2")->isEnabled());
        click("Module6");
        QCOMPARE(front()->objectName(), QString("Oribel_Termine"));
        // Suite stays hidden until an answer is chosen, so the pupil cannot leave this page
        // without one by that button.
        QVERIFY(!find("Suite")->isVisible());
        QCOMPARE(find("Reponse1")->accessibleName(), QString("Trés intéressant"));
        click("Reponse2");
        QVERIFY(find("Suite")->isVisible());
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
        // The score line is written just as it was stored, leading space included, with an empty
        // line before and after it.
        QCOMPARE(readFile(path("Resultat.par")), std::string("ORIBEL;F;00;Seconde;2\r\n\r\n 1 2 3 4 5 6 7 8\r\n\r\n"));
        // The save is a file that bears the pupil's name as typed, without extension.
        QVERIFY(QFile::exists(path("Martin Léa")));
        QVERIFY(QFile::exists(path("WORIBEL.SOS")));
    }

    // Only the page in front is seen, by a screen reader too, and takes keys: the pages it covers are hidden,
    // Tab never reaches them, and the page a closing one covered comes back with the focus.
    void onlyThePageInFrontIsSeen() {
        open();
        const auto pagesSeen = [&] {
            QStringList seen;
            // The search stops at the window's direct children, as the pages are. Case is ignored
            // because page names differ in it, as Oribel_Page2 and ORIBEL_ResEpp do.
            for (QWidget* child : m_gui->window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (child->isVisible() && child->objectName().startsWith("oribel_", Qt::CaseInsensitive))
                    seen << child->objectName();
            return seen;
        };
        // focusWidget() is null while no window of the application is active, and the loop below
        // would then fail at once.
        m_gui->window->activateWindow();
        QTest::keyClick(front(), Qt::Key_Space);
        QCOMPARE(pagesSeen(), QStringList{"Oribel_Page2"});
        for (int key = 0; key < 12; ++key) {
            // Read again at each turn, since the Tab just sent may have moved the focus. It must
            // stay on the page or on one of its descendants.
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(focus == front() || front()->isAncestorOf(focus), qPrintable(focus->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // Three clicks go through pages 2, 3 and 4 to the identification page.
        click("Suite");
        click("Suite");
        click("Suite");
        click("ImageFille");
        click("Situation5");
        // With No there is no name to type, so no input answer is prepared, unlike in the full
        // visit.
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        click("Impression2");
        click("Module2");
        QCOMPARE(pagesSeen(), QStringList{"Oribel_PreEVP"});
        click("Suite");
        click("IcoStop");
        QCOMPARE(pagesSeen(), QStringList{"Oribel_choix"});
        // Being visible again is not enough: keys typed after STOP must reach the page that came
        // back.
        QCOMPARE(QApplication::focusWidget(), front());
    }

    void reducedPassationSkipsIdentification() {
        // Mode 3 is set before open(), so that the station starts with it.
        writeIni({.mode = 3});
        open(1024, 768);
        QTest::keyClick(front(), Qt::Key_D);
        click("Suite");
        QCOMPARE(find<QLabel>("Texte2")->text(), QString("Voici les modules que ORIBEL vous propose :"));
        click("Suite");
        // In a full visit this click on page 4 leads to Oribel_Debut; here it goes straight to the
        // choice of modules.
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(!find("CadreImpression")->isVisible());
        // The reduced passation leaves module 1 closed while 3 and 5 can be chosen.
        QVERIFY(!find("Module1")->isEnabled());
        QVERIFY(find("Module3")->isEnabled());
        QVERIFY(find("Module5")->isEnabled());
        // The way out skips Oribel_Termine, goes home at once, and writes no record.
        click("Module6");
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
        QVERIFY(!QFile::exists(path("Resultat.par")));
    }

    void stopAndReturnPicturesGoHome() {
        open();
        QTest::keyClick(front(), Qt::Key_Space);
        // The S key does on page 2 what a click on IcoStop does on the identification page below.
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
        QTest::keyClick(front(), Qt::Key_Space);
        click("Suite");
        click("Retour"); // from page 3: the home screen comes to the front without start-up
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
        QTest::keyClick(front(), Qt::Key_Space);
        click("Suite");
        click("Suite");
        click("Suite");
        click("IcoStop");
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
    }

    void clickableControlsHaveAccessibleNames() {
        open(1024, 768);
        QTest::keyClick(front(), Qt::Key_Space);
        // Covers the three introduction pages, which share Retour and Suite; the third click
        // reaches the identification page checked after the loop.
        for (int page = 0; page < 3; ++page) {
            for (auto* box : front()->findChildren<LabelBox*>())
                QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
            QCOMPARE(find("Retour")->accessibleName(), QString("Retour"));
            click("Suite");
        }
        QCOMPARE(find("ImageFille")->accessibleName(), QString("Une fille"));
        QCOMPARE(find("ImageGarcon")->accessibleName(), QString("Un garçon"));
        QCOMPARE(find("Situation3")->accessibleName(),
                 QString("Vous êtes en collège et souhaitez apprendre rapidement un métier"));
        QCOMPARE(find("IcoStop")->accessibleName(), QString("STOP"));
    }

    // The help names the long Interlocuteur: on a small screen it must still fit its place.
    void identificationHelpFitsOnASmallScreen() {
        open(1024, 768);
        QTest::keyClick(front(), Qt::Key_Space);
        for (int page = 0; page < 3; ++page)
            click("Suite");
        auto* help = find<QLabel>("Aide");
        QVERIFY(help->text().contains("Psychologue de l'Education Nationale"));
        // heightForWidth() is the height the wrapped text needs at the label's present width. More
        // than the label's own height would mean that the last lines are cut.
        QVERIFY2(help->heightForWidth(help->width()) <= help->height(),
                 qPrintable(QString("%1 > %2").arg(help->heightForWidth(help->width())).arg(help->height())));
    }
};

QTEST_MAIN(VisitScreensTest)
#include "VisitScreensTest.moc"

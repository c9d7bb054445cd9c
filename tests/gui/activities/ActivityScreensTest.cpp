// One EAR and one EAR5 through the real screens, offscreen: a pupil rates by clicks and keys, goes back,
// reads the grouped result and returns to the choice screen; the operator edits the file in use.
#include "GuiStation.h"
#include "activities/ItemFileEditorWindow.h"
#include "support/ItemFiles.h"
#include "widgets/Fonts.h"
#include "widgets/Pictures.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace oribel;

// Takes pupils through the EAR and the EAR5 by clicks and keys, from the home screen to the result
// and back, and checks what the screens show, what the station's passation holds and which files
// appear. Qt Test runs init before each test and data row, so each sitting starts on a new station
// holding four activities and four trades. A test calls reachChoice first, opens a module from the
// choice screen, then reads labels by object name. The editor tests change the item file while a
// question is still on display.
class ActivityScreensTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    QString numQuestion() const { return find<QLabel>("NumQuestion")->text(); }
    QString question() const { return find<QLabel>("AffQuestion")->text(); }
    QString result() const { return find<QTextEdit>("Resultats")->toPlainText(); }

    // The QVERIFY2 leaves this helper, not the test that called it: a missing name is recorded as
    // a failure and the caller goes on to its next line. Hidden controls are passed over, so call
    // it once the screen is shown.
    void checkAccessibleNames() const {
        for (QWidget* control : front()->findChildren<QWidget*>()) {
            const bool readable = qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control) ||
                                  qobject_cast<PictureButton*>(control) || qobject_cast<LabelBox*>(control) ||
                                  qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QTextEdit*>(control);
            if (readable && control->isVisible())
                QVERIFY2(!control->accessibleName().isEmpty(),
                         qPrintable(front()->objectName() + " " + control->objectName()));
        }
    }

    // From the home screen to the choice screen as a girl of the situation box given, without a name.
    void reachChoice(int width, int height, const char* situation, const char* printChoice) {
        // m_gui comes from init. A failed comparison at the end ends this helper alone, so the
        // caller's next click may then fail on another screen as well.
        m_gui->open(width, height);
        identify("ImageFille", situation);
        click(printChoice);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
    }

    // Null once the window has been deleted, which is later than its closing: see the posted
    // events the tests send before they expect null.
    ItemFileEditorWindow* editor() const { return front()->findChild<ItemFileEditorWindow*>(); }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        // The station has to exist before the two files are written, since it gives their paths.
        m_gui = std::make_unique<test::GuiStation>();
        test::writeActivityFile(m_gui->path("kiosque.txt").toStdString(), test::quatreActivites());
        test::writeTradesFile(m_gui->path("Metiers.txt").toStdString(), test::quatreMetiers());
    }
    void cleanup() { m_gui.reset(); }

    void wholeEarThroughTheScreens_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("print");
        QTest::newRow("1920x1080, printed") << QSize(1920, 1080) << true;
        QTest::newRow("1024x768, not printed") << QSize(1024, 768) << false;
    }

    // The buttons rate from 4 down to 0, that is 5 minus the button number. The clicks give 4 and
    // 1; going back replaces the 1 by 0; R goes back once more and 0 is given again; then 3 and 4
    // follow. The record must read " 4 0 3 4", with no trace of the replaced 1.
    void wholeEarThroughTheScreens() {
        QFETCH(QSize, size);
        QFETCH(bool, print);
        reachChoice(size.width(), size.height(), "Situation5", "Impression1");
        click("Module3");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEAR"));
        QCOMPARE(find<QLabel>("Titre")->text(), QString("Exploration Activité Recherchée (EAR)"));
        checkAccessibleNames();
        QTest::keyClick(front(), Qt::Key_Return);

        QCOMPARE(front()->objectName(), QString("Oribel_Ear"));
        // The opening screen must be gone from the window, not merely hidden behind the questions.
        QVERIFY(!m_gui->window->page("Oribel_PreEAR"));
        checkAccessibleNames();
        QCOMPARE(numQuestion(), QString(" 1"));
        QCOMPARE(question(), QString("Soigner des animaux"));
        QCOMPARE(find<QLabel>("Conseil")->text(), QString("Voir les métiers du soin animalier"));
        QCOMPARE(find<QLabel>("AffQuestion")->font().pointSizeF(), 16 * m_gui->station->ratios.y);
        QCOMPARE(find<LabelBox>("Reponse1")->text(), QString("Très intéressant"));
        QCOMPARE(find<LabelBox>("Reponse5")->text(), QString("Pas du tout intéressant"));

        click("Reponse1"); // 4
        click("Reponse4"); // 1, replaced below
        QCOMPARE(numQuestion(), QString(" 3 / 4"));
        click("Retour");
        // Going back writes the number without the blank before the slash, unlike " 3 / 4" on the
        // way forward. The comparison is exact, so both spellings matter.
        QCOMPARE(numQuestion(), QString(" 2/ 4"));
        QCOMPARE(question(), QString("Réparer des moteurs"));
        click("Reponse5"); // 0
        QTest::keyClick(front(), Qt::Key_R);
        QTest::keyClick(front(), Qt::Key_S, Qt::ControlModifier); // not a stop
        QCOMPARE(front()->objectName(), QString("Oribel_Ear"));
        click("Reponse5"); // 0 again
        click("Reponse2"); // 3
        click("Reponse1"); // 4

        QCOMPARE(front()->objectName(), QString("Oribel_ResEAR"));
        checkAccessibleNames();
        QCOMPARE(QString::fromStdString(m_gui->station->passation.ReponsesEAR), QString(" 4 0 3 4"));
        QVERIFY(result().startsWith("  Vous avez trouvé les activités suivantes très intéressantes \n\n >>- Soigner "
                                    "des animaux\n   Domaine : 12 Animaux, bétail"));
        QVERIFY(find<QLabel>("Documentation")->text().startsWith("Il vous faudra consulter la documentation"));
        QVERIFY(find("Imprimeront")->isVisible());
        QVERIFY(QFile::exists(m_gui->path("WORIBEL.SOS")));

        // The answer is set before the key that brings the question up, because the question is
        // asked and answered while that key is being handled.
        m_gui->dialogs.answerMessage(print ? DialogAnswer::Yes : DialogAnswer::No);
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(!find("Module3")->isEnabled());
        QCOMPARE(m_gui->dialogs.asked().back().title, std::string("Impression Oribel EAR "));
        // entryList gives an empty list for a folder that does not exist, so the unprinted row
        // passes whether or not Impressions was made.
        const QStringList pdfs = QDir(m_gui->path("Impressions")).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(pdfs.size(), print ? 1 : 0);
        for (const char* closed : {"Oribel_Ear", "Oribel_ResEAR"})
            QVERIFY2(!m_gui->window->page(closed), closed);
    }

    // The ratings are 4 and 3, then a step back to the second trade, 3 again, 0 and 1, hence " 4 3
    // 0 1". Here the number keeps its blank before the slash after a step back.
    void wholeEar5ThroughTheScreens() {
        reachChoice(1024, 768, "Situation1", "Impression2");
        QVERIFY(m_gui->station->passation.SerieJunior);
        click("Module5");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEAR5"));
        checkAccessibleNames();
        click("Suite");
        QCOMPARE(front()->objectName(), QString("oribel_Ear5"));
        checkAccessibleNames();
        QCOMPARE(question(), QString("\nBoulanger"));
        click("Reponse1");
        click("Reponse2");
        QCOMPARE(numQuestion(), QString(" 3 / 4"));
        click("Retour");
        QCOMPARE(numQuestion(), QString(" 2 / 4"));
        QCOMPARE(question(), QString("\nVendeur"));
        click("Reponse2");
        click("Reponse5");
        click("Reponse4");
        QCOMPARE(front()->objectName(), QString("Oribel_ResEar5"));
        checkAccessibleNames();
        QCOMPARE(QString::fromStdString(m_gui->station->passation.ReponsesEAR5), QString(" 4 3 0 1"));
        QVERIFY(result().contains(" >>- Vendeur\n   Formation(s) possible(s) : CAP Employé de vente\n   Bac pro "
                                  "Commerce"));
        QVERIFY(!find("Imprimeront")->isVisible()); // printed later
        // The count taken before leaving lets the test prove that no message was asked on the way
        // out, whatever was asked earlier.
        const std::size_t asked = m_gui->dialogs.asked().size();
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(!find("Module5")->isEnabled());
        QCOMPARE(m_gui->dialogs.asked().size(), asked); // no printing question
    }

    // Two ways out of an unfinished module, the bar and the S key. On the opening screen S goes on
    // to the first question; on a question it stops. After one rating in the first sitting and
    // none in the second, ReponsesEAR5 must still be empty and the box usable.
    void stopAndTheBarLeaveTheBoxOpen() {
        reachChoice(1024, 768, "Situation1", "Impression2");
        click("Module5");
        click("Suite");
        click("Reponse1");
        click("Barre");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(find("Module5")->isEnabled());
        click("Module5");
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(numQuestion(), QString(" 1"));
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QCOMPARE(QString::fromStdString(m_gui->station->passation.ReponsesEAR5), QString());
    }

    void theEditorSavesAndReloadsTheFileInUse() {
        reachChoice(1920, 1080, "Situation5", "Impression2");
        click("Module3");
        click("Suite");
        // Rating the first activity puts "Réparer des moteurs" on display, the very line edited
        // below.
        click("Reponse3");
        QTest::keyClick(front(), Qt::Key_M, Qt::AltModifier);
        ItemFileEditorWindow* window = editor();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        auto* text = window->findChild<QPlainTextEdit*>("Texte");
        QVERIFY(text->toPlainText().contains("12 Animaux, bétail"));
        QCOMPARE(window->findChild<QPushButton*>("Enregistrer")->text(), QString("&Enregistrer les modifications"));
        for (QWidget* control : window->findChildren<QWidget*>())
            if (qobject_cast<QPushButton*>(control) || qobject_cast<QPlainTextEdit*>(control))
                QVERIFY(!control->accessibleName().isEmpty());

        QString edited = text->toPlainText();
        edited.replace("Réparer des moteurs", "Réparer des vélos");
        text->setPlainText(edited);
        QTest::mouseClick(window->findChild<QPushButton*>("Enregistrer"), Qt::LeftButton);
        QVERIFY(editor()); // stays open
        const std::string saved = test::readFile(m_gui->path("kiosque.txt"));
        // The file goes back to disk in Windows-1252 with CR LF, so é is the single byte E9 and
        // not the two bytes of UTF-8.
        QVERIFY(saved.find("R\xe9parer des v\xe9los\r\n") != std::string::npos);
        QVERIFY(saved.find("b\xe9tail\r\n") != std::string::npos);
        QVERIFY(QFile::exists(m_gui->path("kiosque.txt.bak")));

        QTest::mouseClick(window->findChild<QPushButton*>("Retour"), Qt::LeftButton);
        // A window closed with deleteLater lives until its deferred delete event is delivered.
        // Sending it here stands in for the event loop; without it editor() could still find the
        // window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!editor());
        QCOMPARE(front()->objectName(), QString("Oribel_Ear"));
        // The question on display is not refreshed until the pupil moves.
        QCOMPARE(question(), QString("Réparer des moteurs"));
        // Back to the first activity, then forward by rating it: arriving on the second question
        // reads the edited text.
        click("Retour");
        click("Reponse3");
        QCOMPARE(question(), QString("Réparer des vélos"));
    }

    // Ctrl+M on the EAR5 opens Metiers.txt; in workstation mode neither key opens anything.
    void theEditorOfTheTradesAndTheWorkstation() {
        reachChoice(1024, 768, "Situation1", "Impression2");
        click("Module5");
        click("Suite");
        QTest::keyClick(front(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(editor());
        QVERIFY(editor()->findChild<QPlainTextEdit*>("Texte")->toPlainText().startsWith("4\nen-tête 1"));
        editor()->retour();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The mode is switched while the questions are on display, so the keys have to look at it
        // when pressed, not when the screen was built.
        m_gui->station->PosteReseau = true;
        QTest::keyClick(front(), Qt::Key_M, Qt::ControlModifier);
        QTest::keyClick(front(), Qt::Key_M, Qt::AltModifier);
        QVERIFY(!editor());
        QCOMPARE(numQuestion(), QString(" 1"));
    }
};

QTEST_MAIN(ActivityScreensTest)
#include "ActivityScreensTest.moc"

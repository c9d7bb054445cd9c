// EVP and ELA through the real screens, offscreen: an EVP by mouse with its printed report, an EVP by
// keyboard with back and STOP, and an ELA of a junior pupil.
#include "GuiStation.h"
#include "reports/Impression.h"
#include "station/MainWindow.h"
#include "widgets/ChartPicture.h"
#include "widgets/Fonts.h"
#include "widgets/Pictures.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace oribel;

// Takes pupils through two 28-question modules and compares the screens, the score strings kept in
// the visit and the printed files. Each test starts on a fresh station, goes to the choice screen
// with reachChoice(), then opens a module, passes its presentation, answers, and leaves the
// results screen through a print question. Answers always choose the same side, which makes the
// final scores predictable. The reply to a print dialog has to be queued before the action that
// raises it.
class ValueScreensTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    QString box(const char* name) const { return find<LabelBox>(name)->text(); }
    // A reference to the station's own visit, so each call sees the state left by the latest click
    // or key.
    const Passation& passation() const { return m_gui->station->passation; }

    // Checks the screen in front only, so it is called again after each change of screen. A failed
    // check returns from this helper alone: the test is marked failed, but the caller carries on.
    void checkAccessibleNames() const {
        for (QWidget* control : front()->findChildren<QWidget*>()) {
            const bool readable = qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control) ||
                                  qobject_cast<PictureButton*>(control) || qobject_cast<LabelBox*>(control) ||
                                  qobject_cast<ChartPicture*>(control);
            // Hidden controls are skipped, as are widgets of other types, such as plain
            // containers.
            if (readable && control->isVisible())
                QVERIFY2(!control->accessibleName().isEmpty(),
                         qPrintable(front()->objectName() + " " + control->objectName()));
        }
    }

    // From the home screen to the choice screen: a girl in "Seconde" or a boy in Segpa, without a name.
    void reachChoice(bool junior, QSize size = {1920, 1080}) {
        // The size matters to the layout tests, which pass 1024x768 to get the tightest screen.
        m_gui->open(size.width(), size.height());
        identify(junior ? "ImageGarcon" : "ImageFille", junior ? "Situation1" : "Situation5");
        click("Impression1");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QCOMPARE(passation().SerieJunior, junior);
    }

    // The label's whole text fits in its height.
    void expectFits(const char* name) const {
        // Compares the height the text needs at the label's present width with the height it has;
        // an exact fit passes.
        auto* label = find<QLabel>(name);
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QString("%1 : %2 > %3").arg(name).arg(label->heightForWidth(label->width())).arg(label->height())));
    }

    // A folder that does not exist gives an empty list, so a count of 0 holds whether or not the
    // folder was created.
    QStringList pdfs() const { return QDir(m_gui->path("Impressions")).entryList({"*.pdf"}, QDir::Files); }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    // A new station for each test also means that PDF counts start from zero.
    void init() { m_gui = std::make_unique<test::GuiStation>(); }
    void cleanup() { m_gui.reset(); }

    void evpByMouseThenPrinted() {
        reachChoice(false);
        click("Module2");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEVP"));
        QCOMPARE(text("Titre"), QString("Exploration Valeurs Recherchées (EVP)"));
        checkAccessibleNames();
        click("Suite");

        QCOMPARE(front()->objectName(), QString("oribel_Evp"));
        checkAccessibleNames();
        QCOMPARE(text("NumQuestion"), QString("1 / 28"));
        QCOMPARE(box("Valeur1"), QString("\nLA SECURITE"));
        QCOMPARE(box("Valeur2"), QString("\nLA SATISFACTION INTELLECTUELLE"));
        QCOMPARE(text("Definition1"), QString("SECURITE : tendance à rechercher un emploi stable."));
        // Nine answers to questions 1 to 9 bring up question 10; three steps back then lead to 10
        // - 3 = 7.
        for (int q = 1; q <= 9; ++q)
            click("Valeur1");
        QCOMPARE(text("NumQuestion"), QString(" 10 /28"));
        for (int i = 0; i < 3; ++i)
            click("Retour");
        QCOMPARE(text("NumQuestion"), QString(" 7 /28"));
        QCOMPARE(box("Valeur2"), QString("\nL'AUTORITE"));
        // Questions 7 to 9 are answered a second time. The new answers must replace the old ones:
        // the eight scores below add up to 28, where counting both would give 31.
        for (int q = 7; q <= 28; ++q)
            click("Valeur1");

        QCOMPARE(front()->objectName(), QString("Oribel_ResValeur"));
        checkAccessibleNames();
        QCOMPARE(QString::fromStdString(passation().ScoreEVP), QString(" 4 5 4 4 3 3 3 2"));
        QVERIFY(QFile::exists(m_gui->path("WORIBEL.SOS")));
        const auto& lines = find<ChartPicture>("Liste")->lines();
        QCOMPARE(lines.size(), size_t(8));
        // The list runs from the highest score to the lowest, not in the order of the score
        // string: its first line is the string's second field (5), its last line the eighth (2).
        QCOMPARE(lines[0], QString("Sécurité                      5 "));
        QCOMPARE(lines[7], QString("Satisfaction intellectuelle   2 "));
        const auto& bars = find<ChartPicture>("Graphique")->bars();
        QCOMPARE(bars.size(), size_t(8));
        QCOMPARE(bars[0].color, QColor(0, 255, 0));
        QCOMPARE(bars[0].thickness, 10);
        QVERIFY(text("Definitions").contains(" PRESTIGE : rechercher l'admiration des autres, vouloit être le meilleur."));

        // Queued first, because the key press below leaves the results screen and raises the print
        // question at once.
        m_gui->dialogs.answerMessage(DialogAnswer::Yes);
        QTest::keyClick(front(), Qt::Key_Return);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QCOMPARE(m_gui->dialogs.asked().back().title, std::string("Impression Oribel EVP"));
        QVERIFY(!find("Module2")->isEnabled());
        QVERIFY(passation().ModuleTermine);
        QCOMPARE(pdfs().size(), 1);
        QVERIFY(pdfs()[0].contains("EVP"));
        QVERIFY(!m_gui->window->impression()->isVisible());
        // The finished screens must be gone from the window, not merely covered by the choice
        // screen.
        for (const char* closed : {"oribel_Evp", "Oribel_ResValeur"})
            QVERIFY2(!m_gui->window->page(closed), closed);
    }

    void evpByKeyboardWithBackAndStop() {
        reachChoice(false, {1024, 768});
        click("Module2");
        // S depends on the screen: here it moves on from the presentation, while during the
        // questions it stops the module.
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(front()->objectName(), QString("oribel_Evp"));

        QTest::keyClick(front(), Qt::Key_Return); // no arrow yet: nothing
        QCOMPARE(text("NumQuestion"), QString("1 / 28"));
        // An arrow only marks a value, shown by the yellow fill; Return is what confirms it and
        // moves on.
        QTest::keyClick(front(), Qt::Key_Left);
        QCOMPARE(find<LabelBox>("Valeur1")->fillColor(), QColor(255, 255, 0));
        QCOMPARE(find<LabelBox>("Valeur2")->fillColor(), QColor(0, 64, 64));
        QTest::keyClick(front(), Qt::Key_Return);
        QCOMPARE(text("NumQuestion"), QString(" 2 /28"));
        QTest::keyClick(front(), Qt::Key_R);
        QCOMPARE(text("NumQuestion"), QString(" 1 /28"));
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        // Stopping leaves the module open to be taken again and stores no score, not even a
        // partial one.
        QVERIFY(find("Module2")->isEnabled());
        QCOMPARE(QString::fromStdString(passation().ScoreEVP), QString());

        click("Module2");
        // Space starts the module as well. The count begins again at question 1, so nothing of the
        // stopped attempt is resumed.
        QTest::keyClick(front(), Qt::Key_Space);
        QCOMPARE(text("NumQuestion"), QString("1 / 28"));
        // The opposite choice to the mouse test. Field by field, the two score strings add up to 7
        // (4 + 3, 5 + 2, ...), as 28 choices between pairs of eight values give: 8 x 7 / 2 = 28.
        for (int q = 1; q <= 28; ++q) {
            QTest::keyClick(front(), Qt::Key_Right);
            QTest::keyClick(front(), Qt::Key_Return);
        }
        QCOMPARE(front()->objectName(), QString("Oribel_ResValeur"));
        QCOMPARE(QString::fromStdString(passation().ScoreEVP), QString(" 3 2 3 3 4 4 4 5"));
        expectFits("Definitions"); // its last line used to be lost at 1024x768
        // Refusing to print still finishes the module, but the visit is flagged as not printed and
        // no PDF appears.
        m_gui->dialogs.answerMessage(DialogAnswer::No);
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(passation().NonImprime);
        QCOMPARE(pdfs().size(), 0);
    }

    void elaPresentationFitsOnASmallScreen() {
        // Its last paragraph used to lose its end at 1024x768.
        reachChoice(true, {1024, 768});
        click("Module4");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEVp5"));
        // Makes sure the full text was set, so that the height check below measures all of it.
        QVERIFY(text("Texte3").endsWith("correspondent assez bien."));
        for (const char* name : {"Texte1", "Texte2", "Texte3"}) {
            expectFits(name);
            // Fitting must not be reached by shrinking one paragraph alone: the three keep the
            // same font size.
            QCOMPARE(find<QLabel>(name)->font().pointSizeF(), find<QLabel>("Texte1")->font().pointSizeF());
        }
    }

    void elaOfAJuniorPupil() {
        reachChoice(true);
        click("Module4");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEVp5"));
        checkAccessibleNames();
        QTest::keyClick(front(), Qt::Key_Return);

        QCOMPARE(front()->objectName(), QString("oribel_Evp5"));
        checkAccessibleNames();
        QCOMPARE(text("NumQuestion"), QString(" 1"));
        QCOMPARE(find<QPushButton>("Lieu1")->text(), QString("DANS UN BUREAU"));
        QCOMPARE(find<QPushButton>("Lieu2")->text(), QString("SUR UN CHANTIER"));
        // One click both chooses and confirms here, unlike the keyboard path of the EVP.
        click("Lieu2");
        QCOMPARE(text("NumQuestion"), QString(" 2 / 28"));
        QTest::keyClick(front(), Qt::Key_Left); // arrows do nothing
        QCOMPARE(text("NumQuestion"), QString(" 2 / 28"));
        // Going back to question 1 lets the "Lieu2" answer be replaced. The loop then answers all
        // 28 questions with "Lieu1", and the scores again add up to 28.
        QTest::keyClick(front(), Qt::Key_R);
        QCOMPARE(text("NumQuestion"), QString(" 1"));
        for (int q = 1; q <= 28; ++q)
            click("Lieu1");

        QCOMPARE(front()->objectName(), QString("Oribel_ResValeur5"));
        checkAccessibleNames();
        QCOMPARE(QString::fromStdString(passation().ScoreELA), QString(" 5 4 4 4 3 3 3 2"));
        // With "DANS UN BUREAU" chosen each time it was the first place, the office leads the list
        // with the string's first field, 5.
        QCOMPARE(find<ChartPicture>("Liste")->lines()[0], QString("Bureau 5 "));
        // Checked while the results are still displayed, before the print question is answered.
        QVERIFY(!QFile::exists(m_gui->path("WORIBELS.SOS")));
        m_gui->dialogs.answerMessage(DialogAnswer::Yes);
        QTest::keyClick(front(), Qt::Key_X); // any key
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QCOMPARE(m_gui->dialogs.asked().back().title, std::string("Impression Rezuzov 6-5"));
        // Once finished, the module can't be started again from the choice screen.
        QVERIFY(!find("Module4")->isEnabled());
        QCOMPARE(pdfs().size(), 1);
        QVERIFY(pdfs()[0].contains("ELA"));
    }
};

QTEST_MAIN(ValueScreensTest)
#include "ValueScreensTest.moc"

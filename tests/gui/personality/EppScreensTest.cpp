// One whole EPP through the real screens, offscreen: answers by clicks, one back step, the results.
#include "GuiStation.h"
#include "personality/EppSession.h"
#include "reports/Impression.h"
#include "station/MainWindow.h"
#include "station/Oribel_choix.h"
#include "widgets/ChartPicture.h"
#include "widgets/Fonts.h"

#include <QDir>

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <set>

using namespace oribel;
using oribel::test::readFile;

// Follows a Seconde pupil's EPP from the choice screen through the questionnaire, four results
// screens and the print dialogs, comparing the save file and scores with values worked out by
// hand. The station in m_gui is rebuilt for every row and given its calibration table before
// reachChoice opens the window. Answers are clicked by position, so the expected figures hold only
// for that exact sequence of clicks. A second test abandons the questionnaire early and checks
// that it restarts at question 1.
class EppScreensTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    QList<QPushButton*> answerButtons() const {
        // All answer buttons are named Commande1; sorting on their "index" property makes position
        // 0 the strongest answer, worth 4, and position 1 worth 3.
        QList<QPushButton*> buttons = front()->findChildren<QPushButton*>("Commande1");
        std::sort(buttons.begin(), buttons.end(),
                  [](auto* a, auto* b) { return a->property("index").toInt() < b->property("index").toInt(); });
        return buttons;
    }

    // From the home screen to the choice screen as a boy in Seconde who gives no name.
    void reachChoice(int width, int height) {
        m_gui->open(width, height);
        identify("ImageGarcon", "Situation5");
        click("Impression1");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        m_gui = std::make_unique<test::GuiStation>();
        // The table must be in the station's directory under this name for the calibration screen,
        // whose caption quotes it as the demonstration one for France. The copy throws if the file
        // already exists, which a new station for each row avoids.
        std::filesystem::copy_file(std::filesystem::path(ORIBEL_SOURCE_DATA) / "OribelFrance.etl",
                                   m_gui->path("ORIBEL.ETL").toStdString());
    }
    void cleanup() { m_gui.reset(); }

    void wholeEppThroughTheScreens_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("print");
        QTest::newRow("1920x1080, printed") << QSize(1920, 1080) << true;
        QTest::newRow("1024x768, not printed") << QSize(1024, 768) << false;
    }

    void wholeEppThroughTheScreens() {
        QFETCH(QSize, size);
        QFETCH(bool, print);
        reachChoice(size.width(), size.height());
        click("Module1");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEPP"));
        click("Suite");
        QCOMPARE(front()->objectName(), QString("oribel_Epp"));
        QCOMPARE(find<QLabel>("NumQuestion")->text(), QString(" 1 /42"));
        QCOMPARE(answerButtons()[0]->text(), QString("Oui vraiment"));

        // Questions 1..24 answered "Oui " (3), then one step back from 25 to 24.
        for (int i = 0; i < 24; ++i)
            click(answerButtons()[1]);
        QCOMPARE(find<QLabel>("NumQuestion")->text(), QString(" 25 /42"));
        // The captions change with the kind of question, from degrees of agreement to numbers of
        // words, while the buttons keep the same name and positions.
        QCOMPARE(answerButtons()[0]->text(), QString("4 mots"));
        QVERIFY(
            find<QLabel>("AffQuestion")->text().startsWith("\nDans cette liste, combien de mots vous correspondent :"));
        click("Retour");
        QCOMPARE(find<QLabel>("NumQuestion")->text(), QString(" 24 /42"));
        QCOMPARE(answerButtons()[0]->text(), QString("Oui vraiment"));
        click(answerButtons()[0]); // 24 answered 4 this time
        // The answer to 24 has already led back to 25, so 17 more clicks reach 42, which is then
        // answered on its own.
        for (int i = 0; i < 17; ++i)
            click(answerButtons()[1]);
        QCOMPARE(find<QLabel>("NumQuestion")->text(), QString(" 42 /42"));
        click(answerButtons()[1]);

        QCOMPARE(front()->objectName(), QString("ORIBEL_ResEpp"));
        const std::vector<QString>& lines = find<ChartPicture>("Liste")->lines();
        QCOMPARE(lines.size(), size_t(13));
        // The list runs from highest to lowest: entry 1 has the top score of 18 and entry 12 the
        // lowest, 15. Entry 0 is not a score, which makes 13 lines for 12 bars.
        QCOMPARE(lines[1], QString(" Artiste plastique      18"));
        QCOMPARE(lines[12], QString(" Bureau gestion         15"));
        QCOMPARE(find<ChartPicture>("Graphique")->bars().size(), size_t(12));
        // Group 3 leads and groups 1 and 2 win the tie: the second stage asks their twelve questions.
        std::vector<std::string> save = {"WORIBEL;G;00;Seconde;15/12/26;"};
        for (int n = 1; n <= 54; ++n) {
            // The save has 54 places but the pupil sees 42 questions: the first 30, then 12 of the
            // remaining 24. A place never asked holds 99.
            const bool asked = n <= 30 || std::set{31, 32, 34, 36, 37, 39, 43, 45, 46, 50, 52, 54}.contains(n);
            // 24 is tested first because it also counts as asked and would otherwise be expected
            // as 3. The 4 proves that the answer given after the step back replaced the first one.
            save.push_back(n == 24 ? " 4 " : asked ? " 3 " : " 99 ");
        }
        save.insert(save.end(), {"", "", "", ""});
        // The whole file is compared, line endings included, while the first results screen is
        // still in front: the save is written before any printing is decided.
        QCOMPARE(readFile(m_gui->path("WORIBEL.SOS")), test::crlf(save));

        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_EtlEpp"));
        QCOMPARE(find<ChartPicture>("Liste")->lines().size(), size_t(16));
        // The comparison group follows from the identification: a boy in Seconde is set against
        // boys at the lycée.
        QCOMPARE(find<QLabel>("Texte2")->text(),
                 QString("(Répartition dans chaque catégorie        1: 10%    2: 20%     3: 40%    4: 20%    5: 10% "
                         "de la population)\nVous êtes comparé à des garçons, élèves de lycée (étalonnage de "
                         "démonstration - France)"));
        QTest::keyClick(front(), Qt::Key_Return);
        QCOMPARE(front()->objectName(), QString("Oribel_ResEpp2"));
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_ResEpp3"));
        QVERIFY(find("Imprimeront")->isVisible());
        // Queued before the click on "Suite", since the dialogs come up while that click is being
        // handled.
        m_gui->dialogs.answerMessage(print ? DialogAnswer::Yes : DialogAnswer::No);
        m_gui->dialogs.answerMessage(DialogAnswer::No); // no answers page
        click("Suite");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(!find("Module1")->isEnabled());
        QCOMPARE(m_gui->station->passation.NonImprime, !print);
        const QStringList pdfs = QDir(m_gui->path("Impressions")).entryList({"*.pdf"}, QDir::Files);
        // Only the presence of PDFs is checked, not their number.
        QCOMPARE(pdfs.isEmpty(), !print);
        QVERIFY(!m_gui->window->impression()->isVisible());
        // The scores stay in their fixed order here, unlike the ranked list, and the string ends
        // with a space.
        QCOMPARE(m_gui->station->passation.ScoreEPP, std::string("17 17 17 17 18 18 15 15 15 15 15 15 "));
    }

    void stopAbandonsTheQuestionnaire() {
        reachChoice(1024, 768);
        click("Module1");
        click("Suite");
        // Five answers leave question 6 on display, so the stop falls well inside the first stage.
        for (int i = 0; i < 5; ++i)
            click(answerButtons()[2]);
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        // An abandoned module stays open to the pupil, whereas a finished one has its button
        // disabled.
        QVERIFY(find("Module1")->isEnabled());
        click("Module1");
        QTest::keyClick(front(), Qt::Key_Space);
        // Starting again shows question 1, not question 6 where the pupil stopped.
        QCOMPARE(find<QLabel>("NumQuestion")->text(), QString(" 1 /42"));
    }
};

QTEST_MAIN(EppScreensTest)
#include "EppScreensTest.moc"

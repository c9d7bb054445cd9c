// One whole EPP5 through the real screens, offscreen: a junior pupil answers by clicks and keys, goes
// back, reads the results and returns to the choice screen.
#include "GuiStation.h"
#include "personality/Epp5Session.h"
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

// Drives a junior EPP5 session through the real windows, each step checking the name of the screen
// in front before acting on it, because clicks and keys go to whatever screen that is. The driving
// calls come from ScreenDriver, and the station in m_gui is the state shared by helpers and tests,
// rebuilt for every test row. reachChoice must run first: it opens the window, identifies the
// pupil and picks the print choice that the module screens depend on. One test then follows a full
// session to scores, ranking and PDFs; the other stops among the action lists and starts again.
class Epp5ScreensTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    // The visible answer buttons of that name, left to right.
    QList<QPushButton*> buttons(const char* name) const {
        // The buttons of one answer set share a single object name, and the "index" property tells
        // them apart. Sorting on it makes [0] the first caption, "Oui vraiment" or "4 actions",
        // whatever order the children come back in.
        QList<QPushButton*> found = front()->findChildren<QPushButton*>(name);
        std::sort(found.begin(), found.end(),
                  [](auto* a, auto* b) { return a->property("index").toInt() < b->property("index").toInt(); });
        return found;
    }
    QStringList captions(const char* name) const {
        QStringList texts;
        for (QPushButton* button : buttons(name))
            texts << button->text();
        return texts;
    }
    // Both this and hidden() are true for an empty list, so they mean something only where buttons
    // of that name exist; the caption checks at question 1 establish that for both sets.
    bool shown(const char* name) const {
        const auto all = buttons(name);
        return std::all_of(all.begin(), all.end(), [](QPushButton* b) { return b->isVisible(); });
    }
    bool hidden(const char* name) const {
        const auto all = buttons(name);
        return std::none_of(all.begin(), all.end(), [](QPushButton* b) { return b->isVisible(); });
    }
    QString numQuestion() const { return find<QLabel>("NumQuestion")->text(); }
    // Read afresh from the station, since the ratio depends on the window size opened for the
    // current row.
    double ratioX() const { return m_gui->station->ratios.x; }

    // Every control a person can click or read on the screen in front carries a name.
    void checkAccessibleNames() const {
        for (QWidget* control : front()->findChildren<QWidget*>()) {
            const bool readable = qobject_cast<QLabel*>(control) || qobject_cast<QPushButton*>(control) ||
                                  qobject_cast<PictureButton*>(control) || qobject_cast<LabelBox*>(control) ||
                                  qobject_cast<ChartPicture*>(control);
            // Hidden controls are passed over, so one call covers only the answer set on display.
            // That is why the questionnaire is checked at question 1 and again at question 25.
            if (readable && control->isVisible())
                QVERIFY2(!control->accessibleName().isEmpty(),
                         qPrintable(front()->objectName() + " " + control->objectName()));
        }
    }

    // From the home screen to the choice screen as a boy in Segpa who gives no name.
    void reachChoice(int width, int height, const char* printChoice = "Impression1") {
        m_gui->open(width, height);
        identify("ImageGarcon", "Situation1");
        click(printChoice);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        // The junior flag has to be set before Module1 is clicked: the tests below expect that
        // button to open the EPP5 screens.
        QVERIFY(m_gui->station->passation.SerieJunior);
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    // Qt Test calls init and cleanup around every data row, so no row inherits the scores, files
    // or queued dialog answers of the one before.
    void init() { m_gui = std::make_unique<test::GuiStation>(); }
    void cleanup() { m_gui.reset(); }

    // Qt Test pairs this with the test of the same name without "_data" and runs that once per
    // row. Column names and types must match the QFETCH lines there.
    void wholeEpp5ThroughTheScreens_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("print");
        QTest::newRow("1920x1080, printed with the answers") << QSize(1920, 1080) << true;
        QTest::newRow("1024x768, not printed") << QSize(1024, 768) << false;
        // 5:4: the heading, scaled on the height, used to need two lines where it has one.
        QTest::newRow("1280x1024, not printed") << QSize(1280, 1024) << false;
    }

    void wholeEpp5ThroughTheScreens() {
        QFETCH(QSize, size);
        QFETCH(bool, print);
        reachChoice(size.width(), size.height());
        click("Module1");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEPP5"));
        QCOMPARE(find<QLabel>("Titre")->text(), QString("Exploration Personnalité Professionnelle (EPP5)"));
        checkAccessibleNames();
        QTest::keyClick(front(), Qt::Key_Return);

        QCOMPARE(front()->objectName(), QString("oribel_epp5"));
        checkAccessibleNames();
        auto* heading = find<QLabel>("Entete");
        // heightForWidth gives the height the wrapped text needs at the label's present width; a
        // heading that wraps onto one line too many needs more than the label has.
        QVERIFY2(heading->heightForWidth(heading->width()) <= heading->height(),
                 qPrintable(QString("%1 > %2").arg(heading->heightForWidth(heading->width())).arg(heading->height())));
        QCOMPARE(numQuestion(), QString(" 1 / 30"));
        QCOMPARE(captions("Commande1"), (QStringList{"Oui vraiment", "Sans plus", "Pas du tout"}));
        QCOMPARE(captions("Commande2"),
                 (QStringList{"4 actions", "3 actions", "2 actions", "1 action", "aucune action"}));
        QVERIFY(shown("Commande1") && hidden("Commande2"));
        QCOMPARE(find<QLabel>("AffQuestion")->text(),
                 QString("\nVous aimez savoir comment fonctionnent les appareils"));
        QCOMPARE(find<QLabel>("AffQuestion")->font().pointSizeF(), 16 * ratioX());

        // Statements answered 2, 1, 0 in turn; question 25 is the first action list.
        for (int q = 1; q <= 24; ++q)
            click(buttons("Commande1")[(q - 1) % 3]);
        // A click on an answer also moves to the next question, so 24 clicks end here. Question q
        // used button (q - 1) % 3: question 1 gave 2 points, question 2 gave 1, question 3 gave 0,
        // and so on.
        QCOMPARE(numQuestion(), QString(" 25 / 30"));
        QVERIFY(shown("Commande2") && hidden("Commande1"));
        QCOMPARE(find<QLabel>("AffQuestion")->text(),
                 QString("\nDe ces 4 actions que l'on peut faire sur un appareil, combien vous plaisent?   \n"
                         "DEMONTER -  REPARER   -  NETTOYER   - MESURER          "));
        QCOMPARE(find<QLabel>("AffQuestion")->font().pointSizeF(), 13 * ratioX());
        checkAccessibleNames();

        // Back to 24 by the button, to 23 by the key; both answered again.
        click("Commande6");
        QCOMPARE(numQuestion(), QString(" 24 / 30"));
        QVERIFY(shown("Commande1") && hidden("Commande2"));
        // Going back from 25 to 24 must restore the statement layout as a whole, buttons and font
        // size: 16, where the action lists use 13.
        QCOMPARE(find<QLabel>("AffQuestion")->font().pointSizeF(), 16 * ratioX());
        QTest::keyClick(front(), Qt::Key_R);
        QCOMPARE(numQuestion(), QString(" 23 / 30"));
        // Two steps back need two answers to return to 25, as answering 23 leads to 24 again and
        // not to where the pupil had been.
        click(buttons("Commande1")[0]); // 23: 2 instead of 1
        click(buttons("Commande1")[0]); // 24: 2 instead of 0
        for (int q = 25; q <= 29; ++q)
            click(buttons("Commande2")[0]); // 4 actions
        QCOMPARE(numQuestion(), QString(" 30 / 30"));
        // The fifth button is worth 0. Answering question 30 closes the questionnaire by itself,
        // with no further button to press.
        click(buttons("Commande2")[4]); // aucune action

        QCOMPARE(front()->objectName(), QString("ORIBEL_ResEpp5"));
        checkAccessibleNames();
        // Manual 1+0+0+2+4, technical 2+0+1+0+4, care 0+2+2+2+4, social 1+2+1+1+4, sales 2+1+1+2+0, office
        // 2+0+0+2+4: manual and technical tie.
        const Passation& p = m_gui->station->passation;
        // Scores stand in the fixed order manual, technical, care, social, sales, office, two
        // digits each, not in ranking order.
        QCOMPARE(QString::fromStdString(p.ScoreEPP5), QString(" 07 07 10 09 06 08"));
        // The index is the button's position, not its points. "Oui vraiment" was chosen at 1, 4,
        // ... 22, which makes 8, plus 23 and 24 answered again: 10. The other two keep 7 each. The
        // sum is 24, so replaced answers are gone and the action lists are not counted here.
        QCOMPARE(p.ComptesReponses[0], 10);
        QCOMPARE(p.ComptesReponses[1], 7);
        QCOMPARE(p.ComptesReponses[2], 7);
        const std::vector<QString>& lines = find<ChartPicture>("Liste")->lines();
        // Ranked from highest to lowest, with a blank line before each entry. Manual and technical
        // both have 7 and keep their order from the score string.
        QCOMPARE(lines, (std::vector<QString>{"", " Soins corporels        10", "", " Social-aide            09", "",
                                              " Travail de bureau      08", "", " Manuel                 07", "",
                                              " Technique              07", "", " Vente                  06"}));
        const auto& bars = find<ChartPicture>("Graphique")->bars();
        QCOMPARE(bars.size(), size_t(6));
        QCOMPARE(bars[0].thickness, 10);
        // A bar is 400 units long per point before scaling, so the leading score of 10 gives 4000
        // times the horizontal ratio.
        QCOMPARE(bars[0].x2, 400 * 10 * ratioX());
        QCOMPARE(bars[5].color, QColor(0, 0, 255));
        QVERIFY(find<QLabel>("Texte2")->text().contains("ATTENTION: Vous ne trouverez"));
        QCOMPARE(find<LabelBox>("Suite")->text(), QString("SUITE"));

        QTest::keyClick(front(), Qt::Key_Space);
        QCOMPARE(front()->objectName(), QString("Oribel_ResEpp25"));
        checkAccessibleNames();
        QVERIFY(find<QLabel>("Description1")->text().startsWith("SOINS : "));
        QVERIFY(find<QLabel>("Description2")->text().startsWith("SOCIAL-AIDE : "));
        QVERIFY(find<QLabel>("Description3")->text().startsWith("TRAVAIL DE BUREAU: "));
        // Fourth place falls inside the tie at 7, and manual takes it because it is ranked before
        // technical.
        QVERIFY(find<QLabel>("Description4")->text().startsWith("MANUEL : "));
        QCOMPARE(find<QLabel>("Imprimeront")->text(), QString("Tous les résultats  s'imprimeront"));
        QVERIFY(find("Imprimeront")->isVisible());
        QTest::keyClick(front(), Qt::Key_Return); // only S or "Suite" end the module
        QCOMPARE(front()->objectName(), QString("Oribel_ResEpp25"));

        // The answers are queued beforehand because the dialogs open while the S key is being
        // handled.
        m_gui->dialogs.answerMessage(print ? DialogAnswer::Yes : DialogAnswer::No);
        m_gui->dialogs.answerMessage(DialogAnswer::Yes); // the answers page
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(!find("Module1")->isEnabled());
        // p is a reference to the station's own record, so it shows the state after the module has
        // closed.
        QVERIFY(p.ModuleTermine);
        QCOMPARE(p.NonImprime, !print);
        // The last title tells how far the dialogs went: refusing to print the results means the
        // answers page is never offered.
        QCOMPARE(m_gui->dialogs.asked().back().title,
                 print ? std::string("Impression des réponses") : std::string("Impression Rezuzov 6-5"));
        const QStringList pdfs = QDir(m_gui->path("Impressions")).entryList({"*.pdf"}, QDir::Files);
        QCOMPARE(pdfs.size(), print ? 2 : 0); // the results, then the answers
        QVERIFY(!m_gui->window->impression()->isVisible());
        for (const char* closed : {"oribel_epp5", "ORIBEL_ResEpp5", "Oribel_ResEpp25"})
            QVERIFY2(!m_gui->window->page(closed), closed);
    }

    // Abandons the module part-way through the action lists, then checks that it can be taken
    // again from the start with nothing kept.
    void stopInTheActionListsLeavesTheBoxOpen() {
        reachChoice(1024, 768, "Impression2");
        click("Module1");
        click("Suite");
        for (int q = 1; q <= 26; ++q)
            click(buttons(q <= 24 ? "Commande1" : "Commande2")[1]);
        // 24 statements and two action lists are answered, so the stop comes while the second set
        // of buttons is on display.
        QCOMPARE(numQuestion(), QString(" 27 / 30"));
        click("IcoStop");
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
        QVERIFY(find("Module1")->isEnabled());
        // Scores are stored only for a finished questionnaire; 26 answers leave the string empty.
        QCOMPARE(QString::fromStdString(m_gui->station->passation.ScoreEPP5), QString());

        click("Module1");
        QCOMPARE(front()->objectName(), QString("Oribel_PreEPP5"));
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(numQuestion(), QString(" 1 / 30"));
        // The earlier run stopped with the action buttons showing, so a new start must bring the
        // statement buttons back.
        QVERIFY(shown("Commande1") && hidden("Commande2"));
        // The same key does different things by screen: S started the questionnaire from the
        // introduction and now stops it.
        QTest::keyClick(front(), Qt::Key_S);
        QCOMPARE(front()->objectName(), QString("Oribel_choix"));
    }
};

// The class has Q_OBJECT in a .cpp file, so its generated .moc must be included after it for the
// test to link.
QTEST_MAIN(Epp5ScreensTest)
#include "Epp5ScreensTest.moc"

// The statistics window driven through its real widgets, offscreen: opened with Ctrl+S, norm building
// with its table, a satisfaction count with its chart, and the way back to the home screen.
#include "GuiStation.h"
#include "statistics/StatisticsWindow.h"
#include "station/Oribel_Page1.h"
#include "storage/StatisticsRecords.h"
#include "storage/TextFile.h"
#include "widgets/ChartPicture.h"
#include "widgets/Fonts.h"
#include "widgets/ScaledScreen.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace oribel;

// Works through one long session on a station whose results file holds eight known pupil records,
// so the expected counts and percentages can be worked out by hand. Each test gets a fresh station
// with the records written before its window opens. Clicks go to the current screen of the
// statistics window, which is looked up again every time because each step may replace it. The
// steps depend on each other: every screen opened is left again with "Fin" before the next branch
// starts.
class StatisticsScreensTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    // Null before the window is opened and again once it is destroyed; the test uses both states.
    StatisticsWindow* stats() const { return m_gui->window->findChild<StatisticsWindow*>(); }
    QWidget* screen() const { return stats() ? stats()->ecran() : nullptr; }
    void clickOn(const char* name) { click(screen()->findChild<QPushButton*>(name)); }

    // Outside a running event loop, processEvents() leaves deleteLater() requests pending, so
    // these are delivered explicitly first. Without that, a closed window could still be found
    // among the main window's children.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Writes 3 + 1 girls in "Seconde" and 4 boys in "3ème". The girls' answers differ, so their
    // satisfaction rates are 3/4 and 1/4 and not a plain 100 %.
    void writeRecords() {
        std::vector<std::string> lines;
        const struct {
            int count;
            const char* sexe;
            const char* situation;
            const char* appreciation;
        } groups[] = {{3, "F", "Seconde", "1"}, {1, "F", "Seconde", "3"}, {4, "G", "3\xC3\xA8me", "2"}};
        for (const auto& g : groups)
            for (int i = 0; i < g.count; ++i)
                for (std::string& line : lignesEnregistrementStatistique(
                         false, g.sexe, g.situation, g.appreciation, "05 06 07 08 09 10 11 12 13 14 15 16 ",
                         " 1 2 3 4 5 6 7 0", " 0 4 4"))
                    lines.push_back(std::move(line));
        test::writeFile(m_gui->path("Resultat.par"), encodeLinesCrLf(lines));
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        m_gui = std::make_unique<test::GuiStation>();
        writeRecords();
    }
    void cleanup() { m_gui.reset(); }

    void buildsNormsCountsAndGoesHome() {
        m_gui->open(1920, 1080);
        QTest::keyClick(m_gui->window->home(), Qt::Key_S, Qt::ControlModifier);
        settle();
        // Ends the test here when no window came, before the next lines dereference the pointer.
        QVERIFY(stats());
        QVERIFY(stats()->isWindow());
        QCOMPARE(screen()->objectName(), QString("Stats"));
        QCOMPARE(stats()->windowTitle(), QString("Calculs statistiques "));
        // Black at the top, purple at the bottom.
        const QImage picture = screen()->grab().toImage();
        QCOMPARE(QColor(picture.pixel(5, 0)), QColor(0, 0, 0));
        const QColor bottom(picture.pixel(5, picture.height() - 1));
        // Green must be exactly 0, but red and blue only have to pass a threshold, so the exact
        // end shade of the gradient is left free.
        QVERIFY2(bottom.red() > 120 && bottom.green() == 0 && bottom.blue() > 120, qPrintable(bottom.name()));

        clickOn("Fabrication");
        QCOMPARE(screen()->objectName(), QString("Stat4"));
        QVERIFY(QFile::exists(m_gui->path("Etalon.par")));
        QCOMPARE(m_gui->dialogs.asked().back().title, std::string("Statistique de Oribel"));
        auto* populations = screen()->findChild<QTableWidget*>("Populations");
        QCOMPARE(populations->rowCount(), 12);
        // Four pupils count as a small group, while the next population has none and reports that
        // it borrows the previous one's limits.
        QCOMPARE(populations->item(0, 1)->text(), QString("4"));
        QCOMPARE(populations->item(0, 2)->text(), QString("effectif faible"));
        QCOMPARE(populations->item(1, 2)->text(), QString("aucun élève : limites de la population précédente"));
        QCOMPARE(screen()->findChild<QTableWidget*>("Limites")->columnCount(), 6);
        clickOn("Fin");
        QCOMPARE(screen()->objectName(), QString("Stats"));

        clickOn("Satisfaction");
        QCOMPARE(screen()->objectName(), QString("Stat2"));
        clickOn("Fille");
        QCOMPARE(screen()->objectName(), QString("Stat3"));
        QCOMPARE(stats()->windowTitle(), QString("Comptage des taux de satisfaction"));
        clickOn("Niveau2");
        QCOMPARE(m_gui->dialogs.asked().back().title,
                 std::string("Taux de satisfaction : Filles  des élèves de seconde"));
        const std::vector<QString>& rows = screen()->findChild<ChartPicture*>("Comptes")->lines();
        // Checked before indexing, since rows[0] on an empty list would be undefined.
        QVERIFY(rows.size() >= 5);
        // Three of the four girls answered "1": 3 / 4 = 75.0 %. The four boys must not enter the
        // total, or it would be 3 / 8 = 37.5 %.
        QVERIFY2(rows[0].startsWith("Très satisfait") && rows[0].endsWith(" 3    75.0 %"), qPrintable(rows[0]));
        QCOMPARE(screen()->findChild<ChartPicture*>("Graphique")->bars().size(), size_t(5));

        clickOn("Fin");
        QCOMPARE(screen()->objectName(), QString("Stat2"));
        clickOn("Fin");
        QCOMPARE(screen()->objectName(), QString("Stats"));
        clickOn("Fin");
        // The window must really be destroyed, not just hidden, for the next check to hold.
        settle();
        QVERIFY(!stats());
        QCOMPARE(front()->objectName(), QString("Oribel_Page1"));
    }
};

QTEST_MAIN(StatisticsScreensTest)
#include "StatisticsScreensTest.moc"

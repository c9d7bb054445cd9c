// Every screen of the station at every screen size schools have, offscreen: no text is shown cut. And the
// look-over itself, on controls made to cut their text.
#include "ScreenSizes.h"
#include "CutTexts.h"
#include "ScreenTour.h"
#include "widgets/ChartPicture.h"
#include "widgets/Fonts.h"
#include "widgets/Pictures.h"
#include "widgets/ScaledScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace oribel;

namespace {

// Walks the station's screens at one size and gathers the texts that do not fit, then tests the
// detector itself. CutTextFinder receives each screen from the tour through shown(), paints it,
// and adds what cutTexts() finds to a list that noTextIsCut() expects to be empty. An empty list
// means little if the detector is blind, so findsEachKindOfCutText() builds controls with and
// without enough room and checks that the cut ones are reported.
class CutTextFinder : public test::ScreenTour {
public:
    using ScreenTour::ScreenTour;

    const QStringList& cuts() const { return m_cuts; }
    const QStringList& screens() const { return m_screens; }

private:
    void shown(const QString& name, QWidget* root) override {
        // Pictures and boxes note their texts as they paint.
        root->grab();
        m_screens << name;
        // The screen's name goes in front of each finding, since the failure message lists the
        // cuts of the whole tour together.
        for (const QString& cut : test::cutTexts(root))
            m_cuts << name + " : " + cut;
    }

    QStringList m_cuts;
    QStringList m_screens;
};

} // namespace

class ScreenSizesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    // One row per screen size, named like 1024x768, so a failure tells at which size the text was
    // cut.
    void noTextIsCut_data() {
        QTest::addColumn<QSize>("size");
        for (QSize size : test::schoolScreenSizes())
            QTest::newRow(qPrintable(QString("%1x%2").arg(size.width()).arg(size.height()))) << size;
    }

    void noTextIsCut() {
        QFETCH(QSize, size);
        CutTextFinder finder(size);
        // An exception must not escape into Qt Test, which would end the run. Caught here, it
        // fails this row with its own message and the other sizes still run.
        try {
            finder.walkEverywhere();
        } catch (const std::exception& error) {
            QFAIL(error.what());
        }
        // An empty list of cuts would also come from a tour that stopped early, so these two
        // screens must have been reached before the list is trusted.
        QVERIFY(finder.screens().contains("epp-comparaison"));
        QVERIFY(finder.screens().contains("stats-classement"));
        QVERIFY2(finder.cuts().isEmpty(), qPrintable("\n" + finder.cuts().join('\n')));
    }

    // Each kind of control the look-over knows, once with room for its text and once without.
    void findsEachKindOfCutText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("room");
        // Seven kinds, each with and without room, give 14 rows.
        for (const char* kind :
             {"libellé", "libellé à la ligne", "libellé au bord", "bouton", "case", "graphique", "tableau"}) {
            QTest::newRow(qPrintable(QString(kind) + ", place suffisante")) << QString(kind) << true;
            QTest::newRow(qPrintable(QString(kind) + ", place trop petite")) << QString(kind) << false;
        }
    }

    void findsEachKindOfCutText() {
        QFETCH(QString, kind);
        QFETCH(bool, room);
        const QString text = "Très Fort, Très faible, Moyen";
        QWidget screen;
        screen.setObjectName("Ecran");
        screen.resize(400, 300);
        QFont font = designFont("Arial", 12);
        const int width = QFontMetrics(font).horizontalAdvance(text);
        // Sizes follow the measured text, so the cases hold whatever font is installed. For a text
        // 210 pixels wide, wide is 250 and narrow is 140, which leaves a third of the text without
        // room.
        const int wide = width + 40;
        const int narrow = width * 2 / 3;
        if (kind == "libellé" || kind == "libellé à la ligne") {
            auto* label = new QLabel(text, &screen);
            label->setFont(font);
            label->setWordWrap(kind == "libellé à la ligne");
            // Wrapped, the narrow label needs two lines and has room for one.
            label->setGeometry(10, 10, room ? wide : narrow, QFontMetrics(font).height() + 2);
        } else if (kind == "libellé au bord") {
            // Its own place holds the text; the screen's edge does not.
            auto* label = new QLabel(text, &screen);
            label->setFont(font);
            // Without room the label keeps its full width but starts too far right. With narrow at
            // 140 it begins at x = 260 and runs to 510, past the 400 pixel edge of the screen.
            label->setGeometry(room ? 10 : screen.width() - narrow, 10, wide, 40);
        } else if (kind == "bouton") {
            auto* button = new QPushButton(text, &screen);
            button->setFont(font);
            // The height of 40 is ample for one line, so width alone decides between the two
            // cases.
            button->setGeometry(10, 10, room ? wide : narrow, 40);
        } else if (kind == "case") {
            auto* box = new LabelBox(text, Qt::darkCyan, Qt::white, &screen);
            box->setFont(font);
            // Wrapped on two lines in a box one line high.
            box->setGeometry(10, 10, room ? wide : narrow, QFontMetrics(font).height() + 4);
        } else if (kind == "graphique") {
            auto* chart = new ChartPicture(Qt::yellow, &screen);
            chart->setFont(font);
            // The first line is empty, so the one finding expected must come from the second.
            chart->setLines({"", text});
            chart->setGeometry(10, 10, room ? wide : narrow, 100);
        } else if (kind == "tableau") {
            auto* table = new QTableWidget(1, 1, &screen);
            table->setFont(font);
            table->setItem(0, 0, new QTableWidgetItem(text));
            table->setGeometry(10, 10, 380, 200);
            // The table keeps its size in both cases; the column's width is what cuts the cell.
            table->setColumnWidth(0, room ? wide : narrow);
        }
        screen.show();
        // Boxes and charts note their texts while painting, so the screen has to be painted before
        // cutTexts() looks at it.
        screen.grab();
        const QStringList cuts = test::cutTexts(&screen);
        if (room)
            QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
        else
            QVERIFY2(cuts.size() == 1 && cuts[0].contains("Très Fort"), qPrintable(cuts.join('\n')));
    }
};

QTEST_MAIN(ScreenSizesTest)
#include "ScreenSizesTest.moc"

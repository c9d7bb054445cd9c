// The result text of the EAR and the EAR5 on the demonstration files, offscreen: the scroll bar the pupil is
// asked to use grows with the screen, arrows included, and a wrapped line goes on under its own beginning.
#include "GuiStation.h"
#include "widgets/Fonts.h"

#include <QDir>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest>

#include <cmath>

using namespace oribel;

// Rates everything as very interesting on the demonstration files, so that the result is long
// enough to scroll, then measures the text area. reachResult brings the pupil to the result screen
// for a data row; the test then compares the bar and its arrows with the screen's width ratio and
// walks through the laid-out text block by block. Each row runs on its own station, at one of
// three screen sizes and for one of the two modules.
class ResultScrollingTest : public QObject, public test::ScreenDriver {
    Q_OBJECT

private:
    // From the home screen to the result text of the module of that box, every activity or trade rated
    // "très intéressante".
    void reachResult(QSize size, const char* situation, const char* box, const char* questions) {
        m_gui->open(size.width(), size.height());
        identify("ImageFille", situation);
        click("Impression2");
        click(box);
        click("Suite");
        // Rating stops as soon as another screen comes to the front. The limit of 100 keeps a
        // screen that does not move on from looping for ever; the caller's check of the screen
        // name then fails.
        for (int i = 0; i < 100 && front()->objectName() == questions; ++i)
            click("Reponse1");
    }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init() {
        m_gui = std::make_unique<test::GuiStation>();
        // The demonstration files are used because the result must be longer than its area, which
        // the test requires of the bar.
        for (const char* name : {"kiosque.txt", "Autodoc.txt", "Metiers.txt"})
            QFile::copy(QDir(ORIBEL_SOURCE_DATA).filePath(name), m_gui->path(name));
    }
    void cleanup() { m_gui.reset(); }

    void scrollBarAndWrappedLines_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("result");
        // Three sizes times two modules give six rows. The name of the questions screen is passed
        // along because it tells reachResult when to stop.
        for (QSize size : {QSize(1920, 1080), QSize(1280, 1024), QSize(800, 600)}) {
            const QString at = QString("%1x%2").arg(size.width()).arg(size.height());
            QTest::newRow(qPrintable("EAR " + at)) << size << "Situation5"
                                                   << "Module3"
                                                   << "Oribel_Ear"
                                                   << "Oribel_ResEAR";
            QTest::newRow(qPrintable("EAR5 " + at)) << size << "Situation1"
                                                    << "Module5"
                                                    << "oribel_Ear5"
                                                    << "Oribel_ResEar5";
        }
    }

    void scrollBarAndWrappedLines() {
        QFETCH(QSize, size);
        QFETCH(QString, situation);
        QFETCH(QString, box);
        QFETCH(QString, questions);
        QFETCH(QString, result);
        reachResult(size, qPrintable(situation), qPrintable(box), qPrintable(questions));
        QCOMPARE(front()->objectName(), result);
        auto* text = find<QTextEdit>("Resultats");
        QScrollBar* bar = text->verticalScrollBar();
        QVERIFY2(bar->isVisible(), "the text is longer than its area");

        // 16 pixels at the design size, times the width ratio: 48 on 1920 x 1080.
        const int thickness = static_cast<int>(std::lround(16 * m_gui->station->ratios.x));
        // By the ratio of the example above, a width of 1280 gives 32 pixels and 800 gives 20.
        QCOMPARE(bar->width(), thickness);
        // The option is filled by hand because QScrollBar's own initStyleOption is protected. The
        // style computes the place of the arrows from this option, so it needs the bar's real
        // range, steps and position.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.subControls = QStyle::SC_All;
        for (QStyle::SubControl arrow : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
            const QRect place = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar);
            QVERIFY2(place.height() >= thickness - 1 && place.width() >= thickness - 1,
                     qPrintable(QString("flèche %1x%2").arg(place.width()).arg(place.height())));
        }

        // Every line that wraps goes on where its text starts, past its leading blanks.
        int wrapped = 0;
        // A block is one paragraph and may hold several laid-out lines; a block with fewer than
        // two did not wrap and has nothing to check. For " >>- Vendeur" there is one leading
        // blank, so the reference is the x of the second character, and the following lines must
        // begin within one pixel of it.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            if (!layout || layout->lineCount() < 2)
                continue;
            const QString line = block.text();
            qsizetype blanks = 0;
            while (blanks < line.size() && line[blanks] == ' ')
                ++blanks;
            const double start = layout->lineAt(0).cursorToX(static_cast<int>(blanks));
            for (int k = 1; k < layout->lineCount(); ++k)
                QVERIFY2(std::abs(layout->lineAt(k).x() - start) <= 1,
                         qPrintable(QString("« %1 » : ligne %2 à %3 px, le texte commence à %4 px")
                                        .arg(line.trimmed())
                                        .arg(k + 1)
                                        .arg(layout->lineAt(k).x())
                                        .arg(start)));
            ++wrapped;
        }
        // Without this count the loop would pass on a text in which nothing wraps. It is required
        // where the EAR5 text is known to wrap, on the 1280 and 800 wide screens.
        if (size.width() <= 1280 && box == "Module5")
            QVERIFY2(wrapped > 0, "some trade's lines wrap on this screen");
    }
};

QTEST_MAIN(ResultScrollingTest)
#include "ResultScrollingTest.moc"

// The PDF virtual printer: a report printed through the printer frame lands as PDF files under
// Impressions/, with its text readable by pdftotext; and the progress window's placement.
#include "PdfText.h"
#include "reports/Impression.h"
#include "reports/PrinterReport.h"
#include "reports/QtPrinterService.h"
#include "widgets/Fonts.h"
#include "widgets/ScaledScreen.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace oribel;
using test::pdfText;

// Runs QtPrinterService and the Impression window under Qt Test, writing into temporary folders.
// The first test goes through printReport, whose callback prints two documents to a ReportSink,
// and reads the files back as text. The second calls beginDocument, printText and endDocument
// directly under a fixed clock to pin down the file names. The third shows the window alone and
// compares its geometry with values worked out from the screen and the ratios. The tests share
// nothing but the font substitutions installed before them.
class PdfPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void reportIsWrittenAsPdfFilesUnderImpressions() {
        QTemporaryDir results;
        QVERIFY(results.isValid());
        const QString impressions = results.filePath("Impressions/");
        QtPrinterService printer;
        printer.selectPrinter("PDF", impressions.toStdString());
        QVERIFY(printer.available());

        Impression window(Ratios{1, 1});
        bool shownWhilePrinting = false;
        const PrinterReportSettings settings{PrinterFont{"Arial", 9}, 60, "EPP", "Dupont Jean"};
        // The window's visibility has to be sampled inside the callback: by the time printReport
        // returns, the window is expected to be hidden again.
        printReport(printer, window, settings, [&](ReportSink& s) {
            shownWhilePrinting = window.isVisible();
            s.print({"    Questionnaire de DUPONT JEAN   passé le 15/12/26"});
            s.print({"    " + s.rule(PrinterRuleLong)});
            s.print({"    Commerce", Tab{30}, "14 ", std::string(28, '*')});
            // Enough lines for a second page.
            for (int i = 1; i <= 90; ++i)
                s.print({"    Ligne", Number{i}});
            // Closes the first PDF in the middle of the report, so the line printed next belongs
            // to a second document; hence the two files expected below.
            s.endDocument();
            s.applyFont();
            s.print({"  Oribel - Epp (page 3)   Réponses de Dupont Jean"});
        });
        QVERIFY(shownWhilePrinting);
        QVERIFY(!window.isVisible());

        const QStringList files = QDir(impressions).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        for (const QString& file : files)
            QVERIFY2(file.endsWith("_EPP_Dupont Jean.pdf"), qPrintable(file));

        // Both documents may begin within the same second: tell them apart by their text.
        QString first = pdfText(QDir(impressions).filePath(files[0]));
        QString second = pdfText(QDir(impressions).filePath(files[1]));
        if (first.contains("page 3"))
            std::swap(first, second);
        QVERIFY2(first.contains(QRegularExpression("Questionnaire de DUPONT JEAN\\s+passé le 15/12/26")),
                 qPrintable(first));
        // The rule of 120 em dashes is cut at the right edge of the page.
        const int dashes = first.count(QChar(0x2014));
        QVERIFY2(dashes > 40 && dashes < 120, qPrintable(QString::number(dashes)));
        QVERIFY(first.contains(QRegularExpression("Commerce\\s+14 \\*{28}")));
        QVERIFY(first.contains("Ligne 90"));
        // pdftotext ends every page with a form feed, so the count of '\f' is the count of pages.
        QCOMPARE(first.count('\f'), 2); // two pages
        // After the swap this fails only if both documents hold the text.
        QVERIFY(!first.contains("page 3"));
        QVERIFY2(second.contains(QRegularExpression("Oribel - Epp \\(page 3\\)\\s+Réponses de Dupont Jean")),
                 qPrintable(second));
        QCOMPARE(second.count('\f'), 1);
    }

    void pdfFilesAreNamedAfterTheStationClock() {
        QTemporaryDir results;
        QVERIFY(results.isValid());
        const QString impressions = results.filePath("Impressions/");
        // The clock stands still, so both documents fall in the same second and must differ by
        // their number, 01 then 02. The single-digit month, day, hour, minute and second also
        // check the zero padding.
        FixedClock clock(Date{2031, 6, 2}, TimeOfDay{9, 5, 7});
        QtPrinterService printer(clock);
        printer.selectPrinter("PDF", impressions.toStdString());
        for (int document = 0; document < 2; ++document) {
            printer.beginDocument("EPP", "Léa");
            printer.printText(0, 0, "Ligne");
            printer.endDocument();
        }
        const QStringList files = QDir(impressions).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        // Numbered within their second: the names sort in the order of printing.
        QCOMPARE(files, (QStringList{"2031-06-02_09-05-07-01_EPP_Léa.pdf", "2031-06-02_09-05-07-02_EPP_Léa.pdf"}));
    }

    void progressWindowIsCentredAtTheScaledWidth() {
        Impression window(Ratios{1.5f, 1.25f});
        window.show();
        QCOMPARE(window.windowTitle(), QString("Impression en cours. Patience... "));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // 7050 is in twips: at 15 twips per pixel, 7050 * 1.5 / 15 gives 705 pixels. The two
        // ratios differ, so using the vertical one here would fail.
        const int width = qRound(7050 * 1.5 / ScaledScreen::twipsPerPixel(&window));
        QCOMPARE(window.width(), width);
        QCOMPARE(window.x(), screen.x() + (screen.width() - width) / 2);
        const int outer = std::max(window.height(), window.frameGeometry().height());
        // Dividing by 2.3 rather than 2 sets the window slightly below the middle: on a screen 800
        // high, a window of 230 starts at 400 - 100 = 300, not 285.
        QCOMPARE(window.y(), screen.y() + qRound(screen.height() / 2.0 - outer / 2.3));
        window.hide();
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(PdfPrinterTest)
#include "PdfPrinterTest.moc"

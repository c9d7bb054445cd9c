// The station's start-up never waits for the print server: the printer is looked up in the background,
// the home screen comes up while the server has not answered, the printer counts as there and is measured
// as the A4 PDF page until it does, and a missing printer is told at the next return to the home screen.
// The print server is a look-up that answers only when the test says so.
#include "Modules.h"
#include "reports/QtPrinterService.h"
#include "station/Clock.h"
#include "station/MainWindow.h"
#include "station/Oribel_Page1.h"
#include "station/Station.h"
#include "support/LocalStation.h"
#include "support/ScriptedDialogs.h"
#include "widgets/Fonts.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace oribel;
using namespace std::chrono_literals;

namespace {

const QString NoPrinterMessage = "Vous n'avez pas d'imprimante active sur ce poste\r\n";

// A print server that answers "no printer" only once told to. A look-up left unanswered gives up on its
// own after a minute, so that a station waiting for it is caught (gaveUp) rather than frozen.
class HeldLookUp {
public:
    QtPrinterService::PrinterLookUp function() const {
        return [state = m_state](const QString& selection) -> std::unique_ptr<QPrinter> {
            std::unique_lock lock(state->mutex);
            state->asked.append(selection);
            state->changed.notify_all();
            if (!state->changed.wait_for(lock, 60s, [&] { return state->answered; }))
                state->gaveUp = true;
            ++state->returned;
            return nullptr;
        };
    }
    void answer() {
        const std::lock_guard lock(m_state->mutex);
        m_state->answered = true;
        m_state->changed.notify_all();
    }
    // The selections asked for, once one has been (a minute at most).
    QStringList asked() const {
        std::unique_lock lock(m_state->mutex);
        m_state->changed.wait_for(lock, 60s, [&] { return !m_state->asked.isEmpty(); });
        return m_state->asked;
    }
    int returned() const {
        const std::lock_guard lock(m_state->mutex);
        return m_state->returned;
    }
    bool gaveUp() const {
        const std::lock_guard lock(m_state->mutex);
        return m_state->gaveUp;
    }

private:
    // Shared with look-ups that may outlive the test's wait.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        QStringList asked;
        bool answered = false;
        bool gaveUp = false;
        int returned = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// A station launched again (Oribel.Ini there) with `imprimante` in Site.ini, on its window.
struct StationOnScreen {
    StationOnScreen(const std::string& imprimante, QtPrinterService::PrinterLookUp lookUp,
                    std::chrono::milliseconds deadline)
        : clock(Date{2026, 12, 15}), printer(clock, std::move(lookUp), deadline) {
        test::writeLocalIni(dir.path().toStdString());
        test::writeBytes(dir.filePath("Site.ini").toStdString(), "NomSite=CIO\nImprimante=" + imprimante + "\n");
        station = std::make_unique<Station>(dir.path().toStdString(), clock, dialogs, printer, modulesStation());
        window = std::make_unique<MainWindow>(*station, ecransModules());
        window->resize(1920, 1080);
        window->show();
    }
    // Loads the home screen: what the station does at launch and after each pupil.
    bool home() {
        window->loadHome();
        QCoreApplication::processEvents();
        return window->home() && window->current() == window->home() && window->home()->isVisible();
    }
    QStringList messages() const {
        QStringList texts;
        for (const test::AskedDialog& asked : dialogs.asked())
            texts.append(QString::fromStdString(asked.text));
        return texts;
    }

    QTemporaryDir dir;
    FixedClock clock;
    test::ScriptedDialogs dialogs;
    QtPrinterService printer;
    std::unique_ptr<Station> station;
    std::unique_ptr<MainWindow> window;
};

} // namespace

class PrinterLookUpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void homeScreenComesUpWhileThePrintServerIsAsked_data() {
        QTest::addColumn<QString>("imprimante");
        QTest::newRow("system default printer") << "";
        QTest::newRow("named system printer") << "Imprimante du couloir";
    }
    void homeScreenComesUpWhileThePrintServerIsAsked() {
        QFETCH(QString, imprimante);
        HeldLookUp server;
        // Only the server's answer ends the look-up here.
        StationOnScreen launched(imprimante.toStdString(), server.function(), 1h);
        QVERIFY(launched.home());
        QCOMPARE(server.asked(), QStringList{imprimante});
        QVERIFY2(server.returned() == 0, "the start-up waited for the print server");
        QVERIFY(launched.printer.lookingUp());
        // Nothing told yet, and lines are laid out as on the PDF printer.
        QVERIFY(launched.printer.available());
        QCOMPARE(launched.messages(), QStringList{});
        StationOnScreen pdf("PDF", server.function(), 1h);
        QVERIFY(pdf.home());
        QCOMPARE(launched.station->LargeurImpression, pdf.station->LargeurImpression);

        // A document needs the answer: it is taken, and nothing is printed without a printer.
        server.answer();
        launched.printer.beginDocument("EPP", "DUPONT");
        QVERIFY(!launched.printer.lookingUp());
        QVERIFY(!launched.printer.available());
        launched.printer.endDocument();
        QVERIFY(!server.gaveUp());

        // The next pupil's home screen tells it, once.
        QVERIFY(launched.home());
        QCOMPARE(launched.messages(), QStringList{NoPrinterMessage});
        QVERIFY(launched.station->passation.ImpressionDifferee);
        QVERIFY(launched.home());
        QCOMPARE(launched.messages(), QStringList{NoPrinterMessage});
    }

    // A server that never answers counts as no printer once the look-up's deadline has passed; later
    // checks do not pile look-ups up behind the one still hanging.
    void aLookUpThatNeverAnswersCountsAsNoPrinterAfterItsDeadline() {
        HeldLookUp server;
        StationOnScreen launched("", server.function(), 20ms);
        QVERIFY(launched.home());
        QCOMPARE(server.asked(), QStringList{""});
        launched.printer.awaitLookUp();
        QVERIFY(!launched.printer.lookingUp());
        QVERIFY(!launched.printer.available());
        QVERIFY(launched.home());
        QVERIFY(launched.home());
        QCOMPARE(server.returned(), 0);
        QCOMPARE(server.asked(), QStringList{""});
        QCOMPARE(launched.messages(), QStringList{NoPrinterMessage});
        server.answer();
    }
};

QTEST_MAIN(PrinterLookUpTest)
#include "PrinterLookUpTest.moc"

// Start-up of the station: Demarrer, then building and showing the home screen, offscreen.
#include "Modules.h"
#include "reports/QtPrinterService.h"
#include "station/Clock.h"
#include "station/MainWindow.h"
#include "station/Station.h"
#include "support/LocalStation.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fstream>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace oribel;

static void StartupAndHomeScreen(benchmark::State& state) {
    QTemporaryDir dir;
    {
        std::ofstream site(dir.filePath("Site.ini").toStdString());
        site << "NomSite=CIO de démonstration\nAdresseSite=1 place de la Gare\nImprimante=PDF\n";
    }
    FixedClock clock(Date{2026, 12, 15});
    test::ScriptedDialogs dialogs;
    QtPrinterService printer;
    Station station(dir.path().toStdString(), clock, dialogs, printer, modulesStation());
    MainWindow window(station, ecransModules());
    window.resize(1920, 1080);
    window.show();
    window.loadHome(); // first start writes Oribel.Ini; the loop measures ordinary returns to the home screen
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.loadHome();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.home());
    }
}
BENCHMARK(StartupAndHomeScreen)->Unit(benchmark::kMillisecond);

static void FirstStartOfTheProgram(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        FixedClock clock(Date{2026, 12, 15});
        test::ScriptedDialogs dialogs;
        QtPrinterService printer;
        Station station(dir.path().toStdString(), clock, dialogs, printer, modulesStation());
        state.ResumeTiming();
        MainWindow window(station, ecransModules());
        window.resize(1920, 1080);
        window.show();
        window.loadHome();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.home());
    }
}
BENCHMARK(FirstStartOfTheProgram)->Unit(benchmark::kMillisecond);

namespace {

// A print server on 127.0.0.1 that never answers: its socket listens and accepts nothing, so that a client's
// connection is made and its questions wait for ever. Without `listening`, connections are refused at once,
// as where no print server runs.
class SilentPrintServer {
public:
    explicit SilentPrintServer(bool listening) {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket >= 0 && ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            (!listening || ::listen(m_socket, 64) == 0) &&
            ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_address = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }
    ~SilentPrintServer() {
        if (m_socket >= 0)
            ::close(m_socket);
    }
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    const std::string& address() const { return m_address; }

private:
    int m_socket = -1;
    std::string m_address;
};

} // namespace

// A station launched again (its Oribel.Ini there), Site.ini naming the system's default printer: the time
// until the home screen is shown, where no print server runs (0) and where it takes connections and never
// answers (1).
static void HomeScreenWithThePrintServer(benchmark::State& state) {
    const SilentPrintServer server(state.range(0) == 1);
    if (server.address().empty()) {
        state.SkipWithError("no socket on 127.0.0.1");
        return;
    }
    qputenv("CUPS_SERVER", QByteArray::fromStdString(server.address()));
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        test::writeLocalIni(dir.path().toStdString());
        {
            std::ofstream site(dir.filePath("Site.ini").toStdString());
            site << "NomSite=CIO de démonstration\nImprimante=\n";
        }
        FixedClock clock(Date{2026, 12, 15});
        test::ScriptedDialogs dialogs;
        QtPrinterService printer;
        Station station(dir.path().toStdString(), clock, dialogs, printer, modulesStation());
        state.ResumeTiming();
        MainWindow window(station, ecransModules());
        window.resize(1920, 1080);
        window.show();
        window.loadHome();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.home());
    }
    qunsetenv("CUPS_SERVER");
}
BENCHMARK(HomeScreenWithThePrintServer)->ArgName("hung")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

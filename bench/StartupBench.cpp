// Start-up of the station: Demarrer, then building and showing the home screen, offscreen.
#include "Modules.h"
#include "reports/QtPrinterService.h"
#include "station/Clock.h"
#include "station/MainWindow.h"
#include "station/Station.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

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

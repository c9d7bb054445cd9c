// The EPP report of one save: written as a text file, and printed to the PDF printer.
#include "Modules.h"
#include "personality/EppSession.h"
#include "personality/EppReport.h"
#include "reports/QtPrinterService.h"
#include "station/Clock.h"
#include "station/Station.h"
#include "storage/FileOps.h"
#include "support/EppAnswers.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

using namespace oribel;

namespace {

// A station in a temporary directory with the demonstration norms and a pupil who took the EPP.
struct BenchStation {
    QTemporaryDir dir;
    FixedClock clock{Date{2026, 12, 15}};
    test::ScriptedDialogs dialogs;
    QtPrinterService printer;
    std::unique_ptr<Station> station;
    EppResults results;

    BenchStation() {
        std::ofstream(dir.filePath("Site.ini").toStdString()) << "NomSite=CIO de démonstration\nImprimante=PDF\n";
        QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/OribelFrance.etl", dir.filePath("ORIBEL.ETL"));
        station = std::make_unique<Station>(dir.path().toStdString(), clock, dialogs, printer, modulesStation());
        station->Demarrer(ScreenSize{});
        Passation& p = station->passation;
        p.Sexe = Sexe::Fille;
        p.Situation = "Seconde";
        p.NomPrenom = "Martin Léa";
        test::takeEpp(p, [](int i) { return i % 5; });
        results = resultatsEPP(*station);
    }
};

} // namespace

static void EppTextReport(benchmark::State& state) {
    BenchStation bench;
    const std::string file = bench.dir.filePath("Martin Léa.txt").toStdString();
    for (auto _ : state) {
        removeFile(file);
        benchmark::DoNotOptimize(EditionTexteEPP(*bench.station, bench.results));
    }
}
BENCHMARK(EppTextReport)->Unit(benchmark::kMillisecond);

static void EppReportToPdf(benchmark::State& state) {
    BenchStation bench;
    test::RecordingProgress progress;
    bench.station->ImprimerReponses = true;
    for (auto _ : state)
        ImprimeEPP(*bench.station, progress, bench.results);
    state.counters["documents"] = static_cast<double>(QDir(bench.dir.filePath("Impressions")).count() - 2);
}
BENCHMARK(EppReportToPdf)->Unit(benchmark::kMillisecond);

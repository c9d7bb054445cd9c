// The EPP and EPP5 reports of one pupil: written as a text file, and printed to the PDF printer.
#include "Modules.h"
#include "personality/Epp5Report.h"
#include "personality/Epp5Scoring.h"
#include "personality/EppReport.h"
#include "personality/EppSession.h"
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

// A junior pupil who took the EPP5, answers kept.
static void juniorPupil(Station& station) {
    Passation& p = station.passation;
    p.Sexe = Sexe::Garcon;
    p.Situation = "Segpa";
    p.SerieJunior = true;
    p.NomPrenom = "Martin Léo";
    for (int q = 1; q <= 30; ++q)
        p.ReponsesEPP[static_cast<std::size_t>(q)] = q <= 24 ? q % 3 : q % 5;
    Epp5Scoring::scorePassation(p);
}

static void Epp5TextReport(benchmark::State& state) {
    BenchStation bench;
    juniorPupil(*bench.station);
    const std::string file = bench.dir.filePath("Martin Léo.txt").toStdString();
    for (auto _ : state) {
        removeFile(file);
        benchmark::DoNotOptimize(EditionTexteEPP5(*bench.station));
    }
}
BENCHMARK(Epp5TextReport)->Unit(benchmark::kMillisecond);

static void Epp5ReportToPdf(benchmark::State& state) {
    BenchStation bench;
    juniorPupil(*bench.station);
    test::RecordingProgress progress;
    bench.station->ImprimerReponses = true; // the results, then the answers page
    for (auto _ : state)
        ImprimeEPP5(*bench.station, progress);
    state.counters["documents"] = static_cast<double>(QDir(bench.dir.filePath("Impressions")).count() - 2);
}
BENCHMARK(Epp5ReportToPdf)->Unit(benchmark::kMillisecond);

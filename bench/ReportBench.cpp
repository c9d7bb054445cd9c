// The reports of one pupil for each module, written as a text file and printed to the PDF printer, and the
// loading of a full activity file.
#include "Modules.h"
#include "activities/Ear5Report.h"
#include "activities/EarReport.h"
#include "activities/ItemFile.h"
#include "personality/Epp5Report.h"
#include "personality/Epp5Scoring.h"
#include "personality/EppReport.h"
#include "personality/EppSession.h"
#include "reports/QtPrinterService.h"
#include "station/Clock.h"
#include "station/Station.h"
#include "storage/FileOps.h"
#include "support/EppAnswers.h"
#include "support/ItemFiles.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedDialogs.h"
#include "values/ElaReport.h"
#include "values/EvpReport.h"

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
    // Declared first so that it is destroyed last: the directory is removed only once the station
    // and the printer are gone.
    QTemporaryDir dir;
    FixedClock clock{Date{2026, 12, 15}};
    test::ScriptedDialogs dialogs;
    QtPrinterService printer;
    // A pointer because the station can only be built in the constructor's body, after Site.ini
    // and the norms are in the directory.
    std::unique_ptr<Station> station;
    // Worked out once at construction, so the EPP benchmarks time the writing of the report and
    // not the scoring behind it.
    EppResults results;

    BenchStation() {
        // The stream is a temporary, destroyed at the end of the statement: Site.ini is flushed
        // and closed before the station is built on this directory.
        std::ofstream(dir.filePath("Site.ini").toStdString()) << "NomSite=CIO de démonstration\nImprimante=PDF\n";
        QFile::copy(QString(ORIBEL_SOURCE_DATA) + "/OribelFrance.etl", dir.filePath("ORIBEL.ETL"));
        station = std::make_unique<Station>(dir.path().toStdString(), clock, dialogs, printer, modulesStation());
        station->Demarrer(ScreenSize{});
        Passation& p = station->passation;
        p.Sexe = Sexe::Fille;
        p.Situation = "Seconde";
        p.NomPrenom = "Martin Léa";
        // Answers cycle through 0 to 4 by index (7 gives 2), so every run reports on the same
        // pupil.
        test::takeEpp(p, [](int i) { return i % 5; });
        // Has to follow takeEpp, since the results come from the answers now held in the station's
        // passation.
        results = resultatsEPP(*station);
    }
};

} // namespace

static void EppTextReport(benchmark::State& state) {
    BenchStation bench;
    // The name is the pupil's NomPrenom plus .txt; the two have to change together, or the loop
    // would remove a file that is not the report.
    const std::string file = bench.dir.filePath("Martin Léa.txt").toStdString();
    for (auto _ : state) {
        // Each pass starts without the report of the pass before. The removal is inside the timed
        // loop and counts in the measure.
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
    // QDir::count includes "." and "..", hence the 2 taken off: 12 entries are 10 documents. Each
    // run of the function has a fresh directory, so the figure covers that run alone.
    state.counters["documents"] = static_cast<double>(QDir(bench.dir.filePath("Impressions")).count() - 2);
}
BENCHMARK(EppReportToPdf)->Unit(benchmark::kMillisecond);

// A junior pupil who took the EPP5, answers kept.
static void juniorPupil(Station& station) {
    // Overwrites in place the pupil that BenchStation set up. The results field of BenchStation
    // still holds the EPP of the first pupil, so junior benchmarks must not use it.
    Passation& p = station.passation;
    p.Sexe = Sexe::Garcon;
    p.Situation = "Segpa";
    p.SerieJunior = true;
    p.NomPrenom = "Martin Léo";
    // Questions count from 1 and index 0 is left alone. Up to question 24 the answers run 0 to 2,
    // from 25 on 0 to 4: question 23 gets 2, question 29 gets 4.
    for (int q = 1; q <= 30; ++q)
        p.ReponsesEPP[static_cast<std::size_t>(q)] = q <= 24 ? q % 3 : q % 5;
    // Comes last, once all thirty answers are in place.
    Epp5Scoring::scorePassation(p);
}

static void Epp5TextReport(benchmark::State& state) {
    BenchStation bench;
    juniorPupil(*bench.station);
    // juniorPupil has renamed the pupil, so the report to remove is under Léo and no longer Léa.
    const std::string file = bench.dir.filePath("Martin Léo.txt").toStdString();
    for (auto _ : state) {
        removeFile(file);
        benchmark::DoNotOptimize(RapportEPP5.editionTexte(*bench.station));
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

// Sixty activities of an activity file with shelves and advice, or the trades of the trades file, each
// rated by the pupil.
static std::vector<test::ItemRecord> items(int count) {
    std::vector<test::ItemRecord> records;
    // Numbered from 1 in both the title and the shelf, so no two records are alike: the seventh
    // has "Activité numéro 7" and shelf "7 Métiers...".
    for (int i = 1; i <= count; ++i)
        records.push_back({"Activité numéro " + std::to_string(i) + " : concevoir, réparer et entretenir des appareils",
                           std::to_string(i) + " Métiers de la mécanique et de l'électronique",
                           "Consultez les brochures de ce casier et les fiches des métiers qui vous plaisent le plus"});
    return records;
}

// One blank and one digit for each item, the digits cycling from 0 to 4: ratings(6) gives " 0 1 2
// 3 4 0".
static std::string ratings(int count) {
    std::string line;
    for (int i = 0; i < count; ++i)
        line += " " + std::to_string(i % 5);
    return line;
}

static void earPupil(BenchStation& bench) {
    // The count here and in the ratings below must stay equal, so that each of the 60 activities
    // has its rating.
    test::writeActivityFile(bench.dir.filePath("kiosque.txt").toStdString(), items(60));
    bench.station->passation.ReponsesEAR = ratings(60);
}

static void EarTextReport(benchmark::State& state) {
    BenchStation bench;
    earPupil(bench);
    const std::string file = bench.dir.filePath("Martin Léa.txt").toStdString();
    for (auto _ : state) {
        removeFile(file);
        benchmark::DoNotOptimize(RapportEAR.editionTexte(*bench.station));
    }
}
BENCHMARK(EarTextReport)->Unit(benchmark::kMillisecond);

static void EarReportToPdf(benchmark::State& state) {
    BenchStation bench;
    earPupil(bench);
    test::RecordingProgress progress;
    for (auto _ : state)
        RapportEAR.imprimer(*bench.station, progress);
}
BENCHMARK(EarReportToPdf)->Unit(benchmark::kMillisecond);

static void ear5Pupil(BenchStation& bench) {
    test::writeTradesFile(bench.dir.filePath("Metiers.txt").toStdString(), items(58));
    // Makes the pupil a junior before the EAR5 ratings are added; the 58 ratings match the 58
    // trades written above.
    juniorPupil(*bench.station);
    bench.station->passation.ReponsesEAR5 = ratings(58);
}

static void Ear5TextReport(benchmark::State& state) {
    BenchStation bench;
    ear5Pupil(bench);
    const std::string file = bench.dir.filePath("Martin Léo.txt").toStdString();
    for (auto _ : state) {
        removeFile(file);
        benchmark::DoNotOptimize(RapportEAR5.editionTexte(*bench.station));
    }
}
BENCHMARK(Ear5TextReport)->Unit(benchmark::kMillisecond);

static void Ear5ReportToPdf(benchmark::State& state) {
    BenchStation bench;
    ear5Pupil(bench);
    test::RecordingProgress progress;
    for (auto _ : state)
        RapportEAR5.imprimer(*bench.station, progress);
}
BENCHMARK(Ear5ReportToPdf)->Unit(benchmark::kMillisecond);

// An activity file of 100 activities, the most a file may declare.
static void LoadActivityFile(benchmark::State& state) {
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("kiosque.txt").toStdString();
    // Written once, outside the loop, which then times the loading alone. No station is needed
    // here.
    test::writeActivityFile(path, items(100));
    for (auto _ : state)
        benchmark::DoNotOptimize(chargerActivites(path));
}
BENCHMARK(LoadActivityFile)->Unit(benchmark::kMicrosecond);

// The girl of BenchStation took the EVP: her report ranks the values of her population (FILSPT).
static void EvpTextReport(benchmark::State& state) {
    BenchStation bench;
    // Eight scores, each a blank and a digit, the leading blank included. The values hold ties:
    // three 4s and three 3s.
    bench.station->passation.ScoreEVP = " 4 5 4 4 3 3 3 2";
    const std::string file = bench.dir.filePath("Martin Léa.txt").toStdString();
    for (auto _ : state) {
        removeFile(file);
        benchmark::DoNotOptimize(RapportEVP.editionTexte(*bench.station));
    }
}
BENCHMARK(EvpTextReport)->Unit(benchmark::kMillisecond);

static void EvpReportToPdf(benchmark::State& state) {
    BenchStation bench;
    bench.station->passation.ScoreEVP = " 4 5 4 4 3 3 3 2";
    test::RecordingProgress progress;
    for (auto _ : state)
        ImprimeEVP(*bench.station, progress);
    state.counters["documents"] = static_cast<double>(QDir(bench.dir.filePath("Impressions")).count() - 2);
}
BENCHMARK(EvpReportToPdf)->Unit(benchmark::kMillisecond);

static void ElaTextReport(benchmark::State& state) {
    BenchStation bench;
    juniorPupil(*bench.station);
    // Same layout as the EVP line, eight times a blank and a digit, here spread from 0 to 8; both
    // lines add up to 28.
    bench.station->passation.ScoreELA = " 8 0 4 4 6 1 0 5";
    const std::string file = bench.dir.filePath("Martin Léo.txt").toStdString();
    for (auto _ : state) {
        removeFile(file);
        benchmark::DoNotOptimize(RapportELA.editionTexte(*bench.station));
    }
}
BENCHMARK(ElaTextReport)->Unit(benchmark::kMillisecond);

static void ElaReportToPdf(benchmark::State& state) {
    BenchStation bench;
    juniorPupil(*bench.station);
    // The same scores as in the text benchmark, so the two timings compare one report in its two
    // forms.
    bench.station->passation.ScoreELA = " 8 0 4 4 6 1 0 5";
    test::RecordingProgress progress;
    for (auto _ : state)
        ImprimeELA(*bench.station, progress);
    state.counters["documents"] = static_cast<double>(QDir(bench.dir.filePath("Impressions")).count() - 2);
}
BENCHMARK(ElaReportToPdf)->Unit(benchmark::kMillisecond);

// Reading the statistics records: the norm counts over Resultat.par and the CSV export of both series,
// on generated files of 100,000 main and 10,000 junior records.
#include "RecordsGenerator.h"
#include "statistics/NormBuilder.h"
#include "statistics/RecordsCsv.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <unistd.h>

using namespace oribel;

namespace {

constexpr std::uint64_t MainRecords = 100'000;
constexpr std::uint64_t JuniorRecords = 10'000;

// The generated files in a directory of their own, removed at exit.
class Files {
public:
    Files() {
        std::random_device random;
        m_dir = std::filesystem::temp_directory_path() /
                ("oribel-bench-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(m_dir);
        std::ofstream principale(par(), std::ios::binary);
        bench::writeRecords(principale, MainRecords, 2026);
        std::ofstream junior(pa5(), std::ios::binary);
        bench::writeRecords(junior, JuniorRecords, 2027, true);
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    std::filesystem::path par() const { return m_dir / "Resultat.par"; }
    std::filesystem::path pa5() const { return m_dir / "Resultat.pa5"; }
    std::filesystem::path csv() const { return m_dir / "records.csv"; }

private:
    std::filesystem::path m_dir;
};

const Files& files() {
    static const Files generated;
    return generated;
}

void CountNorms(benchmark::State& state) {
    const std::filesystem::path par = files().par();
    for (auto _ : state) {
        const ComptesEtalonnage comptes = compterEtalonnage({par});
        if (comptes.lecture != LectureStatus::Lue)
            state.SkipWithError("Resultat.par not read");
        benchmark::DoNotOptimize(comptes.totalEnregistrements);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * std::filesystem::file_size(par)));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * MainRecords));
}
// Wall time: the file is counted in runs on threads, whose processor time the main thread does not see.
BENCHMARK(CountNorms)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportRecordsCsv(benchmark::State& state) {
    const Files& f = files();
    for (auto _ : state) {
        const ExportCsv exported = exporterCsv(f.csv(), {f.par()}, {f.pa5()});
        if (!exported.ecrit || exported.enregistrementsPrincipale != MainRecords)
            state.SkipWithError("CSV not written");
    }
    const auto bytes = std::filesystem::file_size(f.par()) + std::filesystem::file_size(f.pa5());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * (MainRecords + JuniorRecords)));
}
BENCHMARK(ExportRecordsCsv)->Unit(benchmark::kMillisecond);

} // namespace

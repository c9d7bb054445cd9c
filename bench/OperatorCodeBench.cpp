// Checking a typed code against the hashed form that oribel-admin writes: what an operator key waits.
#include "station/OperatorCode.h"

#include <benchmark/benchmark.h>

using namespace oribel;

static void CheckHashedOperatorCode(benchmark::State& state) {
    const std::string stored = hacherCodeOperateur("Tilleuls 2026", "0123456789abcdef");
    for (auto _ : state)
        benchmark::DoNotOptimize(codeOperateurCorrect(stored, "Tilleuls 2025"));
}
BENCHMARK(CheckHashedOperatorCode)->Unit(benchmark::kMillisecond);

// The read-aloud's delay: from the EPP5 question screen coming to the front to the first samples of speech of
// its statement handed to the sound output, with the real French voice. Warm: the voice already spoke on an earlier
// screen; cold: the first screen read in the station's run, which loads the engine.
#include "ModuleReadings.h"
#include "Modules.h"
#include "personality/Epp5Session.h"
#include "speech/EspeakVoice.h"
#include "speech/ReadAloud.h"
#include "station/Clock.h"
#include "station/Station.h"
#include "support/FakePrinter.h"
#include "support/LocalStation.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace oribel;
using Steady = std::chrono::steady_clock;

namespace {

// Notes when the first samples of speech arrive, past the silence a text starts with; plays nothing.
struct FirstSamples : AudioOutput {
    bool ouvrir(int, std::string&) override { return true; }
    void ecrire(const short* samples, std::size_t count) override {
        const bool speech = std::any_of(samples, samples + count, [](short s) { return s > 500 || s < -500; });
        std::lock_guard lock(mutex);
        if (speech && !arrived) {
            arrived = Steady::now();
            cv.notify_all();
        }
    }
    void couper() override {}

    void reset() {
        std::lock_guard lock(mutex);
        arrived.reset();
    }
    Steady::time_point wait() {
        std::unique_lock lock(mutex);
        cv.wait(lock, [this] { return arrived.has_value(); });
        return *arrived;
    }

    std::mutex mutex;
    std::condition_variable cv;
    std::optional<Steady::time_point> arrived;
};

struct JuniorStation {
    JuniorStation() : clock(Date{2026, 3, 9}) {
        test::writeLocalIni(dir.path(), {});
        test::writeBytes(dir.path() / "Site.ini", "NomSite=CIO\nLectureVoix=junior\n");
        station = std::make_unique<Station>(dir.path(), clock, dialogs, printer, modulesStation());
        station->Demarrer({28800, 16200});
        station->passation.SerieJunior = true;
        session = std::make_unique<Epp5Session>(*station, navigator, progress);
    }

    test::TempDir dir;
    FixedClock clock;
    test::ScriptedDialogs dialogs;
    test::FakePrinter printer;
    std::unique_ptr<Station> station;
    test::RecordingNavigator navigator;
    test::RecordingProgress progress;
    std::unique_ptr<Epp5Session> session;
};

// Looked up without initialising the engine, which the cold measure must include.
bool engineMissing(benchmark::State& state) {
    if (dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL))
        return false;
    state.SkipWithError("moteur de voix libespeak-ng.so.1 absent");
    return true;
}

// The first screen read in the run: the voice's thread starts and initialises the engine (once per process, so
// this is measured once, before the warm case).
void FirstSamplesOfTheRun(benchmark::State& state) {
    if (engineMissing(state))
        return;
    JuniorStation junior;
    for (auto _ : state) {
        auto* output = new FirstSamples;
        ReadAloud readAloud(*junior.station, lecturesModules(),
                            [&] { return std::make_unique<EspeakVoice>(std::unique_ptr<AudioOutput>(output)); });
        const Steady::time_point opened = Steady::now();
        readAloud.ecranDevant(Ecran::QuestionsEPP5, junior.session.get());
        state.SetIterationTime(std::chrono::duration<double>(output->wait() - opened).count());
        readAloud.ecranDevant(Ecran::Choix, nullptr);
    }
}
BENCHMARK(FirstSamplesOfTheRun)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void FirstSamplesAfterScreenOpened(benchmark::State& state) {
    if (engineMissing(state))
        return;
    JuniorStation junior;
    auto* output = new FirstSamples;
    EspeakVoice* voice = nullptr;
    ReadAloud readAloud(*junior.station, lecturesModules(), [&] {
        auto created = std::make_unique<EspeakVoice>(std::unique_ptr<AudioOutput>(output));
        voice = created.get();
        return created;
    });
    // The engine is loaded by the first screen read.
    readAloud.ecranDevant(Ecran::PreEPP5, junior.session.get());
    output->wait();
    for (auto _ : state) {
        readAloud.ecranDevant(Ecran::Choix, nullptr); // silence between two screens
        voice->attendreSilence();
        output->reset();
        const Steady::time_point opened = Steady::now();
        readAloud.ecranDevant(Ecran::QuestionsEPP5, junior.session.get());
        state.SetIterationTime(std::chrono::duration<double>(output->wait() - opened).count());
    }
}
BENCHMARK(FirstSamplesAfterScreenOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

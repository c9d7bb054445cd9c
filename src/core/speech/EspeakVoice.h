// The station's voice: espeak-ng's French voice on the sound card, spoken by a thread of its own so that
// the screens never wait for it. The engine and the sound library are loaded with the first text; when
// either is missing the voice stays silent for the rest of the run, after one line on the error stream.
#pragma once

#include "speech/AudioOutput.h"
#include "speech/Voice.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace oribel {

class EspeakEngine;

class EspeakVoice : public Voice {
public:
    // `output`: the sound card when none is given. `errors`: where the one line goes.
    explicit EspeakVoice(std::unique_ptr<AudioOutput> output = nullptr, std::ostream* errors = nullptr);
    ~EspeakVoice() override;

    void say(const std::string& text) override;
    void stop() override;
    // Waits until every text queued has been said or dropped (tests, the benchmark).
    void attendreSilence();

private:
    enum class State { NotLoaded, Speaking, Silent };
    void run();
    void speak(EspeakEngine& engine, State& state, std::uint64_t generation, const std::string& text);

    std::unique_ptr<AudioOutput> m_output;
    std::ostream* m_errors;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    bool m_busy = false; // a text taken from the queue is being said
    std::deque<std::pair<std::uint64_t, std::string>> m_queue;
    std::uint64_t m_generation = 0; // raised by every stop: a text of an older generation is not said
    bool m_cut = false;             // a stop whose buffered samples are still to be dropped
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace oribel

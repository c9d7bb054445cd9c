/*
 * Queues texts from its callers and speaks them in order on a worker thread. say() tags each text
 * with the current generation; stop() and the destructor raise it, which ends a synthesis already
 * under way at its next chunk. The mutex guards the queue, the flags and the generation, and is
 * released while a text is synthesised and its samples are written.
 */
#include "speech/EspeakVoice.h"

#include "speech/EspeakEngine.h"

#include <iostream>

namespace oribel {

// m_thread is declared last, so the mutex, queue and flags exist before run() uses them.
EspeakVoice::EspeakVoice(std::unique_ptr<AudioOutput> output, std::ostream* errors)
    : m_output(output ? std::move(output) : std::make_unique<AlsaOutput>()), m_errors(errors ? errors : &std::cerr),
      m_thread([this] { run(); }) {}

EspeakVoice::~EspeakVoice() {
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        ++m_generation;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void EspeakVoice::say(const std::string& text) {
    {
        std::lock_guard lock(m_mutex);
        m_queue.emplace_back(m_generation, text);
    }
    m_wake.notify_all();
}

void EspeakVoice::stop() {
    {
        std::lock_guard lock(m_mutex);
        ++m_generation;
        m_queue.clear();
        m_cut = true;
    }
    m_wake.notify_all();
    m_idle.notify_all();
}

void EspeakVoice::attendreSilence() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void EspeakVoice::run() {
    EspeakEngine engine;
    State state = State::NotLoaded;
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return m_quit || m_cut || !m_queue.empty(); });
        if (m_quit)
            break;
        const bool cut = m_cut;
        m_cut = false;
        // The cut is carried out here because only this thread touches the output. A text queued
        // since the stop waits for the next round.
        if (cut && state == State::Speaking) {
            lock.unlock();
            m_output->couper();
            continue;
        }
        if (m_queue.empty())
            continue;
        auto [generation, text] = std::move(m_queue.front());
        m_queue.pop_front();
        // Set under the same lock as the pop, so attendreSilence() cannot mistake a text just
        // taken for silence.
        m_busy = true;
        lock.unlock();
        speak(engine, state, generation, text);
        lock.lock();
        m_busy = false;
        if (m_queue.empty())
            m_idle.notify_all();
    }
}

void EspeakVoice::speak(EspeakEngine& engine, State& state, std::uint64_t generation, const std::string& text) {

    if (state == State::NotLoaded) {
        std::string raison;
        const bool ready = engine.charger(raison) && m_output->ouvrir(engine.frequence(), raison);
        // Silent is final: later texts are still taken from the queue, but dropped.
        state = ready ? State::Speaking : State::Silent;
        if (!ready)
            *m_errors << "ORIBEL : lecture à voix haute impossible, " << raison << " ; la station continue sans voix."
                      << std::endl;
    }
    if (state != State::Speaking)
        return;
    engine.synthetiser(text, [this, generation](const short* samples, std::size_t count) {
        {
            std::lock_guard guard(m_mutex);
            // A text taken at generation 4 ends here once stop() has made it 5.
            if (generation != m_generation || m_quit)
                return false;
        }
        m_output->ecrire(samples, count);
        return true;
    });
}

} // namespace oribel

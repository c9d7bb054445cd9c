/*
 * Runs listerSauvegardes on a detached thread for the cache it fills; the list it returns is
 * dropped. start() launches the thread, wait() sleeps until the running flag falls, and the
 * destructor raises the stop flag before waiting up to a second. Owner and thread each hold the
 * State through a shared_ptr, so either may end first.
 */
#include "station/SaveListWarmup.h"

#include "station/SaveFile.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace oribel {

// Shared with the listing's thread, which may outlive the warm-up.
struct SaveListWarmup::State {
    std::atomic<bool> stop{false};
    mutable std::mutex mutex;
    mutable std::condition_variable ended;
    bool started = false;
    bool running = false;
};

SaveListWarmup::SaveListWarmup() : m_state(std::make_shared<State>()) {}

SaveListWarmup::~SaveListWarmup() {
    m_state->stop = true;
    wait(std::chrono::seconds(1));
}

bool SaveListWarmup::start(std::filesystem::path dossierResultats, std::filesystem::path dossierStation) {
    const std::shared_ptr<State> state = m_state;
    // Held until running is true: a listing that ends at once waits here before clearing it, so
    // the flag cannot stay stuck.
    const std::lock_guard lock(state->mutex);
    if (state->started)
        return false;
    try {
        std::thread([state, results = std::move(dossierResultats), station = std::move(dossierStation)] {
            try {
                listerSauvegardes(results, station, &state->stop);
            } catch (...) {
                // Nothing learnt: the window lists as it would have without the warm-up.
            }
            const std::lock_guard done(state->mutex);
            state->running = false;
            state->ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        return false;
    }
    state->started = true;
    state->running = true;
    return true;
}

bool SaveListWarmup::wait(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_state->mutex);
    // With no listing started, running is false and this returns true at once.
    return m_state->ended.wait_for(lock, timeout, [&] { return !m_state->running; });
}

} // namespace oribel

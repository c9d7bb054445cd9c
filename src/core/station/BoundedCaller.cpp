/*
 * Runs one call at a time on a detached thread and waits for it through a mutex, a flag and a
 * condition variable. These live in a shared state that the thread co-owns, so the caller can be
 * destroyed while a call is still running.
 */
#include "station/BoundedCaller.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace oribel {

// Shared with the thread of the running call, which may outlive the caller.
struct BoundedCaller::State {
    mutable std::mutex mutex;
    std::condition_variable returned;
    bool running = false;
    std::chrono::steady_clock::time_point started;
};

BoundedCaller::BoundedCaller(std::chrono::milliseconds deadline)
    : m_deadline(deadline), m_state(std::make_shared<State>()) {}

bool BoundedCaller::run(std::function<void()> call) {
    // A refused start skips the wait, so the earlier call's deadline is not waited out again.
    return start(std::move(call)) && wait();
}

bool BoundedCaller::start(std::function<void()> call) {
    const std::shared_ptr<State> state = m_state;
    const std::lock_guard lock(state->mutex);
    if (state->running)
        return false;
    state->running = true;
    state->started = std::chrono::steady_clock::now();
    try {
        std::thread([state, call = std::move(call)]() mutable {
            try {
                // An exception leaving a thread's function would end the whole program, so it
                // stops here.
                call();
            } catch (...) {
            }
            // What the call owns goes before it counts as returned, so that no later call meets it.
            call = nullptr;
            const std::lock_guard done(state->mutex);
            state->running = false;
            state->returned.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread exists to lower the flag; left up, it would make later calls refused for good.
        state->running = false;
        return false;
    }
    return true;
}

bool BoundedCaller::wait() {
    std::unique_lock lock(m_state->mutex);
    // With a 2000 ms deadline, a wait begun 1500 ms after the start lasts at most 500 ms.
    return m_state->returned.wait_until(lock, m_state->started + m_deadline, [&] { return !m_state->running; });
}

BoundedCaller::Progress BoundedCaller::progress() const {
    const std::lock_guard lock(m_state->mutex);
    if (!m_state->running)
        return Progress::Returned;
    return std::chrono::steady_clock::now() < m_state->started + m_deadline ? Progress::Running : Progress::Overdue;
}

bool BoundedCaller::waiting() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->running;
}

} // namespace oribel

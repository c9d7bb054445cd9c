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
};

BoundedCaller::BoundedCaller(std::chrono::milliseconds deadline)
    : m_deadline(deadline), m_state(std::make_shared<State>()) {}

bool BoundedCaller::run(std::function<void()> call) {
    const std::shared_ptr<State> state = m_state;
    std::unique_lock lock(state->mutex);
    if (state->running)
        return false;
    state->running = true;
    try {
        std::thread([state, call = std::move(call)]() mutable {
            try {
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
        state->running = false;
        return false;
    }
    return state->returned.wait_for(lock, m_deadline, [&] { return !state->running; });
}

bool BoundedCaller::waiting() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->running;
}

} // namespace oribel

// Calls to a service that may accept a question and never answer it, such as a print server: each call
// runs on a thread of its own and is waited for at most a deadline. A call still running then is left
// to finish on its own; until it does, the service has not answered its last question, and later calls
// give up at once instead of piling up more threads behind it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace oribel {

class BoundedCaller {
public:
    explicit BoundedCaller(std::chrono::milliseconds deadline);

    // Runs `call` and tells whether it returned before the deadline; false without running it when an
    // earlier call is still running. A call that gave up may go on after this returns: it must own what
    // it touches (captured by value or by shared pointer), and what it owns is released on its thread.
    // An exception leaving `call` counts as a return.
    bool run(std::function<void()> call);

    // Starts `call` on its thread and returns at once; false without running it when an earlier call is
    // still running. What run asks of the call holds here too.
    bool start(std::function<void()> call);
    // Waits for the call started last until it returns or its deadline, counted from its start, has
    // passed; true when it has returned (or when none was started).
    bool wait();

    enum class Progress {
        Returned, // or none was started
        Running,  // within its deadline
        Overdue,  // still running past its deadline
    };
    // Where the call started last stands, without waiting.
    Progress progress() const;

    // An earlier call has still not returned.
    bool waiting() const;

private:
    struct State;
    std::chrono::milliseconds m_deadline;
    std::shared_ptr<State> m_state;
};

} // namespace oribel

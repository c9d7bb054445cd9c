// Work on a network share done in a child process. A share that stops answering can hold the thread that
// asks it in a wait that not even SIGKILL ends, and a process keeps its window and its files until its last
// thread ends: the station's own process never waits on such work longer than a deadline, and can always
// be ended.
#pragma once

#include <chrono>
#include <functional>
#include <sys/types.h>

namespace oribel {

class ChildCaller {
public:
    enum class Outcome {
        Done,   // the job returned 0
        Failed, // it returned something else, ended by a signal, or could not be started
        Late,   // still running at the deadline: it goes on alone
        Busy,   // not started: an earlier job of this caller is still running
    };

    ChildCaller() = default;
    ChildCaller(const ChildCaller&) = delete;
    ChildCaller& operator=(const ChildCaller&) = delete;
    ~ChildCaller();

    // Runs `job` in a child process forked for it, its result being the child's exit status, and waits at
    // most `wait` for it. Only the calling thread goes on in the child: `job` must not take a lock that
    // another thread of this process may have held (the C library's allocator is safe), and it ends with
    // _exit, its objects left as they are.
    Outcome run(const std::function<int()>& job, std::chrono::milliseconds wait);

    // A job that came late has still not ended.
    bool busy();
    // The exit status of the last job that ended; -1 when a signal ended it or its status was lost.
    int status() const { return m_status; }

private:
    Outcome await(std::chrono::milliseconds wait);

    pid_t m_pid = -1;
    int m_status = -1;
    int m_endFd = -1; // read end of a pipe that only the child holds open: hung up when it ends
};

} // namespace oribel

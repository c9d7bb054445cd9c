/*
 * Forks a child for a job and watches it through a pipe whose write end stays with the child, so
 * its end shows as a hang-up that poll can await with a deadline, which waitpid cannot. run forks
 * and hands over to await, which waits and collects. After Late the pid and read end are kept, and
 * a later busy, run or destructor polls them again without waiting.
 */
#include "storage/ChildCall.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oribel {

ChildCaller::~ChildCaller() {
    busy(); // collects a child that has ended; one still running is left to end alone
    if (m_endFd >= 0)
        ::close(m_endFd);
}

ChildCaller::Outcome ChildCaller::run(const std::function<int()>& job, std::chrono::milliseconds wait) {
    if (busy())
        return Outcome::Busy;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return Outcome::Failed;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return Outcome::Failed;
    }
    if (pid == 0) {
        ::close(ends[0]);
        // Stays 1 when the job throws, so an exception counts as Failed.
        int status = 1;
        try {
            status = job();
        } catch (...) {
        }
        ::_exit(status & 0xff);
    }
    ::close(ends[1]);
    m_pid = pid;
    m_endFd = ends[0];
    return await(wait);
}

ChildCaller::Outcome ChildCaller::await(std::chrono::milliseconds wait) {
    pollfd end{m_endFd, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Worked out afresh after a signal: 500 ms interrupted at 200 polls for 300 more. Below
        // zero it becomes 0, as poll takes a negative timeout for no limit.
        const int ready = ::poll(&end, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready > 0)
            break;
        if (ready == 0)
            return Outcome::Late;
        if (errno != EINTR)
            return Outcome::Late;
    }
    // The child has closed its files: it is ending, and is collected at once.
    int status = 0;
    pid_t collected;
    do {
        collected = ::waitpid(m_pid, &status, 0);
    } while (collected < 0 && errno == EINTR);
    ::close(m_endFd);
    m_endFd = -1;
    m_pid = -1;
    // ECHILD: collected elsewhere (SIGCHLD ignored), its status lost.
    m_status = collected > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return collected > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Outcome::Done : Outcome::Failed;
}

bool ChildCaller::busy() {
    if (m_pid < 0)
        return false;
    return await(std::chrono::milliseconds(0)) == Outcome::Late;
}

} // namespace oribel

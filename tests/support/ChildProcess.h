// Running a piece of a test in a child process: for file systems that fail on purpose (a file size
// limit stands for a full disk) and for processes killed mid-write.
#pragma once

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oribel::test {

// Runs body in a child process and gives its exit code (-1 if it did not exit normally).
inline int runInChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// In a child process: lets files grow to at most maxBytes, writes then fail with EFBIG.
inline void limitFileSize(rlim_t maxBytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{maxBytes, maxBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// runInChild with files limited to maxBytes, as on a disk that fills up.
inline int runInChildWithFileLimit(rlim_t maxBytes, const std::function<int()>& body) {
    return runInChild([&] {
        limitFileSize(maxBytes);
        return body();
    });
}

} // namespace oribel::test

// Running a piece of a test in a child process: for file systems that fail on purpose (a file size
// limit stands for a full disk), for processes killed mid-write, and for checks that may block or read
// without end, bounded in time and memory so that a faulty reader fails its test instead of hanging
// the suite or exhausting the machine.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oribel::test {

// In a child process: lets files grow to at most maxBytes, writes then fail with EFBIG.
inline void limitFileSize(rlim_t maxBytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{maxBytes, maxBytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// In a child process: lets it map at most maxBytes, allocations then fail. Under AddressSanitizer, whose
// shadow memory is mapped far beyond any such bound, only the time limit bounds the child.
inline void limitMemory(rlim_t maxBytes) {
#if defined(__SANITIZE_ADDRESS__)
    static_cast<void>(maxBytes);
#else
    const rlimit limit{maxBytes, maxBytes};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
}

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

// runInChild with files limited to maxBytes, as on a disk that fills up.
inline int runInChildWithFileLimit(rlim_t maxBytes, const std::function<int()>& body) {
    return runInChild([&] {
        limitFileSize(maxBytes);
        return body();
    });
}

// The child of a death test: killed by SIGALRM after `seconds`, at most 1 GB mapped; exits 0 when
// check returns true.
[[noreturn]] inline void runBounded(const std::function<bool()>& check, unsigned seconds) {
    ::alarm(seconds);
    limitMemory(rlim_t{1} << 30);
    std::_Exit(check() ? 0 : 1);
}

// Fails unless `check` returns true in such a bounded child and the child's stderr matches
// `stderrPattern` (a regular expression).
inline void expectInBoundedChild(const std::function<bool()>& check, const std::string& stderrPattern = "",
                                 unsigned seconds = 5) {
    EXPECT_EXIT(runBounded(check, seconds), ::testing::ExitedWithCode(0), stderrPattern);
}

} // namespace oribel::test

// Runs a check that may block or read without end in a child process with a time limit and a memory
// limit: a faulty reader then fails its test instead of hanging the suite or exhausting the machine.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace oribel::test {

[[noreturn]] inline void runBounded(const std::function<bool()>& check, unsigned seconds) {
    ::alarm(seconds);
    const rlim_t bytes = rlim_t{1} << 30;
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_AS, &limit);
    std::_Exit(check() ? 0 : 1);
}

// Fails unless `check` returns true in a child that is killed after `seconds` and cannot map more than
// 1 GB, and the child's stderr matches `stderrPattern` (a regular expression).
inline void expectInBoundedChild(const std::function<bool()>& check, const std::string& stderrPattern = "",
                                 unsigned seconds = 5) {
    EXPECT_EXIT(runBounded(check, seconds), ::testing::ExitedWithCode(0), stderrPattern);
}

} // namespace oribel::test

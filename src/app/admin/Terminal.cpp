#include "Terminal.h"

#include <csignal>
#include <iostream>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace oribel::admin {

namespace {

// The settings to put back when a signal ends the program while echo is off: the shell would otherwise
// be left without echo.
struct termios savedSettings {};

extern "C" void restoreAndRaise(int signal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

constexpr int EndingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};

class StandardInputTerminal : public Terminal {
public:
    std::optional<std::string> readHidden(std::string_view prompt) override {
        struct termios settings {};
        const bool echoOff = ::tcgetattr(STDIN_FILENO, &settings) == 0;
        struct sigaction previous[std::size(EndingSignals)]{};
        if (echoOff) {
            savedSettings = settings;
            struct sigaction action {};
            action.sa_handler = restoreAndRaise;
            sigemptyset(&action.sa_mask);
            for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
                ::sigaction(EndingSignals[i], &action, &previous[i]);
                // A signal the program was started to ignore stays ignored.
                if (previous[i].sa_handler == SIG_IGN)
                    ::sigaction(EndingSignals[i], &previous[i], nullptr);
            }
            // Echo goes off before the prompt shows: nothing typed after it can be echoed. The Enter key
            // is still echoed, so the next prompt starts on its own line.
            struct termios hidden = settings;
            hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            hidden.c_lflag |= ECHONL;
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
        }
        std::cerr << prompt << std::flush;
        std::string line;
        const bool read = static_cast<bool>(std::getline(std::cin, line));
        if (echoOff) {
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &settings);
            for (std::size_t i = 0; i < std::size(EndingSignals); ++i)
                ::sigaction(EndingSignals[i], &previous[i], nullptr);
        }
        if (!read) {
            std::cerr << "\n";
            return std::nullopt;
        }
        if (line.ends_with('\r'))
            line.pop_back();
        return line;
    }
};

} // namespace

std::unique_ptr<Terminal> standardInputTerminal() {
    if (::isatty(STDIN_FILENO) != 1)
        return nullptr;
    return std::make_unique<StandardInputTerminal>();
}

} // namespace oribel::admin

// The operator's terminal, when the tool's standard input is one: a secret is typed there without
// being shown, as for a password.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace oribel::admin {

class Terminal {
public:
    virtual ~Terminal() = default;
    // Shows the prompt and reads one line typed without echo, without its line end; nullopt at the end
    // of the input.
    virtual std::optional<std::string> readHidden(std::string_view prompt) = 0;
};

// The terminal of the standard input, prompting on the standard error; nullptr when the standard input
// is not a terminal (a pipe, a file).
std::unique_ptr<Terminal> standardInputTerminal();

} // namespace oribel::admin

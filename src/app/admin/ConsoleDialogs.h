// The station's dialogs on a terminal: messages go to the error stream, questions are answered no.
#pragma once

#include "station/Dialogs.h"

#include <iosfwd>

namespace oribel::admin {

class ConsoleDialogs : public Dialogs {
public:
    explicit ConsoleDialogs(std::ostream& err) : m_err(err) {}

    // Writes the text, its CR LF turned into LF; Yes/No questions get No, the others Ok.
    DialogAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                         MessageButtons buttons) override;
    // Nothing is typed: the box counts as cancelled.
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    // Likewise.
    std::optional<std::string> secret(const std::string& prompt, const std::string& title) override;

private:
    std::ostream& m_err;
};

} // namespace oribel::admin

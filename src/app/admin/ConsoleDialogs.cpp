/*
 * Answers the station's dialogs without waiting for anyone, so no question blocks a command:
 * messages are written through tell and get a fixed answer, and both input boxes return at once
 * with nothing typed.
 */
#include "ConsoleDialogs.h"

#include "Command.h"

namespace oribel::admin {

DialogAnswer ConsoleDialogs::message(const std::string& text, const std::string&, MessageIcon, MessageButtons buttons) {
    // CR LF becomes LF; a lone CR stays.
    std::string shown;
    shown.reserve(text.size());
    // The size test comes before the look at the next character, so a CR at the very end is kept
    // without reading past the text.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n')
            shown += text[i];
    tell(m_err, shown);
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ||
                   buttons == MessageButtons::YesNoDefaultNo
               ? DialogAnswer::No
               : DialogAnswer::Ok;
}

std::optional<std::string> ConsoleDialogs::input(const std::string&, const std::string&, const std::string&) {
    return std::nullopt;
}

std::optional<std::string> ConsoleDialogs::secret(const std::string&, const std::string&) {
    return std::nullopt;
}

} // namespace oribel::admin

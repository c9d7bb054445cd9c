/*
 * Each dialog call first appends its question to one shared record, then takes the oldest answer
 * from the queue of its own kind, so answers must be queued before the question is asked.
 */
#include "support/ScriptedDialogs.h"

namespace oribel::test {

DialogAnswer ScriptedDialogs::message(const std::string& text, const std::string& title, MessageIcon icon,
                                      MessageButtons buttons) {
    m_asked.push_back({false, text, title, icon, buttons, {}});
    if (!m_messageAnswers.empty()) {
        // Copied before the pop, which destroys the front element.
        DialogAnswer answer = m_messageAnswers.front();
        m_messageAnswers.pop_front();
        return answer;
    }
    if (buttons == MessageButtons::YesNoDefaultNo)
        return DialogAnswer::No;
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? DialogAnswer::Yes
                                                                                      : DialogAnswer::Ok;
}

std::optional<std::string> ScriptedDialogs::input(const std::string& prompt, const std::string& title,
                                                  const std::string& defaultText) {
    m_asked.push_back({true, prompt, title, MessageIcon::None, MessageButtons::OkCancel, defaultText});
    if (!m_inputAnswers.empty()) {
        // A queued nullopt comes back as it is, so a script can cancel one input and still answer
        // the next.
        auto answer = m_inputAnswers.front();
        m_inputAnswers.pop_front();
        return answer;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptedDialogs::secret(const std::string& prompt, const std::string& title) {
    // isInput is true here as well, so only the last field tells a masked input from a plain one.
    m_asked.push_back({true, prompt, title, MessageIcon::None, MessageButtons::OkCancel, {}, true});
    if (m_secretAnswers.empty())
        return std::nullopt;
    auto answer = m_secretAnswers.front();
    m_secretAnswers.pop_front();
    return answer;
}

} // namespace oribel::test

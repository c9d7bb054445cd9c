/*
 * Wraps another set of boxes and forwards the questions to it, announcing the text and buttons
 * before the call and ending the reading after it. Without a read-aloud the boxes work the same,
 * in silence.
 */
#include "speech/SpokenDialogs.h"

#include "speech/ReadAloud.h"

namespace oribel {

void SpokenDialogs::opened(std::string_view text, MessageButtons buttons) {
    if (!m_readAloud)
        return;
    std::vector<std::string> texts{std::string(text)};
    for (const std::string_view button : boutons(buttons))
        texts.emplace_back(button);
    m_readAloud->boiteOuverte(texts);
}

void SpokenDialogs::closed() {
    if (m_readAloud)
        m_readAloud->boiteFermee();
}

DialogAnswer SpokenDialogs::message(const std::string& text, const std::string& title, MessageIcon icon,
                                    MessageButtons buttons) {
    opened(text, buttons);
    // The answer is held so that the reading ends before the caller acts on it.
    const DialogAnswer answer = m_boxes.message(text, title, icon, buttons);
    closed();
    return answer;
}

std::optional<std::string> SpokenDialogs::input(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
    // The button set serves the reading alone: input() takes none, but its box can be cancelled.
    opened(prompt, MessageButtons::OkCancel);
    std::optional<std::string> answer = m_boxes.input(prompt, title, defaultText);
    closed();
    return answer;
}

std::optional<std::string> SpokenDialogs::secret(const std::string& prompt, const std::string& title) {
    return m_boxes.secret(prompt, title);
}

} // namespace oribel

// Dialogs answered from a script, recording every question asked.
#pragma once

#include "station/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace oribel::test {

struct AskedDialog {
    bool isInput = false;
    std::string text; // message text or input prompt
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    std::string defaultText;
    bool isSecret = false; // a masked input
};

class ScriptedDialogs : public Dialogs {
public:
    // Answers given in order; when none is left a message gets Ok (or Yes, or No when that is its default
    // button) and an input is cancelled.
    void answerMessage(DialogAnswer answer) { m_messageAnswers.push_back(answer); }
    void answerInput(std::optional<std::string> answer) { m_inputAnswers.push_back(std::move(answer)); }
    // Masked inputs have answers of their own; none left: cancelled.
    void answerSecret(std::optional<std::string> answer) { m_secretAnswers.push_back(std::move(answer)); }

    DialogAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                         MessageButtons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> secret(const std::string& prompt, const std::string& title) override;

    const std::vector<AskedDialog>& asked() const { return m_asked; }
    void clear() { m_asked.clear(); }

private:
    std::deque<DialogAnswer> m_messageAnswers;
    std::deque<std::optional<std::string>> m_inputAnswers;
    std::deque<std::optional<std::string>> m_secretAnswers;
    std::vector<AskedDialog> m_asked;
};

} // namespace oribel::test

// The station's message and input boxes, read aloud as its screens are: the text or the question, then the
// buttons, and silence once the box is closed. What is typed in a hidden box, and its question, are never read.
#pragma once

#include "station/Dialogs.h"

namespace oribel {

class ReadAloud;

class SpokenDialogs : public Dialogs {
public:
    explicit SpokenDialogs(Dialogs& boxes) : m_boxes(boxes) {}
    // The read-aloud of the station's window, once there is one.
    void setReadAloud(ReadAloud* readAloud) { m_readAloud = readAloud; }

    DialogAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                         MessageButtons buttons) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    std::optional<std::string> secret(const std::string& prompt, const std::string& title) override;

private:
    void opened(std::string_view text, MessageButtons buttons);
    void closed();

    Dialogs& m_boxes;
    ReadAloud* m_readAloud = nullptr;
};

} // namespace oribel

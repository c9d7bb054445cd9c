// The end screen Oribel_Termine: the satisfaction answer, the save name, and the writing of the
// visit's records before the station goes back to its home screen.
#pragma once

#include "station/Navigator.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

class Station;

class EndController {
public:
    static constexpr int AnswerCount = 5;

    EndController(Station& station, Navigator& navigator);

    // The screen's title and question, above the answers.
    static std::string_view titre() { return "Merci de répondre sincèrement"; }
    static std::string_view question() { return "Vous avez trouvé ce questionnaire :"; }
    static const std::array<std::string, AnswerCount>& answers();
    std::optional<int> selectedAnswer() const { return m_selected; }
    bool suiteVisible() const { return m_selected.has_value(); }

    void clickAnswer(int index);
    void clickSuite();

    // The save prompt for the current print mode (sets the print flags it implies).
    std::string savePrompt();

private:
    std::string askSaveName(const std::string& prompt);
    // Asks until the name is free, or empty and confirmed as no save.
    std::string chooseSaveName(const std::string& prompt);
    void warnNameTaken();

    Station& m_station;
    Navigator& m_navigator;
    std::optional<int> m_selected;
};

} // namespace oribel

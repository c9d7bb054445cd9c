// What the home screen Oribel_Page1 does with a key, a click or a pointer movement.
// The view shows the texts and visibilities held here and forwards its events.
#pragma once

#include "station/Navigator.h"

#include <string>

namespace oribel {

class Station;
class Dialogs;

enum class HomeKey { F1, F10, C, F, I, S, Other };

struct HomeMessageLines {
    std::string titre4;
    bool titre4Reduced = false; // white with a border instead of black
    double titre4FontSize = 0;  // points, already scaled
    std::string titre5;
    std::string commentcourt;
    double commentcourtFontSize = 0;
};

class HomeController {
public:
    HomeController(Station& station, Navigator& navigator);

    // A key press: first the key command, then the character it types (if any).
    void keyDown(HomeKey key, bool modifier);
    void character(char32_t typed);

    void clickDepart();
    void clickStop();
    void pointerOverBackground();
    void pointerOverAbout();
    void pointerOverProductName(); // the large name and the reduced-passation note

    const HomeMessageLines& messageLines() const { return m_lines; }
    bool stopVisible() const;
    bool aboutVisible() const { return m_aboutVisible; }
    std::string aboutText() const;

    static std::string keyHelpText();
    static std::string firstStartHelpText();

    // Design font sizes of the message lines, in points.
    static constexpr double Titre4DesignFont = 9.0;
    static constexpr double CommentDesignFont = 9.75;

private:
    void setMessageLines(bool reducedFontChange);
    void toggleReduced();
    void statistics();
    void toggleStop();
    void chooseDocumentation();

    Station& m_station;
    Dialogs& m_dialogs;
    Navigator& m_navigator;
    HomeMessageLines m_lines;
    bool m_aboutVisible = false;
};

} // namespace oribel

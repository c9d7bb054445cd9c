// Where the visit screens lead. The controllers decide; the program's window loads, shows and
// closes the screens. Tests record the calls.
#pragma once

#include <string_view>

namespace oribel {

// Screens are known by their names. The station's own screens are listed here; each module adds the
// names of its screens to this namespace in its own header.
namespace Ecran {
inline constexpr std::string_view Accueil = "Oribel_Page1";
inline constexpr std::string_view Page2 = "Oribel_Page2";
inline constexpr std::string_view Page3 = "Oribel_Page3";
inline constexpr std::string_view Page4 = "Oribel_Page4";
inline constexpr std::string_view Debut = "Oribel_Debut"; // identification
inline constexpr std::string_view Choix = "Oribel_choix"; // choice of modules
inline constexpr std::string_view Termine = "Oribel_Termine"; // end of visit
} // namespace Ecran

class Navigator {
public:
    virtual ~Navigator() = default;

    // Loads the screen if needed and brings it to the front.
    virtual void show(std::string_view ecran) = 0;
    virtual void close(std::string_view ecran) = 0;
    // Whether the screen exists in this build of the station.
    virtual bool available(std::string_view ecran) const = 0;
    // Closes the home screen and loads it again, which runs the start-up sequence.
    virtual void reloadHome() = 0;
    virtual void quit() = 0;
    virtual void openStatistics() = 0;
    virtual void openRereading() = 0;
    // A module's result screens were left: its box of the choice screen (0..4) is disabled.
    virtual void moduleTermine(int box) = 0;
};

} // namespace oribel

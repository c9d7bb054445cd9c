// Where the visit screens lead. The controllers decide; the program's window loads, shows and
// closes the screens. Tests record the calls.
#pragma once

namespace oribel {

enum class Ecran {
    Accueil, // Oribel_Page1
    Page2,
    Page3,
    Page4,
    Debut,   // identification
    Choix,   // choice of modules
    Termine, // end of visit
    PreEPP,
    PreEPP5,
    PreEVP,
    PreEAR,
    PreELA,
    PreEAR5,
};

class Navigator {
public:
    virtual ~Navigator() = default;

    // Loads the screen if needed and brings it to the front.
    virtual void show(Ecran ecran) = 0;
    virtual void close(Ecran ecran) = 0;
    // Whether the screen exists in this build of the station (modules arrive one by one).
    virtual bool available(Ecran ecran) const = 0;
    // Closes the home screen and loads it again, which runs the start-up sequence.
    virtual void reloadHome() = 0;
    virtual void quit() = 0;
    virtual void openStatistics() = 0;
    virtual void openRereading() = 0;
};

} // namespace oribel

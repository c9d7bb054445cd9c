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
    QuestionsEPP, // oribel_Epp
    ResEpp,       // ORIBEL_ResEpp
    EtlEpp,       // Oribel_EtlEpp
    ResEpp2,      // Oribel_ResEpp2
    ResEpp3,      // Oribel_ResEpp3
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
    // A module's result screens were left: its box of the choice screen (0..4) is disabled.
    virtual void moduleTermine(int box) = 0;
};

} // namespace oribel

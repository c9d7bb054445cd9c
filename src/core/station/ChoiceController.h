// The choice screen Oribel_choix: the print-type panel, the five module boxes coloured by the
// pupil's situation, and the stop box that ends the visit.
#pragma once

#include "station/EcranLu.h"
#include "station/Navigator.h"

#include <array>
#include <string>
#include <vector>

namespace oribel {

class Station;

enum class Conseil { Vert, Jaune, Rouge };

struct ModuleBox {
    std::string text; // lines joined with CR LF, beginning with a line break
    Conseil conseil = Conseil::Vert;
    bool enabled = true;
    // The pupil went through its module: the box no longer acts and is shown greyed, whatever its colour.
    bool termine = false;
};

class ChoiceController : public EcranLu {
public:
    static constexpr int ModuleCount = 5;

    // What the screen says besides its boxes.
    static constexpr const char* ConsigneModules = "Cliquez sur la case de votre choix";
    static constexpr const char* TitreImpression = "Choix du type d'impression";
    static constexpr const char* ConsigneImpression =
        "Si vous n'avez pas de consignes particulières, cliquez avec la souris sur le chiffre 1";
    static constexpr const char* TexteArret = "\r\nArrêter\r\net Sortir";

    // Loading the screen: texts, recommendation, print-type panel.
    ChoiceController(Station& station, Navigator& navigator);

    const std::array<ModuleBox, ModuleCount>& boxes() const { return m_boxes; }
    const std::vector<std::string>& legend() const { return m_legend; }
    std::string siteText() const;
    bool printPanelVisible() const { return m_panelVisible; }

    static const std::array<std::string, 4>& printChoices();

    // Print-type button, 0 for "1" .. 3 for "4".
    void choosePrint(int index);
    // Module box 0..4; a disabled box ignores the click.
    void clickModule(int box);
    // Box 6: end of the visit.
    void clickStop();
    // Called when a module's result screen is left: disables its box and marks it finished.
    void moduleFinished(int box);

    // The presentation screen a module box opens for this pupil; empty when no module of the station
    // answers to the box.
    std::string_view moduleScreen(int box) const;

    // While the print-type panel is up, its title, its numbered choices and its instruction; then the
    // instruction, the boxes the pupil may still open and the stop box.
    std::vector<std::string> textesLus() const override;

private:
    void applyRecommendation();

    Station& m_station;
    Navigator& m_navigator;
    std::array<ModuleBox, ModuleCount> m_boxes;
    std::vector<std::string> m_legend;
    bool m_panelVisible = true;
};

} // namespace oribel

// The identification screen Oribel_Debut: sex, school situation and the optional save name.
#pragma once

#include "station/EcranLu.h"
#include "station/Navigator.h"
#include "station/Sexe.h"

#include <array>
#include <optional>
#include <string>

namespace oribel {

class Station;

struct SituationBox {
    std::string label; // empty when the box is hidden
    std::string code;
    bool junior = false;
    bool visible = true;
};

class IdentificationController : public EcranLu {
public:
    static constexpr int BoxCount = 7;

    // What the screen says besides its boxes.
    static constexpr const char* Consigne = "Cliquez sur les cases correspondantes à votre situation";
    static constexpr const char* VousEtes = "Vous êtes";
    static constexpr const char* UneFille = "Une fille";
    static constexpr const char* UnGarcon = "Un garçon";

    // Loading the screen resets the pupil's identity in the Passation.
    IdentificationController(Station& station, Navigator& navigator);

    const std::array<SituationBox, BoxCount>& boxes() const { return m_boxes; }
    std::optional<int> selectedBox() const { return m_selected; } // 0-based
    Sexe sexe() const;
    const std::string& alert() const { return m_alert; } // empty when hidden
    bool helpVisible() const { return m_helpVisible; }
    std::string helpText() const;
    const std::string& sideLabelDegre2() const { return m_degre2; }
    const std::string& sideLabelDegre3() const { return m_degre3; }

    void clickSituation(int box);
    void pointerOverSituation();
    void pointerOverBackground();
    void clickFille();
    void clickGarcon();
    void clickSuite();
    void clickStop();

    // The personalisation question, whose text depends on the sex.
    std::string questionPersonnalisation() const;

    // The alert when one is shown, then the instruction, the two sexes and the situation boxes shown. The
    // help that comes under the pointer is left out: moving the mouse does not start the reading again.
    std::vector<std::string> textesLus() const override;

private:
    // An input box that asks again, with the reason, while the typed name cannot be a file name.
    std::optional<std::string> askName(const std::string& prompt, const std::string& title);

    Station& m_station;
    Navigator& m_navigator;
    std::array<SituationBox, BoxCount> m_boxes;
    std::optional<int> m_selected;
    std::string m_alert;
    bool m_helpVisible = false;
    std::string m_degre2;
    std::string m_degre3;
};

// The situation boxes of the screen in the words of the edition, in their order.
std::array<SituationBox, IdentificationController::BoxCount> boitesSituation(bool belgique);

} // namespace oribel

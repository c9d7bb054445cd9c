// The choice screen: the print-type panel, the module boxes and the stop box.
#pragma once

#include "station/ChoiceController.h"
#include "widgets/ControllerScreen.h"

#include <array>

class QLabel;
class QWidget;

namespace oribel {

class LabelBox;
class Navigator;
class Station;

class Oribel_choix : public ControllerScreen<ChoiceController> {
    Q_OBJECT
public:
    Oribel_choix(Station& station, Navigator& navigator, QWidget* parent = nullptr);

    void refresh() override;

private:
    std::array<LabelBox*, ChoiceController::ModuleCount> m_boxes{};
    QLabel* m_legend = nullptr;
    QWidget* m_panel = nullptr;
};

} // namespace oribel

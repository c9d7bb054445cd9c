// The end screen: the satisfaction question and "Suite", which closes the visit.
#pragma once

#include "station/EndController.h"
#include "widgets/ControllerScreen.h"

#include <array>

namespace oribel {

class LabelBox;
class Navigator;
class Station;

class Oribel_Termine : public ControllerScreen<EndController> {
    Q_OBJECT
public:
    Oribel_Termine(Station& station, Navigator& navigator, QWidget* parent = nullptr);

    void refresh() override;

private:
    std::array<LabelBox*, EndController::AnswerCount> m_answers{};
    LabelBox* m_suite = nullptr;
};

} // namespace oribel

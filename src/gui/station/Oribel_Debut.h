// The identification screen: sex pictures, the situation boxes and "Suite".
#pragma once

#include "station/IdentificationController.h"
#include "widgets/ScaledScreen.h"

#include <array>

class QLabel;

namespace oribel {

class LabelBox;
class Navigator;
class Station;

class Oribel_Debut : public ScaledScreen {
    Q_OBJECT
public:
    Oribel_Debut(Station& station, Navigator& navigator, QWidget* parent = nullptr);

    IdentificationController& controller() { return m_controller; }
    void refresh();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    IdentificationController m_controller;
    std::array<LabelBox*, IdentificationController::BoxCount> m_boxes{};
    QLabel* m_fille = nullptr;
    QLabel* m_garcon = nullptr;
    QLabel* m_help = nullptr;
    QLabel* m_alert = nullptr;
};

} // namespace oribel

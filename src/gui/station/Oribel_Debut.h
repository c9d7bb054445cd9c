// The identification screen: sex pictures, the situation boxes and "Suite".
#pragma once

#include "station/IdentificationController.h"
#include "widgets/ControllerScreen.h"

#include <array>

class QLabel;

namespace oribel {

class LabelBox;
class Navigator;
class Station;

// The answers live in the controller; the members here point to the widgets that refresh()
// updates.
class Oribel_Debut : public ControllerScreen<IdentificationController> {
    Q_OBJECT
public:
    Oribel_Debut(Station& station, Navigator& navigator, QWidget* parent = nullptr);

    void refresh() override;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Same indices as the controller's boxes(); filled by the constructor before its first
    // refresh(), which uses them without a null check.
    std::array<LabelBox*, IdentificationController::BoxCount> m_boxes{};
    QLabel* m_fille = nullptr;
    QLabel* m_garcon = nullptr;
    QLabel* m_help = nullptr;
    QLabel* m_alert = nullptr;
};

} // namespace oribel

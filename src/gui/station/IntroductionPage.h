// The introduction pages Oribel_Page2, Oribel_Page3 and Oribel_Page4.
#pragma once

#include "station/IntroController.h"
#include "widgets/ScaledScreen.h"

namespace oribel {

class Navigator;
class Station;

class IntroductionPage : public ScaledScreen {
    Q_OBJECT
public:
    IntroductionPage(Station& station, Navigator& navigator, int page, QWidget* parent = nullptr);

    // The controller is part of the page, so the reference holds only while the page exists. Its
    // page number is fixed at construction and cannot be changed here.
    IntroController& controller() { return m_controller; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    IntroController m_controller;
};

} // namespace oribel

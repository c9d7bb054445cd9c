// A station screen driven by its controller: the controller decides, the screen shows its state and forwards
// clicks and keys to it.
#pragma once

#include "widgets/ScaledScreen.h"

#include <utility>

namespace oribel {

template <class Controller> class ControllerScreen : public ScaledScreen {
public:
    Controller& controller() { return m_controller; }
    // Shows the controller's state again.
    virtual void refresh() = 0;

protected:
    // The controller is built from `args`.
    template <class... Args>
    explicit ControllerScreen(QWidget* parent, Args&&... args)
        : ScaledScreen(parent), m_controller(std::forward<Args>(args)...) {}

    Controller m_controller;
};

} // namespace oribel

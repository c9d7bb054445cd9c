// The progress window "Impression", shown without blocking while a report prints: a narrow window
// under its title, 7050 twips wide stretched by RatioX, centred on the screen with its top at half the
// screen height minus its height / 2.3. It also shows the title in its body, for kiosk sessions
// without a window manager to draw title bars.
#pragma once

#include "station/PrintProgress.h"
#include "station/Scaling.h"

#include <QWidget>

namespace oribel {

class Impression : public QWidget, public PrintProgress {
    Q_OBJECT
public:
    static constexpr double DesignWidthTwips = 7050;
    static const char* const Title;

    explicit Impression(Ratios ratios, QWidget* parent = nullptr);

    void setRatios(Ratios ratios) { m_ratios = ratios; }

    // Shows the window and lets it paint before printing goes on.
    void show() override;
    void hide() override { QWidget::hide(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void place();

    Ratios m_ratios;
};

} // namespace oribel

// The home screen: the centre's name, the product name, the invitation and "Départ";
// the operator's hidden keys go to the HomeController.
#pragma once

#include "station/HomeController.h"
#include "widgets/ControllerScreen.h"

class QLabel;

namespace oribel {

class ClickLabel;
class Station;
class StopPicture;

class Oribel_Page1 : public ControllerScreen<HomeController> {
    Q_OBJECT
public:
    Oribel_Page1(Station& station, Navigator& navigator, QWidget* parent = nullptr);

    // Shows the controller's texts and visibilities again.
    void refresh() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ClickLabel* addLabel(const QString& name, const QString& text, const QColor& color, const QFont& font,
                         Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

    Station& m_station;
    QLabel* m_affDate = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_titre4 = nullptr;
    QLabel* m_titre5 = nullptr;
    ClickLabel* m_commentcourt = nullptr;
    StopPicture* m_icoStop = nullptr;
    QLabel* m_info = nullptr;
};

} // namespace oribel

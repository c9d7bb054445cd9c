// The re-reading window: an operator window over the home screen listing the saves of the results
// folder, to show one again on screen, print them or write them as text files.
#pragma once

#include "station/RereadingController.h"
#include "widgets/ControllerScreen.h"

#include <QPointer>

#include <map>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace oribel {

class ORIBEL_Relec : public ControllerScreen<RereadingController> {
    Q_OBJECT
public:
    // A window of its own over `over` (the main window), which owns it.
    ORIBEL_Relec(Station& station, Navigator& navigator, PrintProgress& progress, QWidget* over);

    QListWidget* sauvegardes() const { return m_sauvegardes; }
    QListWidget* aSortir() const { return m_aSortir; }
    QPushButton* bouton(const QString& name) const;

    // Shows the state of the controller; closes the window once the controller says so.
    void refresh() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* addButton(const QString& name, const QString& text, double left, double width);
    QLabel* addLabel(const QString& name, const QString& text, double left, double top, double width, double height,
                     double fontSize, bool bold = false);
    std::optional<std::size_t> premierSelectionne() const;
    void act(void (RereadingController::*action)());
    void showBubble(ZoneRelecture zone);
    bool handleKey(QKeyEvent* event);

    Station& m_station;
    QListWidget* m_sauvegardes = nullptr;
    QListWidget* m_aSortir = nullptr;
    QLabel* m_dernier = nullptr;
    QCheckBox* m_case = nullptr;
    QLabel* m_texteCase = nullptr;
    QLabel* m_bulle = nullptr;
    std::map<QWidget*, ZoneRelecture> m_zones;
    std::map<int, QRadioButton*> m_tailles;
    bool m_occupe = false;
};

} // namespace oribel

// The operator's statistics: one full-screen window over the station holding the screens Stats (menu),
// Stat4 (norm building), Stat2 (sex) and Stat3 (level), one shown at a time as the controller says.
#pragma once

#include "statistics/StatisticsController.h"

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace oribel {

class ChartPicture;
class ScaledScreen;

class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    StatisticsWindow(Station& station, Navigator& navigator, QWidget* over);

    StatisticsController& controller() { return m_controller; }
    // The screen in front: "Stats", "Stat4", "Stat2" or "Stat3".
    ScaledScreen* ecran() const;
    ScaledScreen* ecran(const char* name) const;

    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScaledScreen* addScreen(const char* name);
    QPushButton* addButton(ScaledScreen* screen, const QString& name, const QString& text, double left, double top,
                           double width, double height = 495);
    // A click does `action`, then the window shows the controller's state again.
    void onClick(QPushButton* button, std::function<void()> action);
    QLabel* addHeading(ScaledScreen* screen, const QString& name, const QString& text, double top, double fontSize);
    void buildStats();
    void buildStat4();
    void buildStat2();
    void buildStat3();
    void showTable();
    void fitLimites();
    void showChart();
    // Runs a reading of the records, with a progress bar when the file is long.
    void lire(const std::function<void(const ProgressionLecture&)>& action);

    Station& m_station;
    StatisticsController m_controller;
    ScaledScreen* m_stats = nullptr;
    ScaledScreen* m_stat4 = nullptr;
    ScaledScreen* m_stat2 = nullptr;
    ScaledScreen* m_stat3 = nullptr;
    QProgressBar* m_progress = nullptr;
    QTableWidget* m_populations = nullptr;
    QTableWidget* m_limites = nullptr;
    QLabel* m_titreGraphique = nullptr;
    ChartPicture* m_lignes = nullptr;
    ChartPicture* m_barres = nullptr;
    double m_twips = 15;
};

} // namespace oribel

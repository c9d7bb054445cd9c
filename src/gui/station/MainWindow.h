// The station's one full-screen window. Each screen is a page widget created when it is loaded
// and destroyed when it is closed; the home screen stays loaded underneath a visit.
#pragma once

#include "station/HomeController.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace oribel {

class Oribel_Page1;
class Station;

class MainWindow : public QWidget, public HomeNavigator {
    Q_OBJECT
public:
    explicit MainWindow(Station& station, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Sizes the window to the whole screen, without relying on a window manager.
    void fillScreen();

    // Closes every screen, runs the start-up sequence and shows a fresh home screen.
    void loadHome();
    Oribel_Page1* home() const;

    // Replaces what the quit key and the STOP picture do (tests).
    void setQuitHandler(std::function<void()> handler) { m_quit = std::move(handler); }

    // Pages by screen name.
    QWidget* page(const QString& name) const;
    void showPage(const QString& name, QWidget* page);
    void closePage(const QString& name);

    void startIntroduction() override;
    void quit() override;
    void openStatistics() override;
    void openRereading() override;
    void closePassationModeScreens() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Station& m_station;
    std::map<QString, QPointer<QWidget>> m_pages;
    std::function<void()> m_quit;
};

} // namespace oribel

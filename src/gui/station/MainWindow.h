// The station's one full-screen window. Each screen is a page widget created when it is loaded
// and destroyed when it is closed; the home screen stays loaded underneath a visit.
#pragma once

#include "station/Navigator.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace oribel {

class EppModule;
class Impression;
class Oribel_Page1;
class Oribel_choix;
class Station;

class MainWindow : public QWidget, public Navigator {
    Q_OBJECT
public:
    explicit MainWindow(Station& station, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Sizes the window to the whole screen, without relying on a window manager.
    void fillScreen();

    // Closes every screen, runs the start-up sequence and shows a fresh home screen.
    void loadHome();
    Oribel_Page1* home() const;
    Oribel_choix* choice() const;
    QWidget* page(Ecran ecran) const;
    // The screen in front.
    QWidget* current() const;

    // Replaces what the quit key and the STOP picture do (tests).
    void setQuitHandler(std::function<void()> handler) { m_quit = std::move(handler); }

    void show(Ecran ecran) override;
    void close(Ecran ecran) override;
    bool available(Ecran ecran) const override;
    void reloadHome() override;
    void quit() override;
    void openStatistics() override;
    void openRereading() override;
    void moduleTermine(int box) override;

    // The EPP of the current visit, created when its presentation page is first shown.
    EppModule* epp() const { return m_epp.get(); }
    // The progress window shown while a report prints.
    Impression* impression() const { return m_impression; }

    using QWidget::close;
    using QWidget::show;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* create(Ecran ecran);
    void bringToFront(QWidget* page);

    Station& m_station;
    std::map<Ecran, QPointer<QWidget>> m_pages;
    std::function<void()> m_quit;
    std::unique_ptr<EppModule> m_epp;
    Impression* m_impression = nullptr;
};

} // namespace oribel

// The station's one full-screen window. Each screen is a page widget created when it is loaded
// and destroyed when it is closed; the home screen stays loaded underneath a visit.
#pragma once

#include "station/Navigator.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace oribel {

class Impression;
class ModuleScreens;
class ModuleSession;
class ORIBEL_Relec;
class Oribel_Page1;
class Oribel_choix;
class ReadAloudHook;
class Station;

class MainWindow : public QWidget, public Navigator {
    Q_OBJECT
public:
    MainWindow(Station& station, const ModuleScreens& moduleScreens, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Sizes the window to the whole screen, without relying on a window manager.
    void fillScreen();

    // Closes every screen, runs the start-up sequence and shows a fresh home screen.
    void loadHome();
    Oribel_Page1* home() const;
    Oribel_choix* choice() const;
    QWidget* page(std::string_view ecran) const;
    // The screen in front.
    QWidget* current() const;

    // Replaces what the quit key and the STOP picture do (tests).
    void setQuitHandler(std::function<void()> handler) { m_quit = std::move(handler); }

    void show(std::string_view ecran) override;
    void close(std::string_view ecran) override;
    bool available(std::string_view ecran) const override;
    void reloadHome() override;
    void quit() override;
    void openStatistics() override;
    void openRereading() override;
    void moduleTermine(int box) override;

    // The live session of a module of the current visit, created when its presentation page is shown.
    ModuleSession* session(std::string_view module) const;
    // The progress window shown while a report prints.
    Impression* impression() const { return m_impression; }
    // The re-reading window, while it is open.
    ORIBEL_Relec* rereading() const;
    // The name of the screen in front, empty when none.
    std::string currentName() const;
    const ModuleScreens& moduleScreens() const { return m_moduleScreens; }
    // The read-aloud of the screens, when the module list says what they read.
    ReadAloudHook* readAloud() const { return m_readAloud; }

    using QWidget::close;
    using QWidget::show;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* create(std::string_view ecran);
    QWidget* createModuleScreen(std::string_view ecran);
    void bringToFront(QWidget* page);
    // The page highest in the stack of pages, shown or not.
    QWidget* topPage() const;

    Station& m_station;
    const ModuleScreens& m_moduleScreens;
    std::map<std::string, QPointer<QWidget>, std::less<>> m_pages;
    std::function<void()> m_quit;
    std::map<std::string, std::unique_ptr<ModuleSession>, std::less<>> m_sessions;
    Impression* m_impression = nullptr;
    QPointer<ORIBEL_Relec> m_rereading;
    ReadAloudHook* m_readAloud = nullptr;
};

} // namespace oribel

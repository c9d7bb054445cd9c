// The screens of the modules, keyed by screen name. Each module's GUI adds a factory for each of its
// screens; the main window asks them for any screen that is not the station's own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QWidget;

namespace oribel {

class ModuleSession;
class Navigator;
class ScreenReadings;
class Station;

class ModuleScreens {
public:
    // Builds a screen over the module's live session, as a child of `parent`.
    using Factory = std::function<QWidget*(Station& station, ModuleSession& session, QWidget* parent)>;

    struct Entry {
        std::string module; // the module's code
        Factory create;
    };

    void add(std::string_view module, std::string_view screen, Factory create);
    // add() for a factory taking the module's own session type: create(Station&, Session&, QWidget*).
    template <class Session, class Create>
    void addFor(std::string_view module, std::string_view screen, Create create) {
        add(module, screen, [create](Station& station, ModuleSession& session, QWidget* parent) -> QWidget* {
            return create(station, static_cast<Session&>(session), parent);
        });
    }
    const Entry* find(std::string_view screen) const;

    // The statistics window the home screen's operator key opens, a window of its own over `over`.
    std::function<QWidget*(Station& station, Navigator& navigator, QWidget* over)> statistiques;

    // What the screens read aloud when the centre turns the read-aloud on; none reads without it.
    const ScreenReadings* lectures = nullptr;

private:
    std::map<std::string, Entry, std::less<>> m_entries;
};

} // namespace oribel

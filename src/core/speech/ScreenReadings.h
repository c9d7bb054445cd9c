// What each screen reads aloud, keyed by screen name: the texts the screen shows, taken from the same
// session or controller the screen takes them from, in reading order. Each module adds its screens; the
// station adds its own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

class ModuleSession;
class Station;

class ScreenReadings {
public:
    using ModuleTexts = std::function<std::vector<std::string>(const Station& station, const ModuleSession& session)>;
    using StationTexts = std::function<std::vector<std::string>(const Station& station)>;

    void add(std::string_view module, std::string_view screen, ModuleTexts texts);
    // add() for texts taken from the module's own session type: texts(const Station&, const Session&).
    template <class Session, class Texts> void addFor(std::string_view module, std::string_view screen, Texts texts) {
        add(module, screen, [texts](const Station& station, const ModuleSession& session) {
            return texts(station, static_cast<const Session&>(session));
        });
    }
    void addStation(std::string_view screen, StationTexts texts);

    // The texts of the screen in front, nothing for a screen that reads nothing; a module's screen reads
    // nothing without its session.
    std::vector<std::string> texts(std::string_view screen, const Station& station, const ModuleSession* session) const;
    // The module whose screen it is, empty for the station's own screens.
    std::string_view module(std::string_view screen) const;

private:
    struct Entry {
        std::string module;
        ModuleTexts moduleTexts;
        StationTexts stationTexts;
    };
    std::map<std::string, Entry, std::less<>> m_entries;
};

// A module's presentation page: its title, then its paragraphs.
template <class Session> std::vector<std::string> lecturePresentation(const Session& session) {
    std::vector<std::string> texts{session.titrePresentation()};
    for (std::string& text : session.textesPresentation())
        texts.push_back(std::move(text));
    return texts;
}

// The station's own screens that are read: the end-of-visit question and its answers.
void ajouterLecturesStation(ScreenReadings& readings);

} // namespace oribel

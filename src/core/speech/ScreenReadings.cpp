/*
 * Maps a screen name to a function that builds its texts, and runs that function at each request,
 * so the reading follows the current state of the station or session. Module and station screens
 * share one map; which function is set in an entry tells the two kinds apart.
 */
#include "speech/ScreenReadings.h"

#include "station/EndController.h"
#include "station/Navigator.h"

namespace oribel {

void ScreenReadings::add(std::string_view module, std::string_view screen, ModuleTexts texts) {
    // Adding a name again replaces its earlier entry, whichever kind that was.
    m_entries[std::string(screen)] = Entry{std::string(module), std::move(texts), {}};
}

void ScreenReadings::addStation(std::string_view screen, StationTexts texts) {
    m_entries[std::string(screen)] = Entry{{}, {}, std::move(texts)};
}

std::vector<std::string> ScreenReadings::texts(std::string_view screen, const Station& station,
                                               const ModuleSession* session) const {
    const auto found = m_entries.find(screen);
    if (found == m_entries.end())
        return {};
    const Entry& entry = found->second;
    // A station entry is tried first and ignores the session, so it reads even while a module is
    // running.
    if (entry.stationTexts)
        return entry.stationTexts(station);
    if (!session)
        return {};
    return entry.moduleTexts(station, *session);
}

std::string_view ScreenReadings::module(std::string_view screen) const {
    const auto found = m_entries.find(screen);
    // The view points into the map's entry, so it must not be kept once that screen is added
    // again.
    return found == m_entries.end() ? std::string_view{} : std::string_view{found->second.module};
}

void ajouterLecturesStation(ScreenReadings& readings) {
    readings.addStation(Ecran::Termine, [](const Station&) {
        std::vector<std::string> texts{std::string(EndController::titre()), std::string(EndController::question())};
        for (const std::string& answer : EndController::answers())
            texts.push_back(answer);
        return texts;
    });
}

} // namespace oribel

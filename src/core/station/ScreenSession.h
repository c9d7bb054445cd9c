// What the live sessions of the modules share: the station, where their screens lead, the printing progress,
// and the steps by which a module is left (the STOP, the end of its results, the re-reading of a save).
#pragma once

#include "station/Module.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace oribel {

class ScreenSession : public ModuleSession {
protected:
    ScreenSession(Station& station, Navigator& navigator, PrintProgress& progress)
        : m_station(station), m_navigator(navigator), m_progress(progress) {}

    // Closes these screens, in this order, and shows the choice screen.
    void retourAuChoix(std::initializer_list<std::string_view> ecrans);
    // While re-reading a save: closes these screens and shows the results of the first of `suivants` the save
    // holds (relectureSuivante).
    void quitterRelecture(std::initializer_list<std::string_view> ecrans, std::string_view code,
                          std::initializer_list<std::string_view> suivants);
    // The module is done: the passation's ModuleTermine, and its box of the choice screen disabled.
    void terminer(int boite);
    // The printing question at the end of the results: true on Yes; on No the passation is marked NonImprime.
    bool impressionAcceptee(const std::string& texte, const std::string& titre);

    Station& m_station;
    Navigator& m_navigator;
    PrintProgress& m_progress;
};

} // namespace oribel

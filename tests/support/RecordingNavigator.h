// A navigator that records where the controllers lead, as short texts ("show Oribel_choix", "reload").
#pragma once

#include "station/Navigator.h"

#include <set>
#include <string>
#include <vector>

namespace oribel::test {

struct RecordingNavigator : Navigator {
    std::vector<std::string> calls;
    std::set<std::string, std::less<>> missing; // screens reported as not available

    void show(std::string_view ecran) override { calls.push_back("show " + std::string(ecran)); }
    void close(std::string_view ecran) override { calls.push_back("close " + std::string(ecran)); }
    bool available(std::string_view ecran) const override { return !missing.contains(ecran); }
    void reloadHome() override { calls.push_back("reload"); }
    void quit() override { calls.push_back("quit"); }
    void openStatistics() override { calls.push_back("statistics"); }
    void openRereading() override { calls.push_back("rereading"); }
    void moduleTermine(int box) override { calls.push_back("termine " + std::to_string(box)); }
};

} // namespace oribel::test

// A navigator that records where the controllers lead, as short texts ("show Choix", "reload").
#pragma once

#include "station/Navigator.h"

#include <set>
#include <string>
#include <vector>

namespace oribel::test {

inline const char* ecranName(Ecran ecran) {
    switch (ecran) {
    case Ecran::Accueil:
        return "Accueil";
    case Ecran::Page2:
        return "Page2";
    case Ecran::Page3:
        return "Page3";
    case Ecran::Page4:
        return "Page4";
    case Ecran::Debut:
        return "Debut";
    case Ecran::Choix:
        return "Choix";
    case Ecran::Termine:
        return "Termine";
    case Ecran::PreEPP:
        return "PreEPP";
    case Ecran::PreEPP5:
        return "PreEPP5";
    case Ecran::PreEVP:
        return "PreEVP";
    case Ecran::PreEAR:
        return "PreEAR";
    case Ecran::PreELA:
        return "PreELA";
    case Ecran::PreEAR5:
        return "PreEAR5";
    case Ecran::QuestionsEPP:
        return "QuestionsEPP";
    case Ecran::ResEpp:
        return "ResEpp";
    case Ecran::EtlEpp:
        return "EtlEpp";
    case Ecran::ResEpp2:
        return "ResEpp2";
    case Ecran::ResEpp3:
        return "ResEpp3";
    }
    return "?";
}

struct RecordingNavigator : Navigator {
    std::vector<std::string> calls;
    std::set<Ecran> missing; // screens reported as not available

    void show(Ecran ecran) override { calls.push_back(std::string("show ") + ecranName(ecran)); }
    void close(Ecran ecran) override { calls.push_back(std::string("close ") + ecranName(ecran)); }
    bool available(Ecran ecran) const override { return !missing.count(ecran); }
    void reloadHome() override { calls.push_back("reload"); }
    void quit() override { calls.push_back("quit"); }
    void openStatistics() override { calls.push_back("statistics"); }
    void openRereading() override { calls.push_back("rereading"); }
    void moduleTermine(int box) override { calls.push_back("termine " + std::to_string(box)); }
};

} // namespace oribel::test

// A module that holds a passation by a rule given to it and logs the reports asked of it: enough to
// check what loops over the station's modules does, without any module's content.
#pragma once

#include "station/Module.h"
#include "station/ModuleRegistry.h"
#include "station/Passation.h"

#include <functional>
#include <string>
#include <vector>

namespace oribel::test {

struct StubModule : Module {
    StubModule(std::string name, int box, Serie series, bool ownSeriesOnly, std::string presentation,
               std::function<bool(const Passation&)> held, std::vector<std::string>* log = nullptr)
        : name(std::move(name)), box(box), series(series), ownSeriesOnly(ownSeriesOnly),
          presentation(std::move(presentation)), held(std::move(held)), log(log) {}

    std::string name;
    int box;
    Serie series;
    bool ownSeriesOnly;
    std::string presentation;
    std::function<bool(const Passation&)> held;
    std::vector<std::string>* log;
    WriteStatus textStatus = WriteStatus::Ok;

    std::string_view code() const override { return name; }
    int boite() const override { return box; }
    Serie serie() const override { return series; }
    bool reserveASaSerie() const override { return ownSeriesOnly; }
    bool tenuePar(const Passation& passation) const override { return held(passation); }
    std::string_view ecranPresentation() const override { return presentation; }
    std::string_view premierEcranResultat() const override { return presentation; }
    std::unique_ptr<ModuleSession> session(Station&, Navigator&, PrintProgress&) const override { return nullptr; }
    void imprimer(Station&, PrintProgress&) const override {
        if (log)
            log->push_back("print " + name);
    }
    WriteStatus editionTexte(Station&) const override {
        if (log)
            log->push_back("text " + name);
        return textStatus;
    }
};

// The six modules as the station knows them (codes, boxes, series, presentation pages), each held when
// the passation's line of that module is not empty.
inline std::function<bool(const Passation&)> lineNotEmpty(std::string Passation::*member) {
    return [member](const Passation& p) { return !(p.*member).empty(); };
}

struct StubModules {
    explicit StubModules(std::vector<std::string>* log = nullptr)
        : epp("EPP", 0, Serie::Principale, true, "Oribel_PreEPP", lineNotEmpty(&Passation::ScoreEPP), log),
          evp("EVP", 1, Serie::Principale, false, "Oribel_PreEVP", lineNotEmpty(&Passation::ScoreEVP), log),
          ear("EAR", 2, Serie::Principale, false, "Oribel_PreEAR", lineNotEmpty(&Passation::ReponsesEAR), log),
          epp5("EPP5", 0, Serie::Junior, true, "Oribel_PreEPP5", lineNotEmpty(&Passation::ScoreEPP5), log),
          ela("ELA", 3, Serie::Junior, false, "Oribel_PreEVp5", lineNotEmpty(&Passation::ScoreELA), log),
          ear5("EAR5", 4, Serie::Junior, false, "Oribel_PreEAR5", lineNotEmpty(&Passation::ReponsesEAR5), log),
          registry{&epp, &evp, &ear, &epp5, &ela, &ear5} {}
    StubModules(const StubModules&) = delete;
    StubModules& operator=(const StubModules&) = delete;

    StubModule epp, evp, ear, epp5, ela, ear5;
    ModuleRegistry registry;
};

} // namespace oribel::test

// The EPP behind the module seam: box 1 of the choice screen for the main series.
#pragma once

#include "station/Module.h"

namespace oribel {

class EppModule : public Module {
public:
    std::string_view code() const override { return "EPP"; }
    int boite() const override { return 0; }
    Serie serie() const override { return Serie::Principale; }
    bool reserveASaSerie() const override { return true; }
    // Scored in this visit, or answers read back from a main-series save.
    bool tenuePar(const Passation& passation) const override;

    std::string_view ecranPresentation() const override;
    std::string_view premierEcranResultat() const override;

    std::unique_ptr<ModuleSession> session(Station& station, Navigator& navigator,
                                           PrintProgress& progress) const override;

    void imprimer(Station& station, PrintProgress& progress) const override;
    WriteStatus editionTexte(Station& station) const override;
};

} // namespace oribel

// The EVP behind the module seam: box 2 of the choice screen, for the main series and open to the junior series.
#pragma once

#include "station/Module.h"

namespace oribel {

class EvpModule : public Module {
public:
    std::string_view code() const override { return "EVP"; }
    int boite() const override { return 1; }
    Serie serie() const override { return Serie::Principale; }
    bool reserveASaSerie() const override { return false; }
    // Its ScoreEVP holds something other than blanks: scored in this visit, or read back from a save.
    bool tenuePar(const Passation& passation) const override;

    std::string_view ecranPresentation() const override;
    std::string_view premierEcranResultat() const override;

    std::unique_ptr<ModuleSession> session(Station& station, Navigator& navigator,
                                           PrintProgress& progress) const override;

    void imprimer(Station& station, PrintProgress& progress) const override;
    WriteStatus editionTexte(Station& station) const override;
};

} // namespace oribel

// The EAR5 behind the module seam: box 5 of the choice screen, junior series, open to both series.
#pragma once

#include "station/Module.h"

namespace oribel {

class Ear5Module : public Module {
public:
    std::string_view code() const override { return "EAR5"; }
    int boite() const override { return 4; }
    Serie serie() const override { return Serie::Junior; }
    bool reserveASaSerie() const override { return false; }
    // Its ReponsesEAR5 line is not blank.
    bool tenuePar(const Passation& passation) const override;

    std::string_view ecranPresentation() const override;
    std::string_view premierEcranResultat() const override;

    std::unique_ptr<ModuleSession> session(Station& station, Navigator& navigator,
                                           PrintProgress& progress) const override;

    void imprimer(Station& station, PrintProgress& progress) const override;
    WriteStatus editionTexte(Station& station) const override;
};

} // namespace oribel

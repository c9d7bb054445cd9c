// The EAR behind the module seam: box 3 of the choice screen, main series, open to both series.
#pragma once

#include "station/Module.h"

namespace oribel {

class EarModule : public Module {
public:
    std::string_view code() const override { return "EAR"; }
    int boite() const override { return 2; }
    Serie serie() const override { return Serie::Principale; }
    bool reserveASaSerie() const override { return false; }
    // Its ReponsesEAR line is not blank.
    bool tenuePar(const Passation& passation) const override;

    std::string_view ecranPresentation() const override;
    std::string_view premierEcranResultat() const override;

    std::unique_ptr<ModuleSession> session(Station& station, Navigator& navigator,
                                           PrintProgress& progress) const override;

    void imprimer(Station& station, PrintProgress& progress) const override;
    WriteStatus editionTexte(Station& station) const override;
};

} // namespace oribel

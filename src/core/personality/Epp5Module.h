// The EPP5 behind the module seam: box 1 of the choice screen for the junior series.
#pragma once

#include "station/Module.h"

namespace oribel {

class Epp5Module : public Module {
public:
    std::string_view code() const override { return "EPP5"; }
    int boite() const override { return 0; }
    Serie serie() const override { return Serie::Junior; }
    bool reserveASaSerie() const override { return true; }
    // Scored in this visit, or its ScoreEPP5 line read back from a junior save.
    bool tenuePar(const Passation& passation) const override;

    std::string_view ecranPresentation() const override;
    std::string_view premierEcranResultat() const override;

    std::unique_ptr<ModuleSession> session(Station& station, Navigator& navigator,
                                           PrintProgress& progress) const override;

    // The EPP5 has one printed edition; the answers page comes with ImprimerReponses.
    void imprimer(Station& station, PrintProgress& progress) const override;
    WriteStatus editionTexte(Station& station) const override;
};

} // namespace oribel

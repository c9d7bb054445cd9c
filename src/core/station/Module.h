// The seam every module plugs into. A module describes itself (code, choice box, series, screens),
// opens its live session, and produces its reports from the Passation alone, so that a live visit,
// the end of a visit, re-reading and oribel-admin all give the same output.
#pragma once

#include "storage/FileOps.h"

#include <memory>
#include <string_view>

namespace oribel {

class Navigator;
class PrintProgress;
class Station;
struct Passation;

// The series whose statistics record holds the module's line.
enum class Serie { Principale, Junior };

// A module's live state from its presentation page to the return to the choice screen. The module's
// screens know its concrete type.
class ModuleSession {
public:
    virtual ~ModuleSession() = default;
};

class Module {
public:
    virtual ~Module() = default;

    virtual std::string_view code() const = 0; // "EPP"
    // Its box of the choice screen, 0..4.
    virtual int boite() const = 0;
    virtual Serie serie() const = 0;
    // Whether pupils of the other series are kept out of it (they get the other module of its box).
    virtual bool reserveASaSerie() const = 0;
    // Whether the passation holds results of this module (a live visit or a loaded save).
    virtual bool tenuePar(const Passation& passation) const = 0;

    virtual std::string_view ecranPresentation() const = 0;
    virtual std::string_view premierEcranResultat() const = 0;

    virtual std::unique_ptr<ModuleSession> session(Station& station, Navigator& navigator,
                                                   PrintProgress& progress) const = 0;

    // The printed report, complete or simplified by the station's EditionComplete.
    virtual void imprimer(Station& station, PrintProgress& progress) const = 0;
    // Appends the text report to DossierResultats + NomPrenom + ".txt".
    virtual WriteStatus editionTexte(Station& station) const = 0;
};

} // namespace oribel

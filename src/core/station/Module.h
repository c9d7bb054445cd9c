// The seam every module plugs into. A module describes itself (code, choice box, series, screens),
// opens its live session, and produces its reports from the Passation alone, so that a live visit,
// the end of a visit, re-reading and oribel-admin all give the same output. A module is data: its
// ModuleDescription, behind the one DescribedModule.
#pragma once

#include "station/Passation.h"
#include "storage/FileOps.h"

#include <functional>
#include <memory>
#include <string>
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

// A module's printed report and its text report, each computed from what the station holds when asked.
class ModuleReport {
public:
    using Print = std::function<void(Station&, PrintProgress&)>;
    using WriteText = std::function<WriteStatus(Station&)>;

    ModuleReport(Print imprimer, WriteText editionTexte)
        : m_imprimer(std::move(imprimer)), m_editionTexte(std::move(editionTexte)) {}

    void imprimer(Station& station, PrintProgress& progress) const { m_imprimer(station, progress); }
    // Appends the text report to DossierResultats + NomPrenom + ".txt".
    WriteStatus editionTexte(Station& station) const { return m_editionTexte(station); }

private:
    Print m_imprimer;
    WriteText m_editionTexte;
};

// Who may take a module: the pupils of its series only, or those of the other series too when their
// series has no module in its box.
enum class Acces { SaSerie, DeuxSeries };

// What sets a module apart from the others, in the order a module file gives it; the rest of its
// behaviour is DescribedModule's.
struct ModuleDescription {
    std::string_view code;
    int boite = 0;
    Serie serie = Serie::Principale;
    Acces acces = Acces::SaSerie;
    std::string_view ecranPresentation;
    std::string_view premierEcranResultat;
    bool (*tenuePar)(const Passation&) = nullptr;
    std::unique_ptr<ModuleSession> (*session)(Station&, Navigator&, PrintProgress&) = nullptr;
    const ModuleReport* rapport = nullptr;
};

// A module's session factory for a session built from the station, the navigator and the progress window.
template <class Session>
std::unique_ptr<ModuleSession> ouvrirSession(Station& station, Navigator& navigator, PrintProgress& progress) {
    return std::make_unique<Session>(station, navigator, progress);
}

// Held when the passation's line holds something other than blanks.
template <std::string Passation::*Ligne> bool ligneNonBlanche(const Passation& passation) {
    return (passation.*Ligne).find_first_not_of(' ') != std::string::npos;
}

class DescribedModule final : public Module {
public:
    constexpr explicit DescribedModule(const ModuleDescription& description) : m_description(description) {}

    std::string_view code() const override { return m_description.code; }
    int boite() const override { return m_description.boite; }
    Serie serie() const override { return m_description.serie; }
    bool reserveASaSerie() const override { return m_description.acces == Acces::SaSerie; }
    bool tenuePar(const Passation& passation) const override { return m_description.tenuePar(passation); }
    std::string_view ecranPresentation() const override { return m_description.ecranPresentation; }
    std::string_view premierEcranResultat() const override { return m_description.premierEcranResultat; }
    std::unique_ptr<ModuleSession> session(Station& station, Navigator& navigator,
                                           PrintProgress& progress) const override {
        return m_description.session(station, navigator, progress);
    }
    void imprimer(Station& station, PrintProgress& progress) const override {
        m_description.rapport->imprimer(station, progress);
    }
    WriteStatus editionTexte(Station& station) const override { return m_description.rapport->editionTexte(station); }

private:
    ModuleDescription m_description;
};

} // namespace oribel

// The station's state for a whole run: configuration, edition, ratios, site identity and the
// current pupil's Passation, with the start-up sequence that resets it before each pupil.
#pragma once

#include "station/OperatorCode.h"
#include "station/Passation.h"
#include "station/Scaling.h"
#include "station/SiteIdentity.h"
#include "storage/ChildCall.h"

#include <filesystem>
#include <string>

namespace oribel {

class Clock;
class Dialogs;
class ModuleRegistry;
class PrinterService;
struct ConfigurationLines;

inline constexpr const char* NomFichierConfiguration = "Oribel.Ini";
inline constexpr const char* NomFichierSite = "Site.ini";
inline constexpr const char* VersionFrance = "4.148 - Mai 2022";
inline constexpr const char* VersionBelgique = "adaptée pour la Belgique 4.140 - Novembre 2016";

struct ScreenSize {
    double widthTwips = 9600;
    double heightTwips = 7200;
};

class Station {
public:
    Station(std::filesystem::path directory, const Clock& clock, Dialogs& dialogs, PrinterService& printer,
            const ModuleRegistry& modules);

    // Start-up: runs every time the home screen is loaded.
    void Demarrer(ScreenSize screen);
    // "Départ" on the home screen.
    void NouveauDepart();
    void VerifierImprimante();
    // Whether DossierCommun lies on another file system than the station folder; sets commonFolderShared.
    // The share itself is never asked: the table of mounts tells a share, and only a local folder is looked at.
    bool estPosteReseau();

    void LireConfiguration();
    // Rewrites Oribel.Ini from the state; false when the file could not be replaced or is read-only
    // (then left untouched).
    bool EcrireConfiguration();
    // The Oribel.Ini of a first start on this screen: the defaults, with the ratios of a first start.
    // False as for EcrireConfiguration.
    bool EcrireConfigurationInitiale(ScreenSize screen);

    // A file of the station directory, matched without regard to case.
    std::filesystem::path fichierStation(std::string_view name) const;
    const std::filesystem::path& directory() const { return m_directory; }
    // A directory text of the configuration as a path; a relative one is taken in the station directory.
    std::filesystem::path cheminDossier(const std::string& dossier) const;
    // The station directory as text, without a final separator.
    std::string currentDirectoryText() const;

    const Clock& clock() const { return m_clock; }
    Dialogs& dialogs() { return m_dialogs; }
    PrinterService& printer() { return m_printer; }
    const ModuleRegistry& modules() const { return m_modules; }
    // Runs the work that touches a share in a child process (RecordSpool).
    ChildCaller& shareCaller() const { return m_shareCalls; }

    // Printer font and directories (Oribel.Ini).
    std::string PoliceNom = "Arial";
    int PoliceTaille = 9;
    bool PoliceGras = false;
    bool PoliceItalique = false;
    std::string DossierResultats; // always ends with "/" after start-up
    std::string DossierCommun;    // always ends with "/" after start-up
    int ModePassation = 4;
    bool PassationReduite = false;
    int SourceDocumentaire = 1;
    bool StopAffiche = true;
    bool EditionBelgique = false;
    bool PosteReseau = false;
    // DossierCommun lies on a network share or a FUSE mount: the station appends to a file of its own there,
    // through its spool, wherever its own folder is.
    bool commonFolderShared = false;
    Ratios ratios;
    int LargeurImpression = 55;
    bool ImprimanteSignalee = false;
    bool PremierLancement = false;
    std::string Interlocuteur;

    SiteIdentity site; // Site.ini
    // Wrong operator codes of this run, shared by every key that asks for the code.
    EssaisCodeOperateur essaisCodeOperateur;

    std::string DatePassation; // "dd/mm/yy"
    bool EditionComplete = true;
    bool ImprimerReponses = false; // the EPP report adds the page of questions and answers
    std::string VersionTexte;      // "Version 4.148 - Mai 2022"
    std::string DateAffichee;      // "dd/mm/yyyy"

    Passation passation;

    // While set, the modules' text reports are added to this buffer (Windows-1252, CR LF) instead of the
    // pupil's file: re-reading composes every report of a save, then replaces the file in one step.
    std::string* textReportBuffer = nullptr;

private:
    void appliquerDefauts();
    void lireSite();
    void echangerNormesBelges();

    ConfigurationLines lignesConfiguration() const;

    std::filesystem::path m_directory;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    PrinterService& m_printer;
    const ModuleRegistry& m_modules;
    ScreenSize m_screen;
    mutable ChildCaller m_shareCalls;
    bool m_spoolStarted = false;
};

// A directory text ending with exactly one "/" ("\" accepted in place of it).
std::string withFinalSeparator(std::string directory);

} // namespace oribel

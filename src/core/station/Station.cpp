/*
 * Starts the station and holds its settings. Demarrer lays down the defaults, reads the site file
 * and the configuration over them, works out from the folders whether this is a workstation,
 * checks the printer, cleans leftovers and hands waiting records to the spool. The order matters,
 * since later stages read fields that earlier ones set. A settings file that cannot be read does
 * not stop the start: it is noted and the defaults stay.
 */
#include "station/Station.h"

#include "station/Clock.h"
#include "station/ConfigurationFile.h"
#include "station/Dialogs.h"
#include "station/PrinterService.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/FileSystems.h"
#include "storage/Notes.h"
#include "storage/RecordSpool.h"
#include "storage/TextCodec.h"
#include "storage/TextFile.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

// Used by VerifierImprimante as a ruler: what counts is how much of it fits the printable width,
// so rewording it can change LargeurImpression.
constexpr const char* ReferencePrinterText =
    "ATTENTION : Vous ne trouverez dans vos résultats que ce que vous y avez mis... Vous trouverez peut être des "
    "affirmations contradictoires. Ne vous inquiétez pas ces contradictions peuvent être très riches.";

constexpr const char* InterlocuteurPsyEN = "la ou le Psychologue de l'Education Nationale (spécialité éducation, "
                                           "développement et conseil en orientation scolaire et professionnelle)";
constexpr const char* InterlocuteurGenerique = "la personne responsable de l'orientation";
constexpr const char* InterlocuteurBelgique = "le Centre PMS ";

// Start-up shows no dialog: a station file that is there but cannot be read is noted on stderr and the
// defaults hold.
void noteUnreadable(const std::filesystem::path& path, ReadFailure failure) {
    if (failure == ReadFailure::None || failure == ReadFailure::Missing)
        return;
    const char* why = failure == ReadFailure::NotRegular ? "n'est pas un fichier ordinaire"
                      : failure == ReadFailure::TooLarge ? "est trop volumineux"
                                                         : "ne peut pas être lu";
    writeNote(path.string() + " " + why + " : il est ignoré, les valeurs par défaut s'appliquent.");
}

} // namespace

// A last backslash becomes a slash and a missing separator is added: "results\" and "results" both
// give "results/", and an empty text gives "/". Inner backslashes stay.
std::string withFinalSeparator(std::string directory) {
    if (!directory.empty() && directory.back() == '\\')
        directory.back() = '/';
    if (directory.empty() || directory.back() != '/')
        directory += '/';
    return directory;
}

Station::Station(std::filesystem::path directory, const Clock& clock, Dialogs& dialogs, PrinterService& printer,
                 const ModuleRegistry& modules)
    : m_directory(std::move(directory)), m_clock(clock), m_dialogs(dialogs), m_printer(printer), m_modules(modules) {
    appliquerDefauts();
}

std::filesystem::path Station::fichierStation(std::string_view name) const {
    return resolveNoCase(m_directory, name);
}

std::filesystem::path Station::cheminDossier(const std::string& dossier) const {
    std::filesystem::path path(dossier);
    return path.is_relative() ? m_directory / path : path;
}

std::string Station::currentDirectoryText() const {
    std::string text = m_directory.string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// These are the values LireConfiguration falls back on for absent lines. Both folders start at the
// station's own directory; ratios, site and passation are untouched.
void Station::appliquerDefauts() {
    ModePassation = 4;
    PoliceNom = "Arial";
    PoliceTaille = 9;
    PoliceGras = false;
    PoliceItalique = false;
    DossierResultats = currentDirectoryText();
    DossierCommun = currentDirectoryText();
    SourceDocumentaire = 1;
    StopAffiche = true;
    EditionBelgique = false;
}

void Station::lireSite() {
    const std::filesystem::path path = fichierStation(NomFichierSite);
    ReadFailure failure = ReadFailure::None;
    site = readSiteIdentity(path, failure);
    noteUnreadable(path, failure);
}

void Station::Demarrer(ScreenSize screen) {
    m_screen = screen;
    VersionTexte = VersionFrance;
    appliquerDefauts();
    lireSite();

    // Tested before EcrireConfigurationInitiale, which may create the file and so hide a first
    // start.
    const bool configurationPresente = FichierExiste(fichierStation(NomFichierConfiguration).string());
    if (!configurationPresente)
        PremierLancement = true;

    ratios = computeRatios(screen.widthTwips, screen.heightTwips, DesignWidthTwips);

    if (configurationPresente) {
        LireConfiguration();
        // Known before the printer check so that a workstation gets its own message.
        PosteReseau = estPosteReseau();
        VerifierImprimante();
        passation.SerieJunior = false;
        PassationReduite = false;
        if (EditionBelgique) {
            SourceDocumentaire = 2;
            echangerNormesBelges();
        }
    } else {
        EcrireConfigurationInitiale(screen);
    }

    if (EditionBelgique)
        VersionTexte = VersionBelgique;

    // Asked again because the first-start branch has not asked; it also sets commonFolderShared
    // for the cleaning below.
    PosteReseau = estPosteReseau();
    if (PosteReseau) {
        // A workstation keeps its results in its own directory, whatever folder the configuration
        // names.
        DossierResultats = currentDirectoryText() + "/";
        ratios = computeRatios(screen.widthTwips, screen.heightTwips, DesignWidthTwipsWide);
    } else if (!passation.ImpressionDifferee) {
        // On a first start this is the first check. With a configuration it repeats the one above,
        // unless printing is already deferred, as that check does when it finds no printer.
        VerifierImprimante();
    }

    DossierResultats = withFinalSeparator(DossierResultats);
    DossierCommun = withFinalSeparator(DossierCommun);
    // What writers killed mid-write left behind.
    removeStaleTemporaries(m_directory);
    // A results folder on a share is cleaned by the listing of its saves, in the background.
    if (const auto results = mountOf(cheminDossier(DossierResultats));
        !results || !isSharedFileSystemType(results->type))
        removeStaleTemporaries(cheminDossier(DossierResultats));
    // A share is never touched here: the child that sends the spool cleans it.
    if (!commonFolderShared)
        removeStaleTemporaries(cheminDossier(DossierCommun));
    // Records a share did not take, and files of earlier identities to take back: sent by a child process,
    // not waited for.
    RecordSpool spool(m_directory, cheminDossier(DossierCommun), m_shareCalls);
    // With a shared common folder the spool is sent once even when empty, because the child also
    // cleans the share; m_spoolStarted keeps later calls from repeating that.
    if (spool.hasWork() || (commonFolderShared && !m_spoolStarted)) {
        m_spoolStarted = true;
        spool.send(std::chrono::milliseconds(0));
    }

    EditionComplete = true;
    passation.ModeImpression = 0;

    Interlocuteur = InterlocuteurPsyEN;
    if (ModePassation == 3)
        PassationReduite = true;
    if (site.ResponsableGenerique)
        Interlocuteur = InterlocuteurGenerique;
    // Tested last, so the Belgian wording wins over the generic one.
    if (EditionBelgique)
        Interlocuteur = InterlocuteurBelgique;

    const Date today = m_clock.today();
    DateAffichee = formatDate(today, true);
    VersionTexte = "Version " + VersionTexte;
    passation.ModeImpression = 0;
    DatePassation = formatDate(today, false);
}

// Decides by mounts. When the common folder is on a shared type of file system, this is a
// workstation unless the station's directory is known to sit on the same device: both on one share
// gives false. Otherwise it is one when the two folders lie on different file systems.
// commonFolderShared is set on the way, and Demarrer relies on it afterwards.
bool Station::estPosteReseau() {
    const std::filesystem::path commun = cheminDossier(DossierCommun);
    const std::optional<MountEntry> mount = mountOf(commun);
    commonFolderShared = mount && isSharedFileSystemType(mount->type);
    if (commonFolderShared) {
        const std::optional<MountEntry> own = mountOf(m_directory);
        return !own || own->device != mount->device;
    }
    return !onSameFileSystem(commun, m_directory);
}

void Station::NouveauDepart() {
    // A new pupil: in reduced passation no identification screen will empty the previous one's visit.
    passation.effacerIdentite();
    passation.ModuleTermine = false;
    passation.SerieJunior = false;
    passation.EditionTexte = false;
    passation.ChargeeDepuisSauvegarde = false;
    passation.EnRelecture = false;
    passation.ModulesARelire.clear();
}

// Puts the Belgian file in the place of oribel.etl: that one is first renamed OribelFrance.etl,
// then oribelBelgique.etl takes its name. On the next start oribelBelgique.etl is gone and nothing
// happens.
void Station::echangerNormesBelges() {
    auto belge = findFileNoCase(m_directory, "oribelBelgique.etl");
    if (!belge)
        return;
    // A rename onto an existing name fails: once OribelFrance.etl exists the swap never runs again.
    if (auto francais = findFileNoCase(m_directory, "oribel.etl"))
        if (!findFileNoCase(m_directory, "OribelFrance.etl"))
            renameNoReplace(*francais, m_directory / "OribelFrance.etl");
    // Checked on its own: after a stop between the two renames oribel.etl is missing, and the next
    // start finishes here. If the first rename failed, oribel.etl is still there and stays in use.
    if (!findFileNoCase(m_directory, "oribel.etl"))
        renameNoReplace(*belge, m_directory / "oribel.etl");
}

// Lays the file's values over the current ones, so appliquerDefauts must have run first: a line
// that gives no value leaves its field as it is.
void Station::LireConfiguration() {
    const std::filesystem::path path = fichierStation(NomFichierConfiguration);
    ReadFailure failure = ReadFailure::None;
    auto lines = readTextLines(path, MaxSettingsFileSize, failure);
    if (!lines) {
        noteUnreadable(path, failure);
        return;
    }
    std::string text;
    for (const std::string& line : *lines) {
        text += line;
        text += '\n';
    }
    const ConfigurationValues values = parseConfiguration(text);
    PoliceNom = values.policeNom.value_or(PoliceNom);
    PoliceTaille = values.policeTaille.value_or(PoliceTaille);
    PoliceGras = values.policeGras.value_or(PoliceGras);
    PoliceItalique = values.policeItalique.value_or(PoliceItalique);
    DossierResultats = values.dossierResultats.value_or(DossierResultats);
    DossierCommun = values.dossierCommun.value_or(DossierCommun);
    ModePassation = values.modePassation.value_or(ModePassation);
    SourceDocumentaire = values.sourceDocumentaire.value_or(SourceDocumentaire);
    // No fallback to the current value, unlike its neighbours: without the marker on this line the
    // edition is set to false.
    EditionBelgique = values.ligne10 && *values.ligne10 == EditionBelgeMarker;
    StopAffiche = values.stopAffiche.value_or(StopAffiche);
}

ConfigurationLines Station::lignesConfiguration() const {
    ConfigurationLines lines;
    lines.policeNom = PoliceNom;
    lines.policeTaille = PoliceTaille;
    lines.policeGras = PoliceGras;
    lines.policeItalique = PoliceItalique;
    lines.dossierResultats = DossierResultats;
    lines.dossierCommun = DossierCommun;
    lines.modePassation = ModePassation;
    lines.sourceDocumentaire = SourceDocumentaire;
    // Written from the current ratios; LireConfiguration does not take them back, as Demarrer
    // computes them from the screen each time.
    lines.ratioX = ratios.x;
    lines.ratioY = ratios.y;
    lines.editionBelgique = EditionBelgique;
    lines.stopAffiche = StopAffiche;
    return lines;
}

bool Station::EcrireConfiguration() {
    const std::filesystem::path path = fichierStation(NomFichierConfiguration);
    // A file the operator made read-only stays as it is: the settings hold for this run only.
    if (isReadOnly(path))
        return false;
    return replaceAtomically(path, encodeLinesCrLf(formatConfiguration(lignesConfiguration())));
}

// Demarrer ignores the result: if the file cannot be written, the run goes on with these defaults.
bool Station::EcrireConfigurationInitiale(ScreenSize screen) {
    appliquerDefauts();
    ratios = computeRatios(screen.widthTwips, screen.heightTwips, DesignWidthTwipsWide);
    return EcrireConfiguration();
}

// Chooses the printer, measures how many characters fit a line and reports a missing printer.
// PosteReseau must be known by then, as it picks the message.
void Station::VerifierImprimante() {
    // A results folder written relative in Oribel.Ini is the station's, wherever the program was started.
    m_printer.selectPrinter(site.Imprimante,
                            withFinalSeparator(cheminDossier(DossierResultats).string()) + "Impressions/");
    m_printer.setFont(PrinterFont{PoliceNom, PoliceTaille, PoliceGras, PoliceItalique});

    // Held as code points so that each pop_back drops a whole letter; in UTF-8 it could cut an
    // accented one in half.
    std::u32string text = utf8ToCodePoints(ReferencePrinterText);
    const double printable = m_printer.printableWidth();
    while (!text.empty() && printable < m_printer.textWidth(codePointsToUtf8(text)))
        text.pop_back();
    // Seven characters are kept back and the width is at least 55: if 90 fit the result is 83, if
    // 60 fit it is 55.
    LargeurImpression = std::max(static_cast<int>(text.size()) - 7, 55);

    const bool available = m_printer.available();
    if (!available && !ImprimanteSignalee) {
        if (!PosteReseau) {
            ImprimanteSignalee = true;
            m_dialogs.message(std::string("Vous n'avez pas d'imprimante active sur ce poste") + CrLf, "ORIBEL",
                              MessageIcon::Warning, MessageButtons::Ok);
            passation.ModeImpression = 1;
        } else {
            m_dialogs.message(joinLines({"Vous n'avez pas d'imprimante sur ce poste",
                                         "Les impressions se feront à partir de la tête de réseau."}),
                              "ORIBEL", MessageIcon::Warning, MessageButtons::Ok);
            ImprimanteSignalee = true;
        }
    }
    // Outside the block above, so that a missing printer defers printing even when it has been
    // reported already.
    if (!available)
        passation.ImpressionDifferee = true;
}

} // namespace oribel

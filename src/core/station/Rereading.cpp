#include "station/Rereading.h"

#include "station/Clock.h"
#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/Navigator.h"
#include "station/SaveFile.h"
#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/TextFormat.h"

#include <algorithm>
#include <optional>

namespace oribel {

namespace {

// Points the station's text reports to a buffer for as long as it lives.
class TextReportsInMemory {
public:
    TextReportsInMemory(Station& station, std::string& buffer) : m_station(station) {
        station.textReportBuffer = &buffer;
    }
    ~TextReportsInMemory() { m_station.textReportBuffer = nullptr; }
    TextReportsInMemory(const TextReportsInMemory&) = delete;
    TextReportsInMemory& operator=(const TextReportsInMemory&) = delete;

private:
    Station& m_station;
};

// Why the text file could not be written, after "Impossible d'écrire le fichier PATH".
std::string raisonEchec(ReplaceStatus status) {
    switch (status) {
    case ReplaceStatus::Symlink:
        return " : c'est un lien symbolique, qui n'est pas suivi.";
    case ReplaceStatus::NotRegular:
        return " : ce n'est pas un fichier ordinaire.";
    default:
        return ".";
    }
}

// Once the report is written under its name, the earlier reports spelt otherwise go: regular files whose
// names differ from it only in letter case. A link is left alone, and so is the report itself where the
// file system folds letter case (another spelling then names the same file).
void removeOtherSpellings(const std::filesystem::path& report) {
    const std::optional<FileIdentity> written = fileIdentity(report);
    const auto entries = listDirectory(report.parent_path());
    if (!written || !entries)
        return;
    const std::string name = report.filename().string();
    for (const DirectoryEntry& entry : *entries) {
        if (entry.name == name || !equalsNoCase(entry.name, name))
            continue;
        const std::filesystem::path other = report.parent_path() / entry.name;
        if (entryKind(other) == EntryKind::Regular && fileIdentity(other) != written)
            removeFile(other);
    }
}

} // namespace

Sortie ProduireSorties(Station& station, PrintProgress& progress, const std::string& name, bool supprimerApresSortie) {
    Passation& p = station.passation;
    const std::filesystem::path directory = station.cheminDossier(station.DossierResultats);
    Sortie sortie;
    p.ChargeeDepuisSauvegarde = true;
    p.NomPrenom = name;
    const SaveRead read = lireSauvegarde(station, name);
    if (read.status == SaveReadStatus::Missing)
        return sortie;
    if (read.status != SaveReadStatus::Loaded) {
        const std::string text = read.status == SaveReadStatus::NotASave ? messagePasUneSauvegarde(name) : read.message;
        station.dialogs().message(text, "ORIBEL", MessageIcon::Warning, MessageButtons::Ok);
        sortie.status = SortieStatus::PasUneSauvegarde;
        return sortie;
    }
    p.NomPrenom = enMajuscules(name);
    station.DatePassation = read.header.date.value_or(formatDate(station.clock().today(), false));

    // Reports of saved visits include the page of the pupil's answers.
    station.ImprimerReponses = true;
    // Text reports are composed whole in memory, then take the place of the earlier file in one rename: a
    // failure leaves it as it was.
    std::string texte;
    bool written = true;
    {
        std::optional<TextReportsInMemory> inMemory;
        if (p.EditionTexte)
            inMemory.emplace(station, texte);
        for (const Module* module : station.modules().ordreSorties(read.header.junior)) {
            if (!module->tenuePar(p))
                continue;
            if (p.EditionTexte)
                written = module->editionTexte(station) == WriteStatus::Ok && written;
            else
                module->imprimer(station, progress);
        }
    }
    ReplaceStatus replaced = ReplaceStatus::Replaced;
    if (p.EditionTexte) {
        sortie.fichierTexte = directory / (p.NomPrenom + ".txt");
        if (written && !texte.empty()) {
            replaced = replaceRegularFile(sortie.fichierTexte, texte);
            if (replaced == ReplaceStatus::Replaced)
                removeOtherSpellings(sortie.fichierTexte);
        }
        written = written && replaced == ReplaceStatus::Replaced;
    }

    sortie.status = written ? SortieStatus::Produite : SortieStatus::EcritureEchouee;
    if (!written) {
        std::string text = "Impossible d'écrire le fichier " + sortie.fichierTexte.string() + raisonEchec(replaced);
        if (supprimerApresSortie)
            text += std::string(CrLf) + "La sauvegarde « " + name + " » est conservée.";
        station.dialogs().message(text, "Edition en fichier texte", MessageIcon::Error, MessageButtons::Ok);
        return sortie;
    }
    // A save goes only once its reports are out.
    if (supprimerApresSortie)
        if (auto save = findFileNoCase(directory, name))
            removeFile(*save);
    return sortie;
}

bool ChargerPourAffichage(Station& station, Navigator& navigator, const std::string& name) {
    Passation& p = station.passation;
    p.ChargeeDepuisSauvegarde = p.EnRelecture = p.ImpressionDifferee = true;
    // The result screens then offer no printing.
    p.ModeImpression = 1;
    p.ModulesARelire.clear();
    const SaveRead read = lireSauvegarde(station, name);
    std::string refus;
    switch (read.status) {
    case SaveReadStatus::Loaded:
        break;
    case SaveReadStatus::Missing:
        refus = name + " ne se trouve plus dans " + station.DossierResultats;
        break;
    case SaveReadStatus::NotASave:
        refus = messagePasUneSauvegarde(name);
        break;
    case SaveReadStatus::Unreadable:
    case SaveReadStatus::StationFile:
        refus = read.message;
        break;
    }
    if (refus.empty()) {
        for (const Module* module : station.modules().ordreSorties(read.header.junior))
            if (module->tenuePar(p))
                p.ModulesARelire.emplace_back(module->code());
        if (p.ModulesARelire.empty())
            refus = name + " ne contient aucun résultat à afficher.";
    }
    if (!refus.empty()) {
        station.dialogs().message(refus, "ORIBEL", MessageIcon::Warning, MessageButtons::Ok);
        navigator.reloadHome();
        return false;
    }
    navigator.show(station.modules().parCode(p.ModulesARelire.front())->premierEcranResultat());
    return true;
}

void relectureSuivante(Station& station, Navigator& navigator, std::string_view quitte,
                       std::initializer_list<std::string_view> suivants) {
    std::vector<std::string>& restants = station.passation.ModulesARelire;
    std::erase(restants, quitte);
    auto restant = [&](std::string_view code) {
        return std::find(restants.begin(), restants.end(), code) != restants.end() && station.modules().parCode(code);
    };
    for (std::string_view code : suivants)
        if (restant(code)) {
            navigator.show(station.modules().parCode(code)->premierEcranResultat());
            return;
        }
    for (const std::string& code : restants)
        if (restant(code)) {
            navigator.show(station.modules().parCode(code)->premierEcranResultat());
            return;
        }
    restants.clear();
    navigator.reloadHome();
}

} // namespace oribel

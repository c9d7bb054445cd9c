#include "station/Rereading.h"

#include "station/Clock.h"
#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/Station.h"
#include "storage/TextFormat.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "station/SaveFile.h"

namespace oribel {

Sortie ProduireSorties(Station& station, PrintProgress& progress, const std::string& name, bool supprimerApresSortie) {
    Passation& p = station.passation;
    const std::filesystem::path directory = station.cheminDossier(station.DossierResultats);
    Sortie sortie;
    p.ChargeeDepuisSauvegarde = true;
    p.NomPrenom = name;
    const SaveRead read = lireSauvegarde(station, name);
    if (read.status == SaveReadStatus::Missing)
        return sortie;
    if (read.status == SaveReadStatus::NotASave || read.status == SaveReadStatus::Unreadable) {
        const std::string text = read.status == SaveReadStatus::NotASave ? messagePasUneSauvegarde(name) : read.message;
        station.dialogs().message(text, "ORIBEL", MessageIcon::Warning, MessageButtons::Ok);
        sortie.status = SortieStatus::PasUneSauvegarde;
        return sortie;
    }
    // Only a save may replace its text file: NAME.txt of anything else is left alone.
    if (p.EditionTexte)
        if (auto earlier = findFileNoCase(directory, name + ".TXT"))
            removeFile(*earlier);
    p.NomPrenom = enMajuscules(name);
    station.DatePassation = read.header.date.value_or(formatDate(station.clock().today(), false));

    // Reports of saved visits include the page of the pupil's answers.
    station.ImprimerReponses = true;
    bool written = true;
    for (const Module* module : station.modules().ordreSorties(read.header.junior)) {
        if (!module->tenuePar(p))
            continue;
        if (p.EditionTexte)
            written = module->editionTexte(station) == WriteStatus::Ok && written;
        else
            module->imprimer(station, progress);
    }

    sortie.status = written ? SortieStatus::Produite : SortieStatus::EcritureEchouee;
    if (p.EditionTexte)
        sortie.fichierTexte = resolveNoCase(directory, p.NomPrenom + ".txt");
    if (!written) {
        std::string text = "Impossible d'écrire le fichier " + sortie.fichierTexte.string() + ".";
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

} // namespace oribel

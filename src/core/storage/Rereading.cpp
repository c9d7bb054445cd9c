#include "storage/Rereading.h"

#include "personality/EppScoring.h"
#include "personality/NormsFile.h"
#include "reports/EppReport.h"
#include "reports/TextReport.h"
#include "station/Clock.h"
#include "station/Dialogs.h"
#include "station/Station.h"
#include "station/TextFormat.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/SaveFile.h"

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

    bool written = true;
    if (!read.header.junior) {
        if (read.sommeReponsesEPP != 0) {
            const auto norms = NormsFile::loadEpp(station.directory(), p.Sexe, p.Situation);
            const EppResults results = EppScoring::scorePassation(p, norms.norms);
            station.ImprimerReponses = true;
            if (p.EditionTexte)
                written = EditionTexteEPP(station, results) == WriteStatus::Ok && written;
            else
                ImprimeEPP(station, progress, results);
        }
        // The reports of EVP, EAR, ELA and EAR5 follow here in that order as those modules arrive.
    }
    // A junior save gives the reports of EPP5, ELA, EAR5 and EAR in that order as those modules arrive.

    sortie.status = written ? SortieStatus::Produite : SortieStatus::EcritureEchouee;
    if (p.EditionTexte)
        sortie.fichierTexte = textReportPath(directory, p.NomPrenom);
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

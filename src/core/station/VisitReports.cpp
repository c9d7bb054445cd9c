/*
 * Runs the text reports of the modules the pupil took, one after the other, into a single file,
 * and sums up what went wrong in one warning. The file name is checked once, before the first
 * report, because the reports then add to that same file.
 */
#include "station/VisitReports.h"

#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/Station.h"
#include "storage/TextFormat.h"
#include "storage/FileNames.h"

namespace oribel {

namespace {

constexpr const char* TitreEdition = "Edition en fichier texte";

// The line about the save is added only if a file named NomPrenom, without extension, is found at
// that moment.
void signaler(Station& station, const std::string& probleme) {
    const Passation& p = station.passation;
    std::string text = probleme;
    if (findFileNoCase(station.cheminDossier(station.DossierResultats), p.NomPrenom))
        text += std::string(CrLf) + "Vos résultats restent dans la sauvegarde « " + p.NomPrenom + " ».";
    station.dialogs().message(text, TitreEdition, MessageIcon::Warning, MessageButtons::Ok);
}

} // namespace

int EditionTexteVisite(Station& station) {
    const Passation& p = station.passation;
    const std::string fichier = station.DossierResultats + p.NomPrenom + ".txt";
    // The reports of a visit start a file of their own: an earlier pupil's file is never added to.
    if (findFileNoCase(station.cheminDossier(station.DossierResultats), p.NomPrenom + ".txt")) {
        signaler(station, "Le fichier " + fichier + " existe déjà : vos comptes rendus n'y ont pas été écrits.");
        // Counts as one failure however many modules were taken, since none was tried.
        return 1;
    }
    int failures = 0;
    WriteStatus worst = WriteStatus::Ok;
    auto note = [&](WriteStatus status) {
        if (status == WriteStatus::Ok)
            return;
        ++failures;
        // Failed sticks once seen: Locked then Failed, or the reverse, both end in the general
        // message, and the "other station" one needs every failure to be short of Failed.
        if (worst != WriteStatus::Failed)
            worst = status;
    };
    for (const Module* module : station.modules().modules())
        if (module->tenuePar(p))
            note(module->editionTexte(station));
    if (worst == WriteStatus::Locked)
        signaler(station, "Le fichier " + fichier +
                              " est utilisé par un autre poste : vos comptes rendus n'ont pas pu y être écrits.");
    else if (worst == WriteStatus::Failed)
        signaler(station, "Impossible d'écrire vos comptes rendus dans le fichier " + fichier + ".");
    return failures;
}

} // namespace oribel

/*
 * Takes the names in order, prepares the station's shared passation for each one, lets
 * ProduireSorties make its reports, and writes or tells the outcome according to the status. A
 * save that fails does not stop the run: it is counted, and that count alone decides the exit
 * code.
 */
#include "SaveReports.h"

#include "Command.h"
#include "station/Station.h"

#include <ostream>

namespace oribel::admin {

int produceSaveReports(AdminContext& context, Station& station, const Arguments& names, ReportsTo to,
                       const std::function<std::vector<std::string>(const Sortie&)>& produced) {
    Passation& p = station.passation;
    p.EnRelecture = false;
    int failures = 0;
    for (const std::string& name : names) {
        // Set on each turn, so that every save starts from its own name and the chosen channel,
        // whatever the previous one left in the passation.
        p.EditionTexte = to == ReportsTo::TextFiles;
        p.FichierSauvegarde = name;
        p.NomPrenom = name;
        const Sortie sortie = ProduireSorties(station, context.progress, name);
        switch (sortie.status) {
        case SortieStatus::Produite:
            for (const std::string& line : produced(sortie))
                context.out << name << " : " << line << "\n";
            break;
        case SortieStatus::Absente:
            tell(context.err, name + " : aucune sauvegarde de ce nom dans " +
                                  shown(station.cheminDossier(station.DossierResultats)));
            ++failures;
            break;
        case SortieStatus::PasUneSauvegarde:
        case SortieStatus::EcritureEchouee:
            ++failures; // already told through the dialogs
            break;
        }
    }
    // An empty list of names also gives ExitDone, since nothing failed.
    return failures == 0 ? ExitDone : ExitFailed;
}

} // namespace oribel::admin

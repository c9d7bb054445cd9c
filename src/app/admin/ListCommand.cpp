// list: the saves of the results directory, as the re-reading window lists them.
#include "Commands.h"
#include "station/SaveFile.h"
#include "station/Station.h"
#include "storage/SaveNames.h"

#include <ostream>

namespace oribel::admin {

int runList(AdminContext& context, const Arguments&) {
    const std::unique_ptr<Station> station = context.openStation();
    if (!station)
        return ExitUsage;
    const ListeSauvegardes liste =
        listerSauvegardes(station->cheminDossier(station->DossierResultats), station->directory());
    // A name is one line on a terminal, whatever characters it holds.
    for (const std::string& name : liste.noms)
        context.out << printableName(name) << '\n';
    for (const std::string& name : liste.illisibles)
        tell(context.err, printableName(name) + " ne peut pas être lu : vérifiez qu'il est accessible.");
    if (liste.noms.empty() && liste.illisibles.empty())
        tell(context.err, "Aucune sauvegarde");
    return liste.illisibles.empty() ? ExitDone : ExitFailed;
}

} // namespace oribel::admin

// export-text NOM...: the reports of saves as text files in the results directory.
#include "Commands.h"
#include "SaveReports.h"
#include "station/Station.h"

namespace oribel::admin {

int runExportText(AdminContext& context, const Arguments& names) {
    if (names.empty())
        return fail(context.err, "export-text attend au moins un nom de sauvegarde.");
    const std::unique_ptr<Station> station = context.openStation();
    if (!station)
        return ExitUsage;
    return produceSaveReports(context, *station, names, ReportsTo::TextFiles,
                              [](const Sortie& sortie) { return std::vector{shown(sortie.fichierTexte)}; });
}

} // namespace oribel::admin

// The reports of saved visits, one save after the other: what export-text and print share.
#pragma once

#include "Command.h"
#include "station/Rereading.h"

#include <functional>

namespace oribel::admin {

enum class ReportsTo { Printer, TextFiles };

// Produces the reports of each save of `names` from the station's results directory. A produced save
// gets the line "NAME : " + each text of produced(sortie) on the output stream; a missing one is told on
// the error stream, a file that is not a save through the station's dialogs. ExitDone when every save was
// produced, else ExitFailed.
int produceSaveReports(AdminContext& context, Station& station, const Arguments& names, ReportsTo to,
                       const std::function<std::vector<std::string>(const Sortie&)>& produced);

} // namespace oribel::admin

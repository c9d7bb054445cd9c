// The EPP report: the categories ranked by score, the distribution of the answers, the explanation of
// each category, the comparison with the population norms, the reminder on building a career plan and
// the statements grouped by the answer given: on the printer in a complete or a simplified edition, in
// the pupil's text file always with the complete content.
#pragma once

#include "reports/TextReport.h"
#include "station/Module.h"

namespace oribel {

struct EppResults;

// The report of the station's passation, scored against the norms file on disk.
extern const ModuleReport RapportEPP;

// Prints the report in the station's report font: the complete edition, or the simplified one when
// EditionComplete is false. The complete edition prints the answers as a second document, and only
// with ImprimerReponses; the simplified one lists the answers by question number.
void ImprimeEPP(Station& station, PrintProgress& progress, const EppResults& results);

// Sets EditionComplete, then appends the report to the pupil's text file, its heading in every case.
WriteStatus EditionTexteEPP(Station& station, const EppResults& results);

// The heading and body that EditionTexteEPP appends. They refer to station and results, which must
// outlive the returned report.
TextReport eppTextReport(const Station& station, const EppResults& results);

} // namespace oribel

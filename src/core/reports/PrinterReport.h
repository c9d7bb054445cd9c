// The frame of a printer report: the progress window shown, the report font applied, the report's
// statements, the document ended, the window hidden in every case. Without a printer nothing is
// printed; printer failures are skipped silently by the printer service.
#pragma once

#include "reports/PrinterReportSink.h"
#include "station/PrintProgress.h"

#include <functional>

namespace oribel {

class ReportSink;

void printReport(PrinterService& printer, PrintProgress& progress, const PrinterReportSettings& settings,
                 const std::function<void(ReportSink&)>& body);

} // namespace oribel

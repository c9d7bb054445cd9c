// The frame of a printer report: the progress window shown, the report font applied, the report's
// statements, the document ended, the window hidden in every case. Without a printer nothing is
// printed; printer failures are skipped silently by the printer service.
#pragma once

#include "reports/PrinterReportSink.h"

#include <functional>

namespace oribel {

class ReportSink;

// The progress window "Impression", shown without blocking while a report prints.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
};

void printReport(PrinterService& printer, PrintProgress& progress, const PrinterReportSettings& settings,
                 const std::function<void(ReportSink&)>& body);

} // namespace oribel

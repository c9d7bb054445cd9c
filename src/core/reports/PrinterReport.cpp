// Printer report frame.
#include "reports/PrinterReport.h"

namespace oribel {

namespace {

// Frames a print job. The guard is built right after show(), so an early return or an exception
// also hides the window; the sink, declared later, is destroyed first and ends its open document
// before that.
class HideOnExit {
public:
    explicit HideOnExit(PrintProgress& progress) : m_progress(progress) {}
    ~HideOnExit() { m_progress.hide(); }
    HideOnExit(const HideOnExit&) = delete;
    HideOnExit& operator=(const HideOnExit&) = delete;

private:
    PrintProgress& m_progress;
};

} // namespace

void printReport(PrinterService& printer, PrintProgress& progress, const PrinterReportSettings& settings,
                 const std::function<void(ReportSink&)>& body) {
    progress.show();
    const HideOnExit hide(progress);
    if (!printer.available())
        return;
    PrinterReportSink sink(printer, settings);
    sink.applyFont();
    if (body)
        body(sink);
    sink.endDocument();
}

} // namespace oribel

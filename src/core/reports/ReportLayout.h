// The entry points every module's report shares, written once: printing it (progress window, report font,
// the document ended) and appending it to the pupil's text file (its heading when the file is new). A
// module's report file gives only its layout: what it reads of the station, once, and how each channel
// lays that out.
#pragma once

#include "reports/PrinterReport.h"
#include "reports/ReportHeading.h"
#include "reports/TextReport.h"
#include "station/Module.h"
#include "station/Station.h"

#include <memory>
#include <string>
#include <string_view>

namespace oribel {

class ReportSink;

// How one module's report lays out Data, what it shows, on each channel.
template <class Data> struct ReportLayout {
    std::string_view code; // its printer settings: "EAR"
    void (*printed)(ReportSink&, const Station&, const Data&) = nullptr;
    void (*text)(ReportSink&, const Data&) = nullptr;
    // The heading of the pupil's text file, read from the station when the report is written.
    void (*textHeading)(ReportSink&, const Station&) = printTextFileHeading;
    bool textHeadingAlways = false;
};

// Prints data in the station's report font.
template <class Data>
void printLaidOut(Station& station, PrintProgress& progress, const ReportLayout<Data>& layout, const Data& data) {
    printReport(station.printer(), progress, PrinterReportSettings::forStation(station, std::string(layout.code)),
                [&](ReportSink& s) { layout.printed(s, station, data); });
}

// The text report of data; station must outlive it.
template <class Data>
TextReport textLaidOut(const Station& station, const ReportLayout<Data>& layout, std::shared_ptr<const Data> data) {
    return {[&station, heading = layout.textHeading](ReportSink& s) { heading(s, station); },
            [data, text = layout.text](ReportSink& s) { text(s, *data); }, layout.textHeadingAlways};
}

// The module's report that reads Data from the station, then lays it out.
template <class Data> ModuleReport laidOutReport(Data (*read)(const Station&), ReportLayout<Data> layout) {
    return {[read, layout](Station& station, PrintProgress& progress) {
                printLaidOut(station, progress, layout, read(station));
            },
            [read, layout](Station& station) {
                return writeTextReport(station,
                                       textLaidOut(station, layout, std::make_shared<const Data>(read(station))));
            }};
}

} // namespace oribel

// The ELA report, computed once from the passation's ScoreELA and laid out per channel.
#include "values/ElaReport.h"

#include "reports/ReportFormat.h"
#include "reports/ReportLayout.h"
#include "reports/ReportSink.h"
#include "station/Station.h"
#include "values/ElaBank.h"
#include "values/PairScoring.h"

namespace oribel {

namespace {

const std::string Title = "ORIBEL - ELA     Résultats de l'Exploration Lieux et Ambiances";

// The count starts in this column; the place labels are 23 characters wide, so none of them
// reaches it.
constexpr int CountTab = 25;
constexpr int EqualsPerChoice = 5;

const ReportHeading PrintedHeading{.emptyLinesBefore = 2,
                                   .siteIndent = "  ",
                                   .emptyLinesBetween = 2,
                                   .questionnaire = "  Questionnaire ",
                                   .beforeName = " de ",
                                   .beforeDate = "  passé le "};

// The counts are indexed by place number minus 1, while order holds the place numbers themselves,
// 1 to 8, best first.
struct ElaReportData {
    PairCounts counts{};
    std::array<int, PairItemCount> order{};
};

// Reads everything from the stored score line, not from a running questionnaire, so a passation
// loaded from a save can be reported in the same way. The counts must be read before they are
// ranked.
ElaReportData reportData(const Station& station) {
    ElaReportData data;
    data.counts = PairScoring::readScoreLine(station.passation.ScoreELA);
    data.order = PairScoring::rankByCount(data.counts);
    return data;
}

// 100 em dashes on the printer (cut at the page edge), 75 in the text file.
std::string rule(const ReportSink& s) {
    return s.rule(PrinterRuleShort);
}

void placeLines(ReportSink& s, const ElaReportData& d) {
    for (int place : d.order) {
        const int count = d.counts[static_cast<std::size_t>(place - 1)];
        // A count of 4 draws 20 signs. The count must not be negative, since the cast would turn
        // it into an enormous length.
        s.print({ElaBank::place(place).reportLabel, Tab{CountTab}, Number{count},
                 std::string(static_cast<std::size_t>(EqualsPerChoice * count), '=')});
        s.print();
    }
    s.print({rule(s)});
    s.print();
}

void writePrinted(ReportSink& s, const Station& station, const ElaReportData& d) {
    printReportHeading(s, station, PrintedHeading);
    ruledTitle(s, "  " + Title, PrinterRuleShort);
    s.print();
    placeLines(s, d);
    // Definitions follow the order of the bank, not the ranking above them. On paper each has an
    // empty line before it; the text file sets them close together.
    for (const PairItem& place : ElaBank::places()) {
        s.print();
        s.print({"  " + std::string(place.definition)});
    }
    s.print();
    s.print();
    s.print({rule(s)});
}

// Takes no Station and writes no heading, unlike writePrinted, which prints its own from
// PrintedHeading.
void writeText(ReportSink& s, const ElaReportData& d) {
    s.print();
    ruledTitle(s, Title, PrinterRuleShort);
    s.print();
    placeLines(s, d);
    for (const PairItem& place : ElaBank::places())
        s.print({"  " + std::string(place.definition)});
    s.print();
    s.print();
    s.print({rule(s)});
}

} // namespace

// The functions are passed, not called, so no passation is read when this object is initialised.
const ModuleReport RapportELA = laidOutReport(reportData, {"ELA", writePrinted, writeText});

void ImprimeELA(Station& station, PrintProgress& progress) {
    RapportELA.imprimer(station, progress);
}

} // namespace oribel

// The report heading over either channel. Each part of the questionnaire line is its own statement,
// so that on the printer each is a run of its own.
#include "reports/ReportHeading.h"

#include "reports/ReportFormat.h"
#include "reports/ReportSink.h"
#include "station/Station.h"
#include "storage/TextFormat.h"

namespace oribel {

// Prints the site lines, an optional rule and the questionnaire line, taking the wording from
// heading and the values from station. The questionnaire and name statements leave the line open,
// and the date statement closes it, so a name left out does not break the line. textFileHeading
// supplies the wording for text files, which printTextFileHeading prints with a rule below.
void printReportHeading(ReportSink& sink, const Station& station, const ReportHeading& heading) {
    emptyLines(sink, heading.emptyLinesBefore);
    sink.print({heading.siteIndent + station.site.NomSite});
    sink.print({heading.siteIndent + station.site.AdresseSite + " " + station.site.ComplementSite});
    if (heading.ruleDashes > 0)
        sink.print({heading.siteIndent + sink.rule(heading.ruleDashes)});
    emptyLines(sink, heading.emptyLinesBetween);

    const std::string& name = station.passation.NomPrenom;
    sink.print({heading.questionnaire}, LineEnd::Open);
    if (!name.empty() || heading.nameAlways)
        sink.print({heading.beforeName + (heading.nameInCapitals ? enMajuscules(name) : name)}, LineEnd::Open);
    sink.print({heading.beforeDate + station.DatePassation});
}

ReportHeading textFileHeading(std::string_view beforeDate) {
    return {.emptyLinesBefore = 1,
            .siteIndent = "",
            .ruleDashes = 0,
            .emptyLinesBetween = 1,
            .questionnaire = "Questionnaire Oribel ",
            .beforeName = "de ",
            .nameAlways = true,
            .nameInCapitals = false,
            .beforeDate = std::string(beforeDate)};
}

void printTextFileHeading(ReportSink& sink, const Station& station) {
    printReportHeading(sink, station, textFileHeading());
    // A text sink draws TextRuleLength dashes whatever the argument; a printer sink would take the
    // count from it.
    sink.print({sink.rule(TextRuleLength)});
}

} // namespace oribel

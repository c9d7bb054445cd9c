// The heading of every report: the site lines (NomSite, then AdresseSite, a blank and ComplementSite)
// and the line naming the questionnaire, the pupil and the date of the passation. Each report places
// them with its own indents, spacing and wording, given as a ReportHeading; one per channel.
#pragma once

#include <string>
#include <string_view>

namespace oribel {

class ReportSink;
class Station;

struct ReportHeading {
    int emptyLinesBefore = 0;
    std::string siteIndent; // before each site line
    // Between the site lines and the questionnaire line: a rule of this many printer dashes after the
    // site indent (75 dashes in a text file; none when 0), then empty lines.
    int ruleDashes = 0;
    int emptyLinesBetween = 0;
    // The questionnaire line: questionnaire, then beforeName and the pupil's NomPrenom, then beforeDate
    // and DatePassation. The name part is left out when NomPrenom is empty, unless nameAlways.
    std::string questionnaire;
    std::string beforeName;
    bool nameAlways = false;
    bool nameInCapitals = false;
    std::string beforeDate;
};

// Prints the heading; the questionnaire line is the last line written.
void printReportHeading(ReportSink& sink, const Station& station, const ReportHeading& heading);

// The heading of a pupil's text file, the same for the modules but for the blanks before "passé le".
ReportHeading textFileHeading(std::string_view beforeDate = "  passé le ");

// The usual heading of a pupil's text file, then a rule.
void printTextFileHeading(ReportSink& sink, const Station& station);

} // namespace oribel

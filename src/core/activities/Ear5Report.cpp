// The EAR5 report. The trades and their ratings are read once (Ear5ReportData); both channels then write
// the same five groups with their own indents, rules and titles.
#include "activities/Ear5Report.h"

#include "activities/ActivityResults.h"
#include "activities/Ear5Session.h"
#include "activities/ItemFile.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLayout.h"
#include "reports/ReportSink.h"
#include "station/Station.h"

namespace oribel {

namespace {

// For the printer only: writeText starts with an empty line instead of this heading.
const ReportHeading PrintedHeading{.siteIndent = "  ",
                                   .emptyLinesBetween = 1,
                                   .questionnaire = "  Questionnaire métiers ",
                                   .beforeName = " de ",
                                   .beforeDate = "  passé le "};

// What sets the two channels apart once the heading is written.
struct Layout {
    std::string indent;        // before the headings and the first diploma line
    std::string bullet;        // before a trade's name
    std::string secondDiploma; // before the second diploma line
    std::string title;
};

// Values follow the order of the Layout members. All four are strings, so two of them swapped
// would still compile and show only in the report.
const Layout Printed{"  ", "  >>- ", "  ",
                     "ORIBEL - EAR5         Résultats de l'Exploration des Activités Recherchées"};
const Layout Text{"", " >>- ", "", "ORIBEL - EAR5         Résultats de l'Exploration des Métiers Recherchées"};

// What both channels write from, so that they work from the same trades and ratings. notes[i]
// belongs to the trade of rank i + 1 in `file`.
struct Ear5ReportData {
    FichierMetiers file;
    std::vector<int> notes;
    bool diplomas = true;
};

// The file is loaded before the ratings are worked out, because notesEAR5 limits them to the
// number of trades it declares. Without a usable file there are no ratings, and the report keeps
// its headings with nothing under them.
Ear5ReportData reportData(const Station& station) {
    Ear5ReportData data;
    data.file = chargerMetiers(station.fichierStation(NomFichierMetiers));
    data.notes = notesEAR5(data.file, station.passation.ReponsesEAR5);
    data.diplomas = !station.EditionBelgique;
    return data;
}

// Writes the trades of one rating in the order of the file. Each call goes through all the ratings
// again, and a rating nobody gave prints nothing.
void trades(ReportSink& s, const Ear5ReportData& d, const Layout& l, int note) {
    for (std::size_t i = 0; i < d.notes.size(); ++i) {
        if (d.notes[i] != note)
            continue;
        const Metier& trade = metier(d.file, static_cast<int>(i) + 1);
        s.print({l.bullet + trade.nom});
        // The two diploma lines go together, even when a trade's second one is empty.
        if (note >= 3 && d.diplomas) {
            s.print({l.indent + "Formation(s) possible(s) : " + trade.formation1});
            s.print({l.secondDiploma + trade.formation2});
        }
    }
}

// Ratings 4 and 3 have their own heading and end with a rule. Ratings 2, 1 and 0 share one heading
// but stay three runs, from the highest down, with an empty line between them that is printed even
// when a run is empty.
void groups(ReportSink& s, const Ear5ReportData& d, const Layout& l) {
    const std::string rule = s.rule(PrinterRuleShort);
    s.print({l.indent + "Vous avez trouvé les activités suivantes très intéressantes "});
    s.print();
    trades(s, d, l, 4);
    s.print({rule});
    s.print({l.indent + "Vous avez trouvé les activités suivantes intéressantes "});
    s.print();
    trades(s, d, l, 3);
    s.print({rule});
    s.print();
    s.print({l.indent + "Celles ci sont pour vous sans intérêt, peu, très peu intéressantes"});
    s.print();
    trades(s, d, l, 2);
    s.print();
    trades(s, d, l, 1);
    s.print();
    trades(s, d, l, 0);
}

// Takes the station as well as the data, because the printed heading is made from it. The title
// gets its indent here, as ruledTitle receives it ready to print.
void writePrinted(ReportSink& s, const Station& station, const Ear5ReportData& d) {
    printReportHeading(s, station, PrintedHeading);
    ruledTitle(s, Printed.indent + Printed.title, PrinterRuleShort);
    s.print();
    groups(s, d, Printed);
}

// Needs the data alone. Unlike the printed report it ends with a closing rule.
void writeText(ReportSink& s, const Ear5ReportData& d) {
    s.print();
    ruledTitle(s, Text.title, PrinterRuleShort);
    s.print();
    groups(s, d, Text);
    closingRule(s, PrinterRuleShort);
}

} // namespace

// Joins the one reading step to the two writers: reportData prepares what writePrinted and
// writeText receive.
const ModuleReport RapportEAR5 = laidOutReport(reportData, {"EAR5", writePrinted, writeText});

} // namespace oribel

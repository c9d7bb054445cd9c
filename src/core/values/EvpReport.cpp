// The EVP report. What it shows is computed once from the passation and the norms file (EvpReportData);
// the printer and the text file then lay it out section by section.
#include "values/EvpReport.h"

#include "personality/NormsFile.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLayout.h"
#include "reports/ReportSink.h"
#include "station/Station.h"
#include "values/EvpBank.h"
#include "values/PairScoring.h"

#include <optional>
#include <vector>

namespace oribel {

namespace {

const std::string Title = "ORIBEL - EVP     Résultats de l'Exploration des Valeurs Personnelles";
// Ends in "de" without a blank, and the population title is appended directly, so any blank
// between them has to come from the title.
const std::string Traitement = "Le traitement statistique des réponses de";
const std::string Classement = "donne le classement suivant:";
const std::string Informatif = "Cet ordre vous est donné à titre informatif et ne constitue EN AUCUN CAS";
const std::string Reference = "une référence ou une norme à laquelle il faudrait se conformer.";
const std::string Rappel = "Rappel de la définition des valeurs :";

// Column of the counts on paper; the text file uses the wider TextTab. Both lie beyond the longest
// label, "     Satisfaction intellectuelle", only in the text file's case, where 32 characters fit
// before column 35.
constexpr int PrinterTab = 30;
constexpr int TextTab = 35;
constexpr int EqualsPerChoice = 5;
// Both bounds are included in the search made by populationRanking.
constexpr int HighestFigure = 800;
constexpr int LowestFigure = 100;

const ReportHeading PrintedHeading{.emptyLinesBefore = 1,
                                   .siteIndent = "     ",
                                   .emptyLinesBetween = 1,
                                   .questionnaire = "     Questionnaire ",
                                   .beforeName = "   de ",
                                   .nameInCapitals = true,
                                   .beforeDate = "     passé le "};

struct Population {
    std::string title;
    std::vector<int> ranking; // values in the order of their population figures
};

// The data both channels share, so paper and text file show the same ranking. An empty population
// means that no norms were loaded, and the writers then list the definitions instead.
struct EvpReportData {
    PairCounts counts{};
    std::array<int, PairItemCount> order{};
    std::optional<Population> population;
};

// For each figure from 800 down to 100, the first value that has it: a value whose figure another value
// already has, or one outside 100..800, is left out.
std::vector<int> populationRanking(const std::array<int, PairItemCount>& figures) {
    std::vector<int> ranking;
    // Going down through the figures sorts the values without a separate sort. With figures 300,
    // 500, 300, 900 and the rest 50, 500 gives value 2 and 300 gives value 1; the result is {2,
    // 1}.
    for (int f = HighestFigure; f >= LowestFigure; --f)
        for (int v = 1; v <= PairItemCount; ++v)
            if (figures[static_cast<std::size_t>(v - 1)] == f) {
                ranking.push_back(v);
                // Leaves only the inner loop: the lowest-numbered value takes the figure and the
                // search goes on with the next lower one.
                break;
            }
    return ranking;
}

EvpReportData reportData(const Station& station) {
    const Passation& p = station.passation;
    EvpReportData data;
    data.counts = PairScoring::readScoreLine(p.ScoreEVP);
    data.order = PairScoring::rankByCount(data.counts);
    // The norms depend on the sex code and situation of the passation, so these must be set before
    // the report is computed.
    const auto lookup = NormsFile::loadValues(station.directory(), p.Sexe.code(), p.Situation);
    // The norms are dereferenced only when the status is Loaded. Any other status leaves the
    // population empty and the report is still produced, without a comparison.
    if (lookup.status == NormsStatus::Loaded)
        data.population = Population{lookup.norms->title, populationRanking(lookup.norms->figures)};
    return data;
}

std::string definition(int v) {
    return std::string(EvpBank::value(v).definition);
}

// -------------------------------------------------------------------------- sections of both channels

void valueLines(ReportSink& s, const EvpReportData& d, int tab) {
    // The order array holds value numbers from 1, hence the - 1 when indexing the counts.
    for (int v : d.order) {
        const int count = d.counts[static_cast<std::size_t>(v - 1)];
        // Five signs per choice, so a count of 3 gives 15. The count must not be negative, because
        // it is cast to an unsigned length.
        s.print({EvpBank::value(v).reportLabel, Tab{tab}, Number{count},
                 std::string(static_cast<std::size_t>(EqualsPerChoice * count), '=')});
        s.print();
    }
}

// counterIndent before each ranking counter.
void ranking(ReportSink& s, const Population& population, const std::string& indent, const std::string& counterIndent) {
    s.print();
    s.print({indent + Traitement + population.title});
    s.print({indent + Classement});
    s.print();
    // Numbers the printed lines, not the values: it runs 1, 2, 3 without gaps even when
    // populationRanking left a value out.
    long counter = 0;
    for (int v : population.ranking) {
        s.print({counterIndent, Number{++counter}, " " + definition(v)});
        s.print();
    }
    s.print();
    s.print({indent + Informatif});
    s.print({indent + Reference});
    s.print();
}

void definitions(ReportSink& s, const std::string& indent) {
    s.print({indent + Rappel});
    s.print();
    // Follows the numbering of the bank, whatever the pupil's own ranking.
    for (int v = 1; v <= PairItemCount; ++v) {
        s.print();
        s.print({indent + definition(v)});
    }
    s.print();
    s.print({indent + s.rule(PrinterRuleLong)});
}

void writePrinted(ReportSink& s, const Station& station, const EvpReportData& d) {
    const std::string indent = "     ";
    printReportHeading(s, station, PrintedHeading);
    ruledTitle(s, indent + Title, PrinterRuleLong, indent);
    valueLines(s, d, PrinterTab);
    s.print({"    " + s.rule(PrinterRuleLong)});
    s.print();
    // One section or the other closes the report. The population ranking already prints the
    // definition of each value it lists, so the separate list is used only without norms.
    if (d.population)
        ranking(s, *d.population, "    ", "    ");
    else
        definitions(s, "    ");
}

// The usual heading but for one blank before "passé le".
void textHeading(ReportSink& s, const Station& station) {
    // The closing rule belongs to the heading here, and writeText then starts with an empty line
    // and a rule of its own.
    printReportHeading(s, station, textFileHeading(" passé le "));
    s.print({s.rule(PrinterRuleLong)});
}

void writeText(ReportSink& s, const EvpReportData& d) {
    // Built once, since the same rule is printed three times around the title and the counts.
    const std::string rule = s.rule(PrinterRuleLong);
    s.print();
    s.print({rule});
    s.print();
    s.print({Title});
    s.print({rule});
    s.print();
    valueLines(s, d, TextTab);
    s.print({rule});
    s.print();
    if (d.population)
        ranking(s, *d.population, "", " ");
    else
        definitions(s, "");
    s.print();
    s.print();
}

} // namespace

// The fourth entry supplies this report's own text-file heading; the ELA report passes none.
const ModuleReport RapportEVP = laidOutReport(reportData, {"EVP", writePrinted, writeText, textHeading});

void ImprimeEVP(Station& station, PrintProgress& progress) {
    RapportEVP.imprimer(station, progress);
}

} // namespace oribel

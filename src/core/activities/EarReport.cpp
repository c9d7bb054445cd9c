// The EAR report. The activities and their ratings are read once (EarReportData); the printer and the text
// file then lay them out group by group.
#include "activities/EarReport.h"

#include "activities/ActivityResults.h"
#include "activities/ItemFile.h"
#include "activities/RatingQuestionnaire.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLayout.h"
#include "reports/ReportSink.h"
#include "station/Station.h"

#include <algorithm>

namespace oribel {

namespace {

// Lays out the EAR results for the printer and for the text file. reportData pairs the stored
// answer line with the activity file by position, and both writers receive the same EarReportData,
// so they show the same groups. Each writer goes through the ratings from 4 down to 0: the groups
// 4 and 3 carry the advice, and 2, 1 and 0 share one heading as bare names. A group without
// activities leaves no heading.
const std::string Title = "ORIBEL -EAR          Résultats de l'Exploration des Activités Recherchées";
const std::string TresInteressantes = "Vous avez trouvé les activités suivantes très intéressantes ";
const std::string Interessantes = "Vous avez trouvé les activités suivantes intéressantes ";
// The printer and the text file word this heading differently, "peu, très peu" against "peu ou
// très peu", so each layout has its own constant.
const std::string AutresImprime = "Vous avez jugé les suivantes sans intérêt, peu, très peu intéressantes";
const std::string AutresTexte = "Vous avez jugé les suivantes sans intérêt, peu ou très peu intéressantes";

const ReportHeading PrintedHeading{.siteIndent = "    ",
                                   .emptyLinesBetween = 1,
                                   .questionnaire = "     Questionnaire ",
                                   .beforeName = " de ",
                                   .nameInCapitals = true,
                                   .beforeDate = "   passé le "};

// What the report shows, read once.
struct EarReportData {
    FichierActivites file;
    std::vector<int> notes;
    std::string label; // empty: no reference lines
};

// The file is chosen by the station's present documentation source, while the ratings hold no
// activity names, only positions. Rating i therefore goes to whatever activity i of that file is
// now: a source or file changed since the answers were given changes the names printed beside
// them.
EarReportData reportData(const Station& station) {
    EarReportData data;
    data.file = chargerActivites(station.fichierStation(nomFichierActivites(station.SourceDocumentaire)));
    data.notes = notesDepuisLigne(station.passation.ReponsesEAR);
    data.label = libelleReference(station.SourceDocumentaire);
    return data;
}

// Asked before a heading is written, so that an empty group prints nothing.
bool any(const EarReportData& d, int note) {
    return std::find(d.notes.begin(), d.notes.end(), note) != d.notes.end();
}

// Calls f in file order. The index is zero-based but activite takes the item number from 1: the
// answer line " 4 0 3" gives the notes 4, 0, 3, and note 3 calls f with activity 3.
template <class F> void forEachRated(const EarReportData& d, int note, F&& f) {
    for (std::size_t i = 0; i < d.notes.size(); ++i)
        if (d.notes[i] == note)
            f(activite(d.file, static_cast<int>(i) + 1));
}

// The activities rated 2, 1 and 0 as plain names under one heading, each rating after the first set apart
// by a short rule; the heading and its underline after headingIndent, the rest after indent.
void others(ReportSink& s, const EarReportData& d, const std::string& heading, const std::string& headingIndent,
            const std::string& indent) {
    if (any(d, 2) || any(d, 1) || any(d, 0)) {
        s.print({headingIndent + heading});
        s.print({headingIndent + std::string(70, '-')});
    }
    const auto name = [&](const ItemActivite& item) { s.print({indent + ">>- " + item.texte}); };
    forEachRated(d, 2, name);
    // The rule belongs to the group it precedes, so a rating nobody gave leaves no rule behind.
    for (int note : {1, 0}) {
        if (!any(d, note))
            continue;
        s.print({indent + std::string(20, '-')});
        forEachRated(d, note, name);
    }
}

// ------------------------------------------------------------------------------------------ printer

void printedInteresting(ReportSink& s, const EarReportData& d, int note, const std::string& heading, int hyphens) {
    if (!any(d, note))
        return;
    s.print({"      " + heading});
    s.print({"      " + std::string(static_cast<std::size_t>(hyphens), '-')});
    forEachRated(d, note, [&](const ItemActivite& item) {
        s.print({"    >>- " + item.texte});
        if (!d.label.empty())
            ImprimeParagraphe(s, d.label + item.reference, s.lineWidth());
        ImprimeParagraphe(s, "Conseils : " + item.conseil, s.lineWidth());
    });
    s.print();
}

// Only the printed layout needs the station, for the heading with name and date.
void writePrinted(ReportSink& s, const Station& station, const EarReportData& d) {
    printReportHeading(s, station, PrintedHeading);
    ruledTitle(s, "    " + Title, PrinterRuleLong, "    ");
    printedInteresting(s, d, 4, TresInteressantes, 60);
    printedInteresting(s, d, 3, Interessantes, 55);
    others(s, d, AutresImprime, "     ", "    ");
}

// --------------------------------------------------------------------------------------------- text

void textInteresting(ReportSink& s, const EarReportData& d, int note, const std::string& heading, int hyphens) {
    if (!any(d, note))
        return;
    s.print({heading});
    s.print({std::string(static_cast<std::size_t>(hyphens), '-')});
    forEachRated(d, note, [&](const ItemActivite& item) {
        s.print({" >>- " + item.texte});
        if (!d.label.empty())
            s.print({d.label + item.reference});
        s.print({" Conseils : " + item.conseil});
        s.print();
    });
    s.print();
}

void writeText(ReportSink& s, const EarReportData& d) {
    ruledTitle(s, Title, PrinterRuleLong);
    textInteresting(s, d, 4, TresInteressantes, 60);
    textInteresting(s, d, 3, Interessantes, 55);
    others(s, d, AutresTexte, "", " ");
    closingRule(s, PrinterRuleLong);
}

} // namespace

// Reader and writers are handed over as functions, so no activity file is read when this object is
// built. The type reportData returns must stay the one both writers take.
const ModuleReport RapportEAR = laidOutReport(reportData, {"EAR", writePrinted, writeText});

} // namespace oribel

// The EPP5 report. What it shows is computed once from the passation (Epp5ReportData); the printer and the
// text file then lay it out section by section, sharing the sections whose lines differ only by indent.
#include "personality/Epp5Report.h"

#include "personality/Epp5Bank.h"
#include "personality/Epp5Scoring.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLayout.h"
#include "reports/ReportSink.h"
#include "station/Station.h"
#include "storage/TextFormat.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace oribel {

namespace {

// ------------------------------------------------------------------------------------------ texts

const std::string Title = "ORIBEL - EPP5 - Résultats de l'Exploration Personnalité Professionnelle ";

// Already cut into lines: lines() prints each entry as it stands, without wrapping, so a longer
// text has to be split here by hand.
const std::array<std::string, 3> Attention = {
    "ATTENTION: Vous ne trouverez dans vos résultats que ce que vous y avez mis...",
    "Vous trouverez peut être des affirmations contradictoires. Ne vous inquiétez ",
    "pas ces contradictions peuvent être très riches.",
};
// Ends with a blank because the Interlocuteur is appended directly; Comprendre then carries the
// sentence on with a line of its own.
const std::string Rencontrer = "Il vous faudra certainement rencontrer ";
const std::string Comprendre = "pour mieux comprendre toute la complexité des résultats.";

const std::array<std::string, 3> Categories6 = {
    "Vos résultats sont affichés en 6 catégories qui représentent chacune ",
    "un élément de votre personnalité professionnelle.",
    "Vos dominantes sont en tête de liste",
};

const std::array<std::string, 3> BienSur = {
    "Bien sûr chacun d'entre nous est un mélange de ces 6 types et possède chacun",
    "d'eux en plus ou moins grande proportion. Certains sont cependant plus manuels",
    "plus intéressés par la vente, l'administation etc.",
};
const std::array<std::string, 2> Parmi = {
    "Parmi ces 6 éléments, les deux premiers vous représentent certainement assez",
    "bien, les autres peuvent moins bien vous correspondre.",
};
const std::string Voici = "Voici quelques explications sur les éléments dominants de votre personnalité";
const std::string Repartition = "Répartition de vos réponses";

// The answer sections, answers 2, 1 and 0 in printing order.
struct AnswerSection {
    // The answer value, turned by distributionIndex() into the index of the matching group of
    // statement lines.
    int answer;
    const char* heading;
    // Underline lengths are written out for each channel, not computed from the heading, so a
    // changed heading needs both numbers looked at again.
    int printerHyphens; // after three blanks
    int textHyphens;
};

// Both writers walk this table, so its order is the printing order on paper and in the text file
// alike.
const std::array<AnswerSection, 3> AnswerSections = {{
    {2, "Vous avez répondu OUI VRAIMENT aux affirmations suivantes", 58, 57},
    {1, "Vous avez répondu SANS PLUS aux affirmations suivantes", 55, 55},
    {0, "Vous avez répondu NON aux affirmations suivantes", 49, 49},
}};

const ReportHeading PrintedHeading{.siteIndent = "  ",
                                   .emptyLinesBetween = 1,
                                   .questionnaire = "  Questionnaire",
                                   .beforeName = " de ",
                                   .beforeDate = "  passé le "};

// ------------------------------------------------------------------------------------------- data

constexpr int StatementWidth = 78;
// Width of the text alone, as the indent is added after wrapping: with the two blanks of the
// printer a description line reaches 77 characters.
constexpr int DescriptionWidth = 75;
// Has to lie beyond the 21 characters of reportLabel, so that the scores line up whatever the
// category.
constexpr int ScoreTab = 25;
// A full score of 12 gives a bar of 48 signs.
constexpr int EqualsPerPoint = 4;

// One list of questions 25 to 30, ready to print: the writers put both strings on the same line.
struct ActionList {
    std::string actions; // the four actions
    std::string chosen;  // the sentence of the number of actions chosen
};

// What the report shows, computed once from the passation.
struct Epp5ReportData {
    Epp5Results results;
    // As ComptesReponses, answers 2, 1 and 0: their share of the 24 statements.
    std::array<std::string, 3> percents;
    // Only when the passation holds its answers.
    std::optional<std::array<std::vector<std::string>, 3>> statementLines;
    // Index 0 is question 25 and index 5 is question 30.
    std::array<ActionList, Epp5Bank::QuestionCount - Epp5Bank::StatementCount> actionLists;
    std::string interlocuteur;
    std::string date;
    std::string name;
};

// A missing answer becomes -1 and falls to the default, which gives an empty sentence. That keeps
// an unanswered list distinct from an answer of 0, which prints "aucun mot".
std::string actionsChosen(const std::optional<int>& count) {
    switch (count.value_or(-1)) {
    case 4:
        return "Vous avez choisi 4 mots";
    case 3:
        return "Vous avez choisi 3 mots";
    case 2:
        return "Vous avez choisi 2 mots";
    case 1:
        return "Vous avez choisi 1 mot";
    case 0:
        return "Vous avez choisi aucun mot";
    default:
        return {};
    }
}

// Works from the passation alone and not from the session's results, so a visit just scored and a
// save read back go through the same path. The passation must have been scored first, since
// ScoreEPP5 and ComptesReponses are read, not recomputed.
Epp5ReportData reportData(const Station& station) {
    const Passation& p = station.passation;
    Epp5ReportData data;
    data.results = Epp5Scoring::fromPassation(p);
    // The base is the 24 statements, not the number answered: 6 answers "Oui vraiment" are a
    // quarter even when some statements have no answer, and the three shares then add up to less
    // than the whole.
    for (std::size_t i = 0; i < data.percents.size(); ++i)
        data.percents[i] = percent(data.results.ComptesReponses[i], Epp5Bank::StatementCount);
    // Leaving the optional empty says that no answers are kept, which differs from three empty
    // groups. The writers test it before they reach the answer sections.
    if (!p.ChargeeDepuisSauvegarde) {
        // emplace() creates the three groups empty; the loop then fills them through this
        // reference.
        auto& lines = data.statementLines.emplace();
        for (int q = 1; q <= Epp5Bank::StatementCount; ++q) {
            const auto& answer = p.ReponsesEPP[static_cast<std::size_t>(q)];
            // The same filter as Epp5Scoring::score(), so that the statements listed match the
            // counters behind the percentages.
            if (!answer || !Epp5Bank::validAnswer(q, *answer))
                continue;
            // A statement wider than 78 characters gives several lines, added one after the other
            // so that its parts stay together in the group.
            for (std::string& line : DecoupeTexte(Epp5Bank::questionText(q), StatementWidth))
                lines[Epp5Scoring::distributionIndex(*answer)].push_back(std::move(line));
        }
    }
    // Filled for a loaded passation too, but the writers print these lists only along with the
    // statement lines. The stored actions end in padding blanks, trimmed here so that the sentence
    // follows closely on the same line.
    for (int q = Epp5Bank::StatementCount + 1; q <= Epp5Bank::QuestionCount; ++q) {
        // The list as the second line of the question's text, without the line break that precedes it.
        data.actionLists[static_cast<std::size_t>(q - Epp5Bank::StatementCount - 1)] = {
            SupprimeBlancsFinaux(std::string(Epp5Bank::question(q).actions)),
            actionsChosen(p.ReponsesEPP[static_cast<std::size_t>(q)])};
    }
    data.interlocuteur = station.Interlocuteur;
    data.date = station.DatePassation;
    data.name = p.NomPrenom;
    return data;
}

// -------------------------------------------------------------------------- sections of both channels

// 100 em dashes on the printer (cut at the page edge), 75 in the text file.
std::string rule(const ReportSink& s) {
    return s.rule(PrinterRuleShort);
}

void lines(ReportSink& s, const std::string& indent, std::initializer_list<std::string> texts) {
    for (const std::string& text : texts)
        s.print({indent + text});
}

void titleBlock(ReportSink& s, const std::string& indent) {
    s.print({rule(s)});
    s.print({indent + Title});
    s.print({rule(s)});
    s.print();
}

void attentionAndCategories(ReportSink& s, const Epp5ReportData& d, const std::string& indent) {
    lines(s, indent, {Attention[0], Attention[1], Attention[2]});
    // On paper a long Interlocuteur would run past the page edge: the line is wrapped there.
    if (s.onPrinter()) {
        // The indent goes in front of every wrapped line, so its length is taken off first;
        // otherwise each full line would pass the edge by that much.
        const int width = s.lineWidth() - static_cast<int>(indent.size());
        for (const std::string& line : DecoupeTexte(Rencontrer + d.interlocuteur, width))
            s.print({indent + line});
    } else {
        // Outside the printer the line is left whole, however long the Interlocuteur is.
        s.print({indent + Rencontrer + d.interlocuteur});
    }
    lines(s, indent, {Comprendre});
    s.print();
    lines(s, indent, {Categories6[0], Categories6[1], Categories6[2]});
    s.print({rule(s)});
}

// The label, the score on two digits and four "=" per point.
void rankedCategories(ReportSink& s, const Epp5ReportData& d) {
    // The ranking holds category codes while the scores are stored by code - 1, hence the two
    // steps. A category 3 with 9 points prints its label, then "09" and 36 signs; a score of 0
    // prints "00" and no sign.
    for (int code : d.results.ranking) {
        const int score = d.results.scores[static_cast<std::size_t>(code - 1)];
        s.print({Epp5Bank::category(code).reportLabel, Tab{ScoreTab},
                 twoDigits(score) + " " + std::string(static_cast<std::size_t>(EqualsPerPoint * score), '=')});
    }
    s.print({rule(s)});
}

void explanations(ReportSink& s, const std::string& indent) {
    lines(s, indent, {BienSur[0], BienSur[1], BienSur[2]});
    s.print();
    lines(s, indent, {Parmi[0], Parmi[1]});
    s.print();
    s.print({indent + Voici});
    s.print({rule(s)});
}

// All six categories are described, whereas the session's descriptions() gives only the first
// four.
void descriptions(ReportSink& s, const Epp5ReportData& d, const std::string& indent) {
    for (int code : d.results.ranking)
        for (const std::string& line : DecoupeTexte(Epp5Bank::category(code).description, DescriptionWidth))
            s.print({indent + line});
    s.print({rule(s)});
}

// percents follows the distribution index, so 0, 1 and 2 are the shares of answers 2, 1 and 0,
// matching the three captions.
void distribution(ReportSink& s, const Epp5ReportData& d, const std::string& indent) {
    s.print({indent + Repartition});
    s.print();
    s.print({indent + "Oui vraiment :" + d.percents[0], Zone{}, "Sans plus    :" + d.percents[1], Zone{},
             "Pas du tout  :" + d.percents[2]});
}

// The part common to both channels. Only the indent passed in differs, along with what the sink
// itself decides, such as the rule and the wrapping of the Interlocuteur line.
void results(ReportSink& s, const Epp5ReportData& d, const std::string& indent) {
    titleBlock(s, indent);
    attentionAndCategories(s, d, indent);
    rankedCategories(s, d);
    explanations(s, indent);
    descriptions(s, d, indent);
    distribution(s, d, indent);
}

// ---------------------------------------------------------------------------------- printer sections

const std::string PrinterIndent = "  ";
const std::string AnswerIndent = "   ";

void printedHeading(ReportSink& s, const Station& station) {
    printReportHeading(s, station, PrintedHeading);
}

// The first print leaves its line open so that the name, when there is one, continues it.
void printedAnswersHeading(ReportSink& s, const Epp5ReportData& d) {
    s.print();
    s.print({"   Oribel - Epp5 (Suite)   " + d.date}, LineEnd::Open);
    if (!d.name.empty())
        s.print({" de  " + d.name});
    emptyLines(s, 2);
}

// Requires statementLines to hold a value: it is dereferenced without a test, and writePrinted()
// makes that test before calling.
void printedAnswers(ReportSink& s, const Epp5ReportData& d) {
    for (const AnswerSection& section : AnswerSections) {
        s.print({AnswerIndent + section.heading});
        s.print({AnswerIndent + std::string(static_cast<std::size_t>(section.printerHyphens), '-')});
        for (const std::string& line : (*d.statementLines)[Epp5Scoring::distributionIndex(section.answer)])
            s.print({AnswerIndent + line});
        s.print();
    }
    s.print();
    for (const ActionList& list : d.actionLists) {
        s.print({AnswerIndent + list.actions}, LineEnd::Open);
        s.print({"    " + list.chosen});
    }
}

// The results as one document; the answers, when asked for and kept, as a second one.
void writePrinted(ReportSink& s, const Station& station, const Epp5ReportData& d) {
    printedHeading(s, station);
    results(s, d, PrinterIndent);
    s.endDocument();
    if (!station.ImprimerReponses)
        return;
    // The font is applied again for the second document, before any of its lines is printed.
    s.applyFont();
    // A passation loaded from a save stops here even when the answers were asked for.
    if (!d.statementLines)
        return;
    printedAnswersHeading(s, d);
    printedAnswers(s, d);
}

// ------------------------------------------------------------------------------------- text sections

void textAnswers(ReportSink& s, const Epp5ReportData& d) {
    // Same precondition as printedAnswers(): the caller has checked statementLines. Here there is
    // no indent and the shorter underlines are used.
    for (const AnswerSection& section : AnswerSections) {
        s.print({section.heading});
        s.print({std::string(static_cast<std::size_t>(section.textHyphens), '-')});
        for (const std::string& line : (*d.statementLines)[Epp5Scoring::distributionIndex(section.answer)])
            s.print({line});
        s.print();
    }
    for (const ActionList& list : d.actionLists) {
        s.print({"     " + list.actions}, LineEnd::Open);
        s.print({" - " + list.chosen});
    }
}

// ImprimerReponses is not consulted: the text file gets the answers whenever the passation kept
// them.
void writeText(ReportSink& s, const Epp5ReportData& d) {
    results(s, d, "");
    emptyLines(s, 2);
    if (d.statementLines)
        textAnswers(s, d);
    emptyLines(s, 2);
}

} // namespace

// Joins the function that gathers the data with the two writers. Both receive an Epp5ReportData
// and print what it holds, so a new item of the report belongs in reportData() first.
const ModuleReport RapportEPP5 = laidOutReport(reportData, {"EPP5", writePrinted, writeText});

void ImprimeEPP5(Station& station, PrintProgress& progress) {
    RapportEPP5.imprimer(station, progress);
}

} // namespace oribel

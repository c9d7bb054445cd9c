// The EPP report. What it shows is computed once, from the passation and the scoring (EppReportData);
// the printer editions and the text file then lay it out section by section, each channel as its own
// sequence of sections, sharing the sections whose lines are the same.
#include "personality/EppReport.h"

#include "personality/EppBank.h"
#include "personality/EppScoring.h"
#include "personality/EppSession.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLayout.h"
#include "reports/ReportSink.h"
#include "station/Station.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace oribel {

namespace {

// ------------------------------------------------------------------------------------------ texts

const std::string Indent = "    ";

const std::string Title = "ORIBEL EPP - Résultats de l'Exploration Personnalité Professionnelle";
// The trailing blank is needed: printedAttention joins this text and Contradictions into one
// paragraph, while textRankedList prints them as two lines.
const std::string Attention = "ATTENTION : Vous ne trouverez dans vos résultats que ce que vous y avez mis... ";
const std::string Contradictions =
    "Vous trouverez peut être des affirmations contradictoires. Ne vous inquiétez pas ces "
    "contradictions peuvent être très riches.";
const std::string Categories12 = "Vos résultats sont affichés en 12 catégories qui représentent chacune un élément de "
                                 "votre personnalité professionnelle.";
const std::string Dominantes = "Vos dominantes sont en tête de liste";
const std::string Repartition = "Répartition de vos réponses :";
const std::string BienSur = "Bien sûr chacun d'entre nous est un mélange de ces 12 types et possède chacun d'eux en "
                            "plus ou moins grande proportion. ";
const std::string Certains = "Certains sont cependant plus concrets, plus artistes, plus entreprenants etc.";
const std::string Parmi = "Parmi ces éléments, les deux premiers vous représentent certainement assez bien, les autres "
                          "peuvent moins bien vous correspondre.";
const std::string Voici = "Voici quelques explications sur les éléments dominants de votre personnalité :";
const std::string Comparatif = "A titre comparatif, voici vos résultats classés cette fois par rapport aux réponses de "
                               "jeunes de votre niveau.";
// printedComparison measures this string in pixels and divides the width by ScaleSteps to get its
// column step, so changing even the blanks moves the whole printed grid. The text file has its own
// heading literal in textComparison.
const std::string ScaleHeading = "  Très faible Faible   Moyen     Fort   Très Fort ";
// One cell of the norm grid, ten characters wide like " --- 2 ---". The text file lines its rows
// up by repeating it, so both strings must keep the same width.
const std::string Stars = "  ******* ";
const std::string Projet = "- CONSTRUIRE SON PROJET -";
const std::string PourConstruire = "Pour construire un projet professionnel il faut : ";

// The printer wraps each step as a paragraph behind five blanks; the text file hands each one over
// whole, as a single line.
const std::array<std::string, 5> ProjetSteps = {
    "- SE CONNAITRE soi-même : faire le point sur ses  intérêts, sa personnalité, ses valeurs etc.",
    "- S'INFORMER sur les ETUDES, les itinéraires à suivre, apprécier les difficultés, les durées, les examens ou "
    "concours à passer...",
    "- S'INFORMER sur les METIERS, connaître ce que l'on y fait, apprécier les conditions d'exercice, les lieux de "
    "travail etc.",
    "- DECIDER : choisir une solution en tenant compte de ses propres attentes, de  ses propres critères mais aussi "
    "des exigences du monde professionnel.",
    "- AGIR : Entreprendre les actions nécessaires pour  arriver à son but. Connaître le calendrier des opérations, "
    "savoir dans quel ordre faire les démarches...",
};

// The answer sections, in printing order.
struct AnswerSection {
    // Answer level 4 to 0, used as the index into EppReportData::statements to fetch the section's
    // content.
    int level;
    const char* printerHeading;
    int printerUnderline; // hyphens after three blanks, complete edition only
    const char* textHeading;
    // Number of hyphens under textHeading, which has no leading blanks. It is stored rather than
    // derived, so a reworded heading needs its count changed by hand.
    int textUnderline;
    int textEmptyLines; // after the section
};

// The order of the rows is the order of printing, from level 4 down to 0. printedAnswers relies on
// level 0 being last when it leaves a wider gap before the word lists.
const std::array<AnswerSection, 5> AnswerSections = {{
    {4, "   Vous avez répondu OUI VRAIMENT aux affirmations suivantes :", 54,
     "Vous avez répondu OUI VRAIMENT aux affirmations suivantes :", 58, 2},
    {3, "   Vous avez répondu OUI aux affirmations suivantes :", 50,
     "Vous avez répondu OUI aux affirmations suivantes :", 49, 1},
    {2, "   Vous avez répondu SANS PLUS aux affirmations suivantes :", 56,
     "Vous avez répondu SANS PLUS aux affirmations suivantes :", 55, 1},
    {1, "   Vous avez répondu PAS VRAIMENT aux affirmations suivantes :", 58,
     "Vous avez répondu PAS VRAIMENT aux affirmations suivantes :", 58, 2},
    {0, "   Vous avez répondu PAS DU TOUT aux affirmations suivantes :", 48,
     "Vous avez répondu PAS DU TOUT aux affirmations suivantes :", 57, 2},
}};

// One line of a class block: the printer's and the text's first texts, then after the tab the second.
struct ClassLine {
    // Holds the printer's own margin. An empty first text still goes before the tab, so a
    // continuation line starts in the same column as the second texts above it.
    const char* printerFirst;
    const char* textFirst;
    const char* second;
};

// Classes 5 down to 1.
const std::array<std::vector<ClassLine>, 5> ClassBlocks = {{
    {{"    Catégorie 5      :", " Catégorie 5  :", "(10% des réponses se trouvent dans cette catégorie)"},
     {"     (Très fort) ", "  (Très fort) ", "Manifestement ce type d'activité vous caractérise."},
     {"", "", "Il y a là un trait de votre personnalité professionnelle"},
     {"", "", "dont il faudra probablement tenir compte."}},
    {{"    Catégorie 4      :", " Catégorie 4  :", "(20% des réponses). Vos intérêts pour ce type d'activité"},
     {"      (Fort)   ", "   (Fort)   ", "sont supérieurs à la moyenne."}},
    {{"    Catégorie 3      :", " Catégorie 3  :", "(40% des réponses). Vos intérêts pour ce type d'activité"},
     {"      (Moyen)", "    (Moyen)", "ne sont pas caractèristiques."}},
    {{"    Catégorie 2      :", " Catégorie 2  :", "(20% des réponses). Vos intérêts pour ce type d'activité"},
     {"      (Faible) ", "    (Faible) ", "semblent faibles."}},
    {{"    Catégorie 1      :", " Catégorie 1  :", "(10% des réponses). Vous semblez rejeter ce type"},
     {"    (Très faible)", " (Très faible)", "d'activité. Il faut probablement en tenir compte."}},
}};

// Used by both printer editions. Fields not named here keep the defaults of ReportHeading.
const ReportHeading PrintedHeading{.emptyLinesBefore = 1,
                                   .siteIndent = Indent,
                                   .ruleDashes = PrinterRuleLong,
                                   .questionnaire = "    Questionnaire ",
                                   .beforeName = "de ",
                                   .nameInCapitals = true,
                                   .beforeDate = "   passé le "};

// The usual text file heading with a rule under the site lines and no empty line after it.
const ReportHeading TextHeading = [] {
    // Starting from the shared heading and overriding two fields means that a change to
    // textFileHeading also reaches this report.
    ReportHeading heading = textFileHeading(" passé le ");
    heading.ruleDashes = PrinterRuleLong;
    heading.emptyLinesBetween = 0;
    return heading;
}();

// ------------------------------------------------------------------------------------------- data

constexpr int AnswerLevels = 5;
// Fixed base of the percentages, whatever number was really answered: 9 answers at one level give
// 9 out of 36, a quarter. Skipped statements therefore leave the five shares below 100% in total.
constexpr int CountedStatements = 36; // the statements counted in ComptesReponses
// Together with LastWordList this sizes the wordLists array, 30 - 25 + 1 = 6 entries, and
// separates the word lists from the statements in reportData.
constexpr int FirstWordList = 25;
constexpr int LastWordList = 30;
// Wrapping width used to split a word list's text. reportData takes the second line as the list,
// so the instruction has to fit in this width, and so does the list itself.
constexpr int WordListWidth = 60;

// The number serves the simplified edition and the text the other outputs. The text is already the
// wording for the pupil's sex.
struct Statement {
    int number;
    std::string text;
};

// Both strings may be empty: the words when the question text yields a single line, the sentence
// when there is no valid answer.
struct WordList {
    std::string words;  // the list of four words
    std::string chosen; // the sentence of the number of words chosen
};

// What the report shows, computed once from the passation and the scoring results.
struct EppReportData {
    // Zero slots are already removed, so every entry can be passed to scoreOf and categoryInfo,
    // and the list may be shorter than CategoryCount.
    std::vector<int> ranking;    // categories, highest score first
    std::vector<int> comparison; // categories, class 5 first
    // By answer level 0..4: the share of the counted statements, and the statements given it in order.
    std::array<std::string, AnswerLevels> percents;
    // Filled in question order. The word list questions are kept out of it, since their answer is
    // a number of words and not a degree of agreement.
    std::array<std::vector<Statement>, AnswerLevels> statements;
    std::array<WordList, LastWordList - FirstWordList + 1> wordLists;
    // Empty without norms. The sections that print it are called only when results.norms is set.
    std::string comparedTo; // with norms only: "Vous êtes comparée à" and the population
};

// The scoring leaves 0 in the places it could not fill. They have to go, because category 0 would
// make scoreOf and classOf read at index -1.
std::vector<int> categoriesOf(const std::array<int, EppBank::CategoryCount>& order) {
    std::vector<int> categories;
    std::copy_if(order.begin(), order.end(), std::back_inserter(categories), [](int k) { return k != 0; });
    return categories;
}

// By number of words chosen.
const std::array<const char*, 5> WordsChosen = {"Vous avez choisi aucun mot", "Vous avez choisi 1 mot",
                                                "Vous avez choisi 2 mots", "Vous avez choisi 3 mots",
                                                "Vous avez choisi 4 mots"};

// Guards the uses of an answer as an array index: an absent answer or one outside 0..4 is refused,
// so the question is treated as unanswered.
bool isLevel(const std::optional<int>& answer) {
    return answer && *answer >= 0 && *answer < AnswerLevels;
}

// The percentages come from the scoring results, the statements and word counts from the
// passation, so both arguments must belong to the same set of answers.
EppReportData reportData(const Passation& passation, const EppResults& results) {
    EppReportData data;
    data.ranking = categoriesOf(results.ranking);
    data.comparison = categoriesOf(results.comparisonOrder);
    for (int level = 0; level < AnswerLevels; ++level)
        data.percents[static_cast<std::size_t>(level)] =
            percent(results.ComptesReponses[EppScoring::distributionIndex(level)], CountedStatements);
    // Question numbers index ReponsesEPP directly, starting at 1. Going upwards is what keeps the
    // statements of each level in question order.
    for (int q = 1; q <= EppBank::QuestionCount; ++q) {
        const auto& answer = passation.ReponsesEPP[static_cast<std::size_t>(q)];
        if (q >= FirstWordList && q <= LastWordList) {
            // The text of a word list is its instruction, a line break and the list.
            const auto lines = DecoupeTexte(EppBank::questionText(q, passation.Sexe.code()), WordListWidth);
            // Question 27 goes to entry 2. With an answer of 2 its sentence is "Vous avez choisi 2
            // mots"; without a valid answer the list stays but its sentence is empty.
            data.wordLists[static_cast<std::size_t>(q - FirstWordList)] = {
                lines.size() > 1 ? lines[1] : std::string(),
                isLevel(answer) ? WordsChosen[static_cast<std::size_t>(*answer)] : ""};
        } else if (isLevel(answer)) {
            // A question that was not asked has no answer and so appears in no section. The text
            // is fetched by sex code because the wording can depend on it.
            data.statements[static_cast<std::size_t>(*answer)].push_back(
                {q, EppBank::questionText(q, passation.Sexe.code())});
        }
    }
    // The participle agrees with the pupil's sex, and the title of the norms is appended exactly
    // as stored.
    if (results.norms)
        data.comparedTo =
            (passation.Sexe == Sexe::Garcon ? "Vous êtes comparé à" : "Vous êtes comparée à") + results.norms->title;
    return data;
}

// What the section functions receive. The station is held by reference and must outlive the
// report; the results and the computed data are copies of its own.
struct EppReport {
    const Station& station;
    EppResults results;
    EppReportData data;

    const std::string& percentOf(int level) const { return data.percents[static_cast<std::size_t>(level)]; }
    // Categories are numbered from 1 and the arrays from 0, hence the shift here and in classOf.
    // Neither checks its argument.
    int scoreOf(int category) const { return results.scores[static_cast<std::size_t>(category - 1)]; }
    int classOf(int category) const { return results.classes[static_cast<std::size_t>(category - 1)]; }
    // Built on demand, unlike the constant texts, because the person to meet is named in the
    // station.
    std::string interlocuteur() const {
        return "Il vous faudra certainement rencontrer " + station.Interlocuteur +
               " pour mieux comprendre toute la complexité des résultats.";
    }
};

// -------------------------------------------------------------------------- sections of both channels

std::string repeated(const std::string& piece, int count) {
    // Takes a string and not a character because a dash can be several bytes long in UTF-8. A
    // count of zero or less gives an empty text, so a score of 0 simply has no stars.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// 120 em dashes on the printer (cut at the page edge), 75 in the text file.
std::string rule(const ReportSink& s) {
    return s.rule(PrinterRuleLong);
}

std::string categoryName(int category) {
    return std::string(EppBank::categoryInfo(category).chartLabel);
}

constexpr int RankedTab = 30;

// The bar has two stars a point: a score of 9 prints "09 " and 18 stars, the top score of 28
// prints 56. Two-digit scores make all the bars start in the same place.
void rankedList(ReportSink& s, const EppReport& r, const std::string& indent) {
    for (int category : r.data.ranking)
        s.print({indent + categoryName(category), Tab{RankedTab},
                 twoDigits(r.scoreOf(category)) + " " + repeated("*", 2 * r.scoreOf(category))});
}

// The two lines of percents; the printer has one zone more before "Pas du tout".
void distributionLines(ReportSink& s, const EppReport& r, const std::string& indent, int zonesBeforePasDuTout) {
    // The levels are not in numerical order: 4, 2 and 1 stand on this line, 3 and 0 on the next.
    s.print({indent + "Oui vraiment : " + r.percentOf(4), Zone{}, "Sans plus : " + r.percentOf(2), Zone{},
             "Pas vraiment  : " + r.percentOf(1)});
    // Built as a vector because the number of zones differs by channel: the printer passes 3 and
    // the text file 2.
    std::vector<ReportItem> second{indent + "Oui : " + r.percentOf(3)};
    second.insert(second.end(), static_cast<std::size_t>(zonesBeforePasDuTout), Zone{});
    second.emplace_back("Pas du tout : " + r.percentOf(0));
    s.print(second);
}

// The text is wrapped to the sink's full width first and indented afterwards, so the indent comes
// on top of that width. Continuation lines get the same indent.
void statementTexts(ReportSink& s, const std::vector<Statement>& statements, const std::string& indent) {
    for (const Statement& statement : statements)
        for (const std::string& line : DecoupeTexte(statement.text, s.lineWidth()))
            s.print({indent + line});
}

// Prints an entry for every word list, answered or not.
void wordLists(ReportSink& s, const EppReport& r, const std::string& indent, const std::string& separator) {
    for (const WordList& list : r.data.wordLists) {
        // Left open so that the sentence with the number of words chosen follows on the same line.
        s.print({indent + list.words}, LineEnd::Open);
        s.print({separator + list.chosen});
    }
}

// ---------------------------------------------------------------------------------- printer sections

enum class Edition { Complete, Simplified };

// The title has 68 characters, an accented letter counting as one, and 68 - 13 = 55.
constexpr int TitleDashes = 55;       // the title's length minus 13
// Voici has 78 characters and the indent 4, which makes 82, and 82 - 17 = 65.
constexpr int ExplanationDashes = 65; // the length of its printed heading minus 17
constexpr int PrinterEquals = 120;
constexpr double PageTwoCentimetres = 27;
// Together with ScoreOffsetPixels this fixes the score column: 500 - 300 = 200 pixels to the right
// of the widest name's width.
constexpr double GridOffsetPixels = 500; // from the widest category name to the scale
constexpr double ScoreOffsetPixels = 300;
constexpr int ScaleSteps = 5;
constexpr int PrinterClassTab = 20;
constexpr int ReminderFontLimit = 11; // the printed reminder needs a font below this size

void printedHeading(ReportSink& s, const EppReport& r) {
    printReportHeading(s, r.station, PrintedHeading);
    s.print();
    s.print({Indent + Title});
    s.print({Indent + repeated(EmDash, TitleDashes)});
}

void printedAttention(ReportSink& s, const EppReport& r) {
    ImprimeParagraphe(s, Attention + Contradictions, s.lineWidth() - 5);
    ImprimeParagraphe(s, r.interlocuteur(), s.lineWidth() - 20);
    s.print();
}

// Shared by both editions. The complete one puts printedAttention before it, the simplified one
// leaves that out.
void printedRankedList(ReportSink& s, const EppReport& r) {
    ImprimeParagraphe(s, Categories12, s.lineWidth());
    s.print({Indent + Dominantes});
    s.print({Indent + rule(s)});
    rankedList(s, r, Indent);
}

// Only the separation from the ranked list depends on the edition; the percentages themselves are
// laid out the same way in both.
void printedDistribution(ReportSink& s, const EppReport& r, Edition edition) {
    if (edition == Edition::Complete) {
        s.print({Indent + repeated("=", PrinterEquals)});
        s.print({Indent + Repartition});
        s.print();
    } else {
        s.print({"  " + rule(s)});
        s.print({Indent + Repartition});
    }
    distributionLines(s, r, "       ", 3);
}

void printedExplanations(ReportSink& s, const EppReport& r) {
    s.print({Indent + repeated("=", PrinterEquals)});
    ImprimeParagraphe(s, BienSur + Certains, s.lineWidth() - 6);
    s.print();
    ImprimeParagraphe(s, Parmi, s.lineWidth() - 6);
    s.print();
    s.print({Indent + Voici});
    s.print({Indent + repeated(EmDash, ExplanationDashes)});
    // Following the ranking puts the dominant categories first, which is what the heading above
    // announces.
    for (int category : r.data.ranking) {
        ImprimeParagraphe(s, " " + std::string(EppBank::categoryInfo(category).description), s.lineWidth());
        s.print({Indent + rule(s)});
    }
}

// A comparison that would start beyond 27 cm opens a document of its own, under the page-2 heading.
void printedPageBreak(ReportSink& s, const EppReport& r) {
    // The position depends on what has been printed so far, so this check must run just before the
    // first line of the comparison. At exactly 27 cm the section still stays on the page.
    if (s.verticalCentimetres() <= PageTwoCentimetres)
        return;
    s.endDocument();
    // The font is applied again after a document has ended, as printComplete does before the
    // answers; the lines that follow belong to a new document.
    s.applyFont();
    s.print();
    // Left open for the pupil's name. Without a name, the empty print in the other branch is what
    // closes the line.
    s.print({"    Oribel - Epp (page 2)   " + r.station.DatePassation}, LineEnd::Open);
    if (!r.station.passation.NomPrenom.empty())
        s.print({"      Réponses de " + r.station.passation.NomPrenom});
    else
        s.print();
    s.print({Indent + rule(s)});
}

// The norm grid, placed in pixels from the widest category name; then the population compared.
void printedComparison(ReportSink& s, const EppReport& r) {
    // Measured with the sink's own text metrics instead of counting characters, so the grid clears
    // the longest name whatever the font and its size.
    double widestName = 0;
    for (int category : r.data.ranking)
        widestName = std::max(widestName, s.textWidthPixels(categoryName(category)));
    printedPageBreak(s, r);
    ImprimeParagraphe(s, Comparatif, s.lineWidth());

    // Left edge of the scale. With a widest name of 900 pixels the scale starts at 1400 and the
    // scores at 1400 - 300 = 1100.
    const double x = widestName + GridOffsetPixels;
    const double step = s.textWidthPixels(ScaleHeading) / ScaleSteps;
    // Left edge of column j, counted from 0, so class c has its cell at at(c - 1). Headings, stars
    // and percentages all use it, which keeps them aligned.
    const auto at = [&](int j) { return AtPixels{x + j * step}; };
    // The first cell is a parameter because the scale above the rows has one more leading blank
    // than the one below them.
    const auto scale = [&](const char* first) {
        s.print({at(0), first, at(1), " --- 2 ---", at(2), " --- 3 ---", at(3), " --- 4 ---", at(4), " --- 5 ---"});
    };
    s.print({at(0), ScaleHeading});
    scale("  --- 1 ---");
    for (int category : r.data.comparison) {
        std::vector<ReportItem> line{Indent + categoryName(category), AtPixels{x - ScoreOffsetPixels},
                                     twoDigits(r.scoreOf(category))};
        // One cell of stars for each class reached: class 3 fills columns 0, 1 and 2, and class 5
        // the whole scale.
        for (int j = 1; j <= r.classOf(category); ++j) {
            line.emplace_back(at(j - 1));
            line.emplace_back(Stars);
        }
        s.print(line);
    }
    scale(" --- 1 ---");
    s.print({Indent + rule(s)});
    // The shares stand under the classes 1 to 5 and are the ones quoted in ClassBlocks; together
    // they make 100%.
    s.print({"    (Répartition en 5 groupes", at(0), "   10%  ", at(1), "   20%   ", at(2), "   40%   ", at(3),
             "   20%   ", at(4), "   10%)  "});
    s.print({Indent + r.data.comparedTo});
}

// The blocks separated by an empty line, then a rule.
void printedClassBlocks(ReportSink& s) {
    s.print();
    // Counted by index so that the empty line comes only between blocks; the rule follows the last
    // one directly.
    for (std::size_t block = 0; block < ClassBlocks.size(); ++block) {
        if (block > 0)
            s.print();
        for (const ClassLine& line : ClassBlocks[block])
            s.print({line.printerFirst, Tab{PrinterClassTab}, line.second});
    }
    s.print({Indent + rule(s)});
}

// Belongs to the complete edition alone, and printComplete leaves it out when the report font is
// too large.
void printedReminder(ReportSink& s) {
    s.print();
    s.print({"    RAPPEL"});
    s.print();
    s.print({Indent + Projet});
    s.print();
    s.print({Indent + PourConstruire});
    s.print();
    for (const std::string& step : ProjetSteps)
        ImprimeParagraphe(s, "     " + step, s.lineWidth());
    s.print();
}

// The line naming the pupil stays open, so the rule continues it.
void printedPageThreeHeading(ReportSink& s, const EppReport& r) {
    s.print();
    // Closed here, unlike the page-2 heading, so the pupil's name goes on the next line.
    s.print({"  Oribel - Epp (page 3)   "});
    if (!r.station.passation.NomPrenom.empty())
        s.print({"    Réponses de " + r.station.passation.NomPrenom + " le " + r.station.DatePassation}, LineEnd::Open);
    else
        s.print();
    s.print({"  " + rule(s)});
}

// The complete edition lists the statements' texts under an underlined heading, the simplified one
// their numbers.
void printedAnswers(ReportSink& s, const EppReport& r, Edition edition) {
    for (const AnswerSection& section : AnswerSections) {
        const auto& statements = r.data.statements[static_cast<std::size_t>(section.level)];
        // A level that was never answered leaves no trace, neither its heading nor its empty
        // lines.
        if (statements.empty())
            continue;
        s.print({section.printerHeading});
        if (edition == Edition::Complete) {
            s.print({"   " + std::string(static_cast<std::size_t>(section.printerUnderline), '-')});
            statementTexts(s, statements, "  ");
        } else {
            // Each number is followed by a comma, the last one included: questions 3 and 17 give
            // "Question(s) N° : 3, 17,". The whole is then wrapped like any other text.
            std::string numbers = "  Question(s) N° :";
            for (const Statement& statement : statements)
                numbers += " " + std::to_string(statement.number) + ",";
            for (const std::string& line : DecoupeTexte(numbers, s.lineWidth()))
                s.print({"  " + line});
        }
        emptyLines(s, section.level == 0 ? 2 : 1);
    }
    // The word lists close the answers in both editions, with their full words even where the
    // statements are given by number.
    wordLists(s, r, "  ", "     ");
}

// Results and explanations as one document; the answers, when asked for, as a second one.
void printComplete(ReportSink& s, const EppReport& r, bool answersPage) {
    printedHeading(s, r);
    printedAttention(s, r);
    printedRankedList(s, r);
    printedDistribution(s, r, Edition::Complete);
    printedExplanations(s, r);
    // Without norms there is no population to compare with, so both the grid and the explanation
    // of the classes are dropped.
    if (r.results.norms) {
        printedComparison(s, r);
        printedClassBlocks(s);
    }
    // Strictly below the limit: a size of 10 prints the reminder, a size of 11 does not.
    if (r.station.PoliceTaille < ReminderFontLimit)
        printedReminder(s);
    // The results are closed before the answers are considered, so a run without the answers page
    // ends with a finished document.
    s.endDocument();
    if (!answersPage)
        return;
    s.applyFont();
    printedPageThreeHeading(s, r);
    printedAnswers(s, r, Edition::Complete);
}

// Without the explanatory texts, which come as pre-printed pages, and the answers by number, in one
// document.
void printSimplified(ReportSink& s, const EppReport& r) {
    printedHeading(s, r);
    printedRankedList(s, r);
    printedDistribution(s, r, Edition::Simplified);
    s.print({Indent + rule(s)});
    if (r.results.norms) {
        printedComparison(s, r);
        s.print({Indent + repeated("=", PrinterEquals)});
    }
    // Applied whether or not the comparison was printed, so the answers start in the report font
    // in both cases.
    s.applyFont();
    printedAnswers(s, r, Edition::Simplified);
    s.print({"  " + rule(s)});
    s.print({"  Lisez attentivement les pages de commentaires qui doivent accompagner cette feuille."});
}

// ------------------------------------------------------------------------------------- text sections

constexpr int TextExplanationDashes = 78; // as long as the heading of the explanations
// Must stay in step with the leading blanks of the scale and heading literals in textComparison,
// which place the columns by character count.
constexpr int TextGridTab = 27;
constexpr int TextClassTab = 18;

void textHeading(ReportSink& s, const Station& station) {
    printReportHeading(s, station, TextHeading);
    s.print();
}

// The paragraphs go out as whole lines here, whereas the printer sections wrap them with
// ImprimeParagraphe.
void textRankedList(ReportSink& s, const EppReport& r) {
    s.print({Title});
    s.print({rule(s)});
    s.print({Attention});
    s.print({Contradictions});
    s.print({r.interlocuteur()});
    s.print();
    s.print({Categories12});
    s.print({Dominantes});
    s.print({rule(s)});
    rankedList(s, r, "   ");
}

void textDistribution(ReportSink& s, const EppReport& r) {
    s.print({repeated("=", TextRuleLength)});
    s.print({Repartition});
    s.print();
    distributionLines(s, r, "", 2);
}

void textExplanations(ReportSink& s, const EppReport& r) {
    s.print({rule(s)});
    s.print({BienSur});
    s.print({Certains});
    s.print();
    s.print({Parmi});
    s.print();
    s.print({Voici});
    s.print({repeated(EnDash, TextExplanationDashes)});
    s.print();
    for (int category : r.data.ranking) {
        // The descriptions are the one text of this section that is wrapped here, each line one
        // blank in from the margin.
        for (const std::string& line : DecoupeTexte(EppBank::categoryInfo(category).description, s.lineWidth()))
            s.print({" " + line});
        s.print({" " + repeated(EnDash, TextRuleLength)});
    }
    s.print();
}

// The norm grid in fixed columns, the population compared, then the class blocks.
void textComparison(ReportSink& s, const EppReport& r) {
    // Printed above and below the rows. Its cells are as wide as Stars, so a row of class 4 is 40
    // characters long and ends under the 4.
    const std::string scale = "                            --- 1 --- --- 2 --- --- 3 --- --- 4 --- --- 5 ---";
    s.print();
    s.print({Comparatif});
    s.print();
    s.print({"                           Très faible Faible   Moyen      Fort   Très Fort "});
    s.print({scale});
    for (int category : r.data.comparison)
        s.print({categoryName(category) + " " + twoDigits(r.scoreOf(category)), Tab{TextGridTab},
                 repeated(Stars, r.classOf(category))});
    s.print();
    s.print({scale});
    s.print();
    s.print({"Répartition en 5 groupes        10%      20%       40%       20%       10%)"});
    s.print();
    s.print({r.data.comparedTo});
    s.print();
    s.print({rule(s)});
    s.print();
    // Unlike on the printer, each block is followed by an empty line, the last one too, before the
    // closing rule.
    for (const auto& block : ClassBlocks) {
        for (const ClassLine& line : block)
            s.print({line.textFirst, Tab{TextClassTab}, line.second});
        s.print();
    }
    s.print({rule(s)});
}

// Printed whatever the font size, which limits only the printer's reminder.
void textReminder(ReportSink& s) {
    s.print();
    s.print({"RAPPEL IMPORTANT"});
    s.print();
    s.print({Projet});
    s.print();
    s.print({" " + PourConstruire});
    s.print();
    for (const std::string& step : ProjetSteps)
        s.print({step});
    s.print();
    s.print();
    s.print({rule(s)});
    s.print();
}

// Same selection of sections as printedAnswers, but always with the full statements and with the
// spacing taken from the table.
void textAnswers(ReportSink& s, const EppReport& r) {
    for (const AnswerSection& section : AnswerSections) {
        const auto& statements = r.data.statements[static_cast<std::size_t>(section.level)];
        if (statements.empty())
            continue;
        s.print({section.textHeading});
        s.print({std::string(static_cast<std::size_t>(section.textUnderline), '-')});
        statementTexts(s, statements, "");
        emptyLines(s, section.textEmptyLines);
    }
    wordLists(s, r, "", " - ");
}

// Always the complete content, answers included.
void writeText(ReportSink& s, const EppReport& r) {
    textRankedList(s, r);
    textDistribution(s, r);
    textExplanations(s, r);
    // The comparison depends on the norms as in the printed editions; the other sections are
    // always written.
    if (r.results.norms)
        textComparison(s, r);
    textReminder(s);
    textAnswers(s, r);
    s.print({rule(s)});
}

// The edition EditionComplete asks for.
void writePrinted(ReportSink& s, const Station& station, const EppReport& r) {
    // ImprimerReponses counts only for the complete edition; the simplified one includes the
    // answers in any case.
    if (station.EditionComplete)
        printComplete(s, r, station.ImprimerReponses);
    else
        printSimplified(s, r);
}

// Ties the channels to their functions: writePrinted picks an edition, writeText produces the body
// of the text file, and textHeading is kept apart from that body.
const ReportLayout<EppReport> Layout{
    .code = "EPP", .printed = writePrinted, .text = writeText, .textHeading = textHeading, .textHeadingAlways = true};

// Computes the report data at once from the station's passation. The shared pointer lets
// eppTextReport pass the report on beyond its own call; station is still only referenced.
std::shared_ptr<const EppReport> makeReport(const Station& station, const EppResults& results) {
    return std::make_shared<const EppReport>(EppReport{station, results, reportData(station.passation, results)});
}

} // namespace

// Both entries score the station's passation afresh at each call, then go through the same
// functions that callers with ready results use.
const ModuleReport RapportEPP{
    [](Station& station, PrintProgress& progress) { ImprimeEPP(station, progress, resultatsEPP(station)); },
    [](Station& station) { return EditionTexteEPP(station, resultatsEPP(station)); }};

// The report is a temporary that lives until printLaidOut returns, which is long enough because
// the printing takes place within that call.
void ImprimeEPP(Station& station, PrintProgress& progress, const EppResults& results) {
    printLaidOut(station, progress, Layout, *makeReport(station, results));
}

// Rankings, percentages and statements are fixed at this call, while the name, the date and the
// person to meet are read from the station when the sections run.
TextReport eppTextReport(const Station& station, const EppResults& results) {
    return textLaidOut(station, Layout, makeReport(station, results));
}

WriteStatus EditionTexteEPP(Station& station, const EppResults& results) {
    // Changes the caller's station and is not undone here: a later ImprimeEPP on it prints the
    // complete edition unless the flag is cleared again. The text sections themselves do not read
    // it.
    station.EditionComplete = true;
    return writeTextReport(station, eppTextReport(station, results));
}

} // namespace oribel

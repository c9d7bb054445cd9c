// The EPP report over both channels. Statements that the printer and the text file share are written
// once; where the layouts part, the printer branch and the text branch stand side by side.
#include "personality/EppReport.h"

#include "personality/EppBank.h"
#include "personality/EppScoring.h"
#include "reports/PrinterReport.h"
#include "reports/ReportFormat.h"
#include "reports/ReportSink.h"
#include "station/Station.h"
#include "storage/TextFormat.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace oribel {

namespace {

const std::string Indent = "    ";

constexpr int FirstQuestion = 1;
constexpr int FirstWordList = 25;
constexpr int LastWordList = 30;
constexpr int StatementCount = 36; // the statements counted in ComptesReponses
constexpr int MaxScore = 28;
constexpr int WordListWidth = 60;

// Printer layout.
constexpr int TitleDashes = 55;       // the title's length minus 13
constexpr int ExplanationDashes = 65; // the length of its printed heading minus 17
constexpr int PrinterEquals = 120;    // the "=" lines
constexpr double PageTwoCentimetres = 27;
constexpr double GridOffsetPixels = 500; // from the widest category name to the scale
constexpr double ScoreOffsetPixels = 300;
constexpr int ScaleSteps = 5;
constexpr int ReminderFontLimit = 11; // the printed reminder needs a font below this size
constexpr int PrinterClassTab = 20;

// Text layout.
constexpr int TextExplanationDashes = 78; // as long as the heading of the explanations
constexpr int TextClassTab = 18;
constexpr int TextGridTab = 27;
constexpr int RankedTab = 30;

const std::string Title = "ORIBEL EPP - Résultats de l'Exploration Personnalité Professionnelle";
const std::string Attention = "ATTENTION : Vous ne trouverez dans vos résultats que ce que vous y avez mis... ";
const std::string Contradictions =
    "Vous trouverez peut être des affirmations contradictoires. Ne vous inquiétez pas ces "
    "contradictions peuvent être très riches.";
const std::string Categories12 = "Vos résultats sont affichés en 12 catégories qui représentent chacune un élément de "
                                 "votre personnalité professionnelle.";
const std::string Dominantes = "Vos dominantes sont en tête de liste";
const std::string BienSur = "Bien sûr chacun d'entre nous est un mélange de ces 12 types et possède chacun d'eux en "
                            "plus ou moins grande proportion. ";
const std::string Certains = "Certains sont cependant plus concrets, plus artistes, plus entreprenants etc.";
const std::string Parmi = "Parmi ces éléments, les deux premiers vous représentent certainement assez bien, les autres "
                          "peuvent moins bien vous correspondre.";
const std::string Voici = "Voici quelques explications sur les éléments dominants de votre personnalité :";
const std::string Comparatif = "A titre comparatif, voici vos résultats classés cette fois par rapport aux réponses de "
                               "jeunes de votre niveau.";
const std::string ScaleHeading = "  Très faible Faible   Moyen     Fort   Très Fort ";
const std::string Stars = "  ******* ";

const std::array<std::string, 5> Projet = {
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
    int code;
    const char* printerHeading;
    int printerUnderline; // hyphens after three blanks
    const char* textHeading;
    int textUnderline;
    int textEmptyLines;
};

const std::array<AnswerSection, 5> Sections = {{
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
    const char* printerFirst;
    const char* textFirst;
    const char* second;
};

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

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

std::string wordsChosen(int count) {
    switch (count) {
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

bool isStatement(int question) {
    return question < FirstWordList || question > LastWordList;
}

class EppReport {
public:
    EppReport(const Station& station, const EppResults& results, bool complete, bool imprimerReponses)
        : m_station(station), m_passation(station.passation), m_results(results), m_complete(complete),
          m_imprimerReponses(imprimerReponses) {}

    // The site heading and the line naming the questionnaire: the text file's heading, the top of page 1.
    void heading(ReportSink& s) const {
        const bool printer = s.onPrinter();
        const std::string indent = printer ? Indent : "";
        s.print();
        s.print({indent + m_station.site.NomSite});
        s.print({indent + m_station.site.AdresseSite + " " + m_station.site.ComplementSite});
        s.print({indent + s.rule(PrinterRuleLong)});
        if (printer) {
            s.print({"    Questionnaire "}, LineEnd::Open);
            if (!m_passation.NomPrenom.empty())
                s.print({"de " + enMajuscules(m_passation.NomPrenom)}, LineEnd::Open);
            s.print({"   passé le " + m_station.DatePassation});
        } else {
            s.print({"Questionnaire Oribel de " + m_passation.NomPrenom + " passé le " + m_station.DatePassation});
        }
        s.print();
    }

    void body(ReportSink& s) const {
        const bool printer = s.onPrinter();
        // The text file always has the complete content.
        const bool complete = m_complete || !printer;
        if (printer)
            heading(s);
        resultsPart(s, complete);
        // Without the norms of the pupil's population (no norms file, or no block for the population),
        // the whole comparison is left out and the report goes on with the reminder.
        if (m_results.norms) {
            if (printer)
                printedComparison(s, complete);
            else
                textComparison(s);
        }
        if (!printer || (complete && m_station.PoliceTaille < ReminderFontLimit))
            reminder(s);
        if (printer) {
            if (complete) {
                s.endDocument();
                if (!m_imprimerReponses)
                    return;
            }
            s.applyFont();
            if (complete)
                pageThreeHeading(s);
        }
        answers(s, complete);
        if (printer && !complete) {
            s.print({"  " + s.rule(PrinterRuleLong)});
            s.print({"  Lisez attentivement les pages de commentaires qui doivent accompagner cette feuille."});
        } else if (!printer) {
            s.print({s.rule(PrinterRuleLong)});
        }
    }

private:
    // Title, introduction, ranked list, distribution and explanations.
    void resultsPart(ReportSink& s, bool complete) const {
        const bool printer = s.onPrinter();
        const std::string indent = printer ? Indent : "";
        const int width = s.lineWidth();
        s.print({indent + Title});
        s.print({printer ? Indent + repeated(EmDash, TitleDashes) : s.rule(PrinterRuleLong)});
        const std::string interlocuteur = "Il vous faudra certainement rencontrer " + m_station.Interlocuteur +
                                          " pour mieux comprendre toute la complexité des résultats.";
        if (printer) {
            if (complete) {
                ImprimeParagraphe(s, Attention + Contradictions, width - 5);
                ImprimeParagraphe(s, interlocuteur, width - 20);
                s.print();
            }
            ImprimeParagraphe(s, Categories12, width);
        } else {
            s.print({Attention});
            s.print({Contradictions});
            s.print({interlocuteur});
            s.print();
            s.print({Categories12});
        }
        s.print({indent + Dominantes});
        s.print({indent + s.rule(PrinterRuleLong)});

        m_widestName = 0;
        for (int category : ranked()) {
            const std::string name(EppBank::categoryInfo(category).chartLabel);
            const int score = m_results.scores[static_cast<std::size_t>(category - 1)];
            s.print(
                {(printer ? "    " : "   ") + name, Tab{RankedTab}, twoDigits(score) + " " + repeated("*", 2 * score)});
            m_widestName = std::max(m_widestName, s.textWidthPixels(name));
        }

        if (printer && !complete)
            s.print({"  " + s.rule(PrinterRuleLong)});
        else
            s.print({indent + repeated("=", printer ? PrinterEquals : TextRuleLength)});
        s.print({indent + "Répartition de vos réponses :"});
        if (complete)
            s.print();
        const std::string lead = printer ? "       " : "";
        s.print({lead + "Oui vraiment : " + levelPercent(4), Zone{}, "Sans plus : " + levelPercent(2), Zone{},
                 "Pas vraiment  : " + levelPercent(1)});
        std::vector<ReportItem> second{lead + "Oui : " + levelPercent(3), Zone{}, Zone{}};
        if (printer)
            second.emplace_back(Zone{});
        second.emplace_back("Pas du tout : " + levelPercent(0));
        s.print(second);

        if (!complete) {
            s.print({Indent + s.rule(PrinterRuleLong)});
            return;
        }
        if (printer) {
            s.print({Indent + repeated("=", PrinterEquals)});
            ImprimeParagraphe(s, BienSur + Certains, width - 6);
            s.print();
            ImprimeParagraphe(s, Parmi, width - 6);
            s.print();
            s.print({Indent + Voici});
            s.print({Indent + repeated(EmDash, ExplanationDashes)});
        } else {
            s.print({s.rule(PrinterRuleLong)});
            s.print({BienSur});
            s.print({Certains});
            s.print();
            s.print({Parmi});
            s.print();
            s.print({Voici});
            s.print({repeated(EnDash, TextExplanationDashes)});
            s.print();
        }
        for (int category : ranked()) {
            const std::string description(EppBank::categoryInfo(category).description);
            if (printer) {
                ImprimeParagraphe(s, " " + description, width);
                s.print({Indent + s.rule(PrinterRuleLong)});
            } else {
                for (const std::string& line : DecoupeTexte(description, width))
                    s.print({" " + line});
                s.print({" " + repeated(EnDash, TextRuleLength)});
            }
        }
        if (!printer)
            s.print();
    }

    void printedComparison(ReportSink& s, bool complete) const {
        if (s.verticalCentimetres() > PageTwoCentimetres) {
            s.endDocument();
            s.applyFont();
            s.print();
            s.print({"    Oribel - Epp (page 2)   " + m_station.DatePassation}, LineEnd::Open);
            if (!m_passation.NomPrenom.empty())
                s.print({"      Réponses de " + m_passation.NomPrenom});
            else
                s.print();
            s.print({Indent + s.rule(PrinterRuleLong)});
        }
        ImprimeParagraphe(s, Comparatif, s.lineWidth());

        const double x = m_widestName + GridOffsetPixels;
        const double step = s.textWidthPixels(ScaleHeading) / ScaleSteps;
        const auto at = [&](int j) { return AtPixels{x + j * step}; };
        const auto scale = [&](const char* first) {
            s.print({at(0), first, at(1), " --- 2 ---", at(2), " --- 3 ---", at(3), " --- 4 ---", at(4), " --- 5 ---"});
        };
        s.print({at(0), ScaleHeading});
        scale("  --- 1 ---");
        for (int category : normOrder()) {
            const auto index = static_cast<std::size_t>(category - 1);
            std::vector<ReportItem> line{Indent + std::string(EppBank::categoryInfo(category).chartLabel),
                                         AtPixels{x - ScoreOffsetPixels}, twoDigits(m_results.scores[index])};
            for (int j = 1; j <= m_results.classes[index]; ++j) {
                line.emplace_back(at(j - 1));
                line.emplace_back(Stars);
            }
            s.print(line);
        }
        scale(" --- 1 ---");
        s.print({Indent + s.rule(PrinterRuleLong)});
        s.print({"    (Répartition en 5 groupes", at(0), "   10%  ", at(1), "   20%   ", at(2), "   40%   ", at(3),
                 "   20%   ", at(4), "   10%)  "});
        s.print({Indent + comparedTo()});
        if (!complete) {
            s.print({Indent + repeated("=", PrinterEquals)});
            return;
        }
        s.print();
        classBlocks(s);
        s.print({Indent + s.rule(PrinterRuleLong)});
    }

    void textComparison(ReportSink& s) const {
        const std::string scale = "                            --- 1 --- --- 2 --- --- 3 --- --- 4 --- --- 5 ---";
        s.print();
        s.print({Comparatif});
        s.print();
        s.print({"                           Très faible Faible   Moyen      Fort   Très Fort "});
        s.print({scale});
        for (int category : normOrder()) {
            const auto index = static_cast<std::size_t>(category - 1);
            s.print({std::string(EppBank::categoryInfo(category).chartLabel) + " " + twoDigits(m_results.scores[index]),
                     Tab{TextGridTab}, repeated(Stars, m_results.classes[index])});
        }
        s.print();
        s.print({scale});
        s.print();
        s.print({"Répartition en 5 groupes        10%      20%       40%       20%       10%)"});
        s.print();
        s.print({comparedTo()});
        s.print();
        s.print({s.rule(PrinterRuleLong)});
        s.print();
        classBlocks(s);
        s.print({s.rule(PrinterRuleLong)});
    }

    // Classes 5 down to 1. On the printer the blocks are separated by an empty line; in the text file
    // each block is followed by one.
    void classBlocks(ReportSink& s) const {
        const bool printer = s.onPrinter();
        for (std::size_t block = 0; block < ClassBlocks.size(); ++block) {
            for (const ClassLine& line : ClassBlocks[block])
                s.print({printer ? line.printerFirst : line.textFirst, Tab{printer ? PrinterClassTab : TextClassTab},
                         line.second});
            if (!printer || block + 1 < ClassBlocks.size())
                s.print();
        }
    }

    void reminder(ReportSink& s) const {
        const bool printer = s.onPrinter();
        const std::string indent = printer ? Indent : "";
        s.print();
        s.print({printer ? "    RAPPEL" : "RAPPEL IMPORTANT"});
        s.print();
        s.print({indent + "- CONSTRUIRE SON PROJET -"});
        s.print();
        s.print({(printer ? Indent : " ") + "Pour construire un projet professionnel il faut : "});
        s.print();
        for (const std::string& point : Projet) {
            if (printer)
                ImprimeParagraphe(s, "     " + point, s.lineWidth());
            else
                s.print({point});
        }
        s.print();
        if (!printer) {
            s.print();
            s.print({s.rule(PrinterRuleLong)});
            s.print();
        }
    }

    // The line naming the pupil stays open, so the rule continues it.
    void pageThreeHeading(ReportSink& s) const {
        s.print();
        s.print({"  Oribel - Epp (page 3)   "});
        if (!m_passation.NomPrenom.empty())
            s.print({"    Réponses de " + m_passation.NomPrenom + " le " + m_station.DatePassation}, LineEnd::Open);
        else
            s.print();
        s.print({"  " + s.rule(PrinterRuleLong)});
    }

    // The statements grouped by answer, then the word lists.
    void answers(ReportSink& s, bool complete) const {
        const bool printer = s.onPrinter();
        const int width = s.lineWidth();
        for (const AnswerSection& section : Sections) {
            std::vector<int> listed;
            for (int q = FirstQuestion; q <= EppBank::QuestionCount; ++q)
                if (isStatement(q) && answer(q) == section.code)
                    listed.push_back(q);
            if (listed.empty())
                continue;
            if (printer) {
                s.print({section.printerHeading});
                if (complete)
                    s.print({"   " + repeated("-", section.printerUnderline)});
            } else {
                s.print({section.textHeading});
                s.print({repeated("-", section.textUnderline)});
            }
            const std::string indent = printer ? "  " : "";
            if (complete) {
                for (int q : listed)
                    for (const std::string& line : DecoupeTexte(EppBank::questionText(q, m_passation.Sexe.code()), width))
                        s.print({indent + line});
            } else {
                std::string numbers = "  Question(s) N° :";
                for (int q : listed)
                    numbers += " " + std::to_string(q) + ",";
                for (const std::string& line : DecoupeTexte(numbers, width))
                    s.print({indent + line});
            }
            const int emptyLines = printer ? (section.code == 0 ? 2 : 1) : section.textEmptyLines;
            for (int i = 0; i < emptyLines; ++i)
                s.print();
        }
        for (int q = FirstWordList; q <= LastWordList; ++q) {
            const auto lines = DecoupeTexte(EppBank::questionText(q, m_passation.Sexe.code()), WordListWidth);
            const std::string list = lines.size() > 1 ? lines[1] : std::string();
            const int chosen = answer(q);
            s.print({(printer ? "  " : "") + list}, LineEnd::Open);
            s.print({(printer ? "     " : " - ") + wordsChosen(chosen)});
        }
    }

    // For each score from the highest down, the categories of that score in category order.
    std::vector<int> ranked() const {
        std::vector<int> order;
        for (int score = MaxScore; score >= 0; --score)
            for (int category = 1; category <= EppBank::CategoryCount; ++category)
                if (m_results.scores[static_cast<std::size_t>(category - 1)] == score)
                    order.push_back(category);
        return order;
    }

    // Class 5 first, class 1 last, category order within a class.
    std::vector<int> normOrder() const {
        std::vector<int> order;
        for (int value = MaxScore; value >= 0; --value)
            for (int category = 1; category <= EppBank::CategoryCount; ++category)
                if (m_results.classes[static_cast<std::size_t>(category - 1)] * 2 == value)
                    order.push_back(category);
        return order;
    }

    std::string levelPercent(int level) const {
        return percent(m_results.ComptesReponses[EppScoring::distributionIndex(level)], StatementCount);
    }

    std::string comparedTo() const {
        return (m_passation.Sexe == Sexe::Garcon ? "Vous êtes comparé à" : "Vous êtes comparée à") + m_results.norms->title;
    }

    // The answer of a question; -1 when there is none.
    int answer(int question) const {
        const auto& value = m_passation.ReponsesEPP[static_cast<std::size_t>(question)];
        return value ? *value : -1;
    }

    const Station& m_station;
    const Passation& m_passation;
    const EppResults& m_results;
    bool m_complete;
    bool m_imprimerReponses;
    // Printed width of the widest category name of the ranked list, in pixels.
    mutable double m_widestName = 0;
};

} // namespace

void ImprimeEPP(Station& station, PrintProgress& progress, const EppResults& results) {
    const EppReport report(station, results, station.EditionComplete, station.ImprimerReponses);
    printReport(station.printer(), progress, PrinterReportSettings::forStation(station, "EPP"),
                [&](ReportSink& s) { report.body(s); });
}

TextReport eppTextReport(const Station& station, const EppResults& results) {
    auto report = std::make_shared<EppReport>(station, results, true, true);
    return {[report](ReportSink& s) { report->heading(s); }, [report](ReportSink& s) { report->body(s); }, true};
}

WriteStatus EditionTexteEPP(Station& station, const EppResults& results) {
    station.EditionComplete = true;
    return writeTextReport(station, eppTextReport(station, results));
}

} // namespace oribel

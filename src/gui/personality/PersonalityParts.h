// Pieces the EPP and EPP5 screens share: the question box, the result screen of the ranked categories and the
// screen of the categories' descriptions.
#pragma once

#include <QColor>
#include <QString>

#include <string>
#include <vector>

class QLabel;

namespace oribel {

class ChartPicture;
class ResultScreen;
class ScaledScreen;

// The background of the question box and of the comparison's pictures.
inline const QColor PaleYellow(255, 255, 224);

// "AffQuestion": black on light yellow, with a margin; not yet placed.
QLabel* addQuestionBox(ScaledScreen* screen, double pointSize);

// The title of the results, the ranked list "Liste" and its bars "Graphique" on the chart background, `height`
// twips high from 800, and under them the texts "Texte1" and "Texte2" at their tops.
struct RankedCharts {
    ChartPicture* list;
    ChartPicture* bars;
};
RankedCharts addRankedCharts(ResultScreen* screen, double height, double firstTextTop, double secondTextTop,
                             const std::string& underChart, const std::string& warning);

// The heading "Titre" and a white box "DescriptionN" for each text, `spacing` twips apart.
void addDescriptions(ScaledScreen* screen, const QString& heading, const std::vector<std::string>& texts,
                     double spacing, double height);
// The note "Imprimeront" under the descriptions, shown when every result is printed.
void addPrintedNote(ScaledScreen* screen, const QString& text, double top, bool shown);

} // namespace oribel

/*
 * Builds the widgets that several screens share onto a screen passed in by the caller, and keeps
 * no state between calls. Positions and sizes are in twips. The question box is handed back
 * unplaced, so its caller still has to place it; the other helpers place what they create.
 */
#include "personality/PersonalityParts.h"

#include "widgets/ResultCharts.h"
#include "widgets/ResultScreen.h"
#include "widgets/ScreenParts.h"

#include <QLabel>

namespace oribel {

QLabel* addQuestionBox(ScaledScreen* screen, double pointSize) {
    QLabel* box = addText(screen, "AffQuestion", "", Qt::black, "Arial", pointSize);
    // A label paints no background of its own by default; without this the palette's colour would
    // not show.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, PaleYellow);
    box->setPalette(palette);
    box->setMargin(6);
    return box;
}

RankedCharts addRankedCharts(ResultScreen* screen, double height, double firstTextTop, double secondTextTop,
                             const std::string& underChart, const std::string& warning) {
    const QString title = "Résultats de l'Exploration Personnalité Professionnelle";
    screen->setAccessibleName(title);
    screen->addTitle(title);
    // The list spans 200 to 3300 and the bars start at 3400, which leaves 100 twips between them.
    RankedCharts charts{addChart(screen, "Liste", ChartBackground, true, 200, 800, 3100, height),
                        addChart(screen, "Graphique", ChartBackground, true, 3400, 800, 6000, height)};
    screen->place(addText(screen, "Texte1", fromStation(underChart), Qt::white, "Arial", 10, false, false,
                          Qt::AlignLeft | Qt::AlignTop),
                  ControlKind::Label, 300, firstTextTop, 9000, 700, 10);
    screen->place(addText(screen, "Texte2", fromStation(warning), Qt::white, "Arial", 10, false, false,
                          Qt::AlignLeft | Qt::AlignTop),
                  ControlKind::Label, 300, secondTextTop, 9000, 1700, 10);
    return charts;
}

void addDescriptions(ScaledScreen* screen, const QString& heading, const std::vector<std::string>& texts,
                     double spacing, double height) {
    screen->setAccessibleName(heading);
    screen->place(addText(screen, "Titre", heading, Yellow, "Arial", 12, true), ControlKind::Label, 300, 150, 9000, 700,
                  12);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QLabel* box = addText(screen, QString("Description%1").arg(i + 1), fromStation(texts[i]), Qt::black, "Arial",
                              9.75, false, false, Qt::AlignLeft | Qt::AlignVCenter);
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, Qt::white);
        box->setPalette(palette);
        box->setMargin(4);
        // Tops grow by the spacing alone: with a spacing of 1000, the third box (i = 2) starts at
        // 950 + 2 * 1000 = 2950. A spacing smaller than the height makes the boxes overlap.
        screen->place(box, ControlKind::TextBox, 500, 950 + static_cast<double>(i) * spacing, 8600, height, 9.75);
    }
}

void addPrintedNote(ScaledScreen* screen, const QString& text, double top, bool shown) {
    QLabel* printed =
        addText(screen, "Imprimeront", text, Yellow, "Arial", 9.75, true, false, Qt::AlignLeft | Qt::AlignVCenter);
    screen->place(printed, ControlKind::Label, 500, top, 6000, 300, 9.75);
    // The note is created and placed even when it stays hidden.
    printed->setVisible(shown);
}

} // namespace oribel

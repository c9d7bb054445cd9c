/*
 * Creates result pictures and fills them in two stages: addChart() registers an empty picture
 * before the screen's layout, and fillChart() gives it its scale, lines and bars afterwards.
 */
#include "widgets/ResultCharts.h"

#include "widgets/ChartPicture.h"
#include "widgets/ScaledScreen.h"

namespace oribel {

QColor toQColor(const RgbColour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

ChartPicture* addChart(ScaledScreen* screen, const QString& name, const QColor& background, bool bold, double left,
                       double top, double width, double height) {
    auto* chart = new ChartPicture(background, screen);
    chart->setObjectName(name);
    chart->setFont(designFont("Courier New", 8.5, bold));
    // The size is given again here because the layout scales this value and overwrites the font's
    // own; the family and weight set above remain.
    screen->place(chart, ControlKind::Label, left, top, width, height, 8.5);
    return chart;
}

void fillChart(ChartPicture* chart, const std::vector<std::string>& lines, const std::vector<ChartBar>& bars,
               double lineHeight, double twipsPerPixel, int thickness) {
    chart->setTwipsPerPixel(twipsPerPixel);
    chart->setLineHeight(lineHeight);
    std::vector<QString> converted;
    for (const std::string& line : lines)
        converted.push_back(QString::fromStdString(line));
    // The lines go in before fitTextToWidth(), which has to fit them to the picture.
    chart->setLines(converted);
    chart->fitTextToWidth();
    for (const ChartBar& bar : bars)
        chart->addBar(bar.x1, bar.x2, bar.y, toQColor(bar.colour), thickness);
}

} // namespace oribel

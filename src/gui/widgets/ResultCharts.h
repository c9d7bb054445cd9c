// The pictures of the result screens: fixed-pitch lines and horizontal bars.
#pragma once

#include "reports/ChartBar.h"

#include <QColor>
#include <QString>

#include <string>
#include <vector>

namespace oribel {

class ChartPicture;
class ScaledScreen;

inline const QColor ChartBackground(255, 255, 192);

QColor toQColor(const RgbColour& colour);

// A result picture in fixed-pitch Courier New 8.5 points at the design size, placed in twips.
ChartPicture* addChart(ScaledScreen* screen, const QString& name, const QColor& background, bool bold, double left,
                       double top, double width, double height);

// Fills the picture once the screen is laid out: lines every lineHeight twips, in a smaller type where one would
// run past the picture, and bars `thickness` pixels thick.
void fillChart(ChartPicture* chart, const std::vector<std::string>& lines, const std::vector<ChartBar>& bars,
               double lineHeight, double twipsPerPixel, int thickness = 7);

} // namespace oribel

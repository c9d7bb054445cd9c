// A picture box of the result screens: lines of fixed-pitch text printed from the top, one every
// `lineHeight` twips, and horizontal bars drawn at coordinates given in twips.
#pragma once

#include "widgets/PaintedTexts.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

namespace oribel {

class ChartPicture : public QWidget, public PaintedTexts {
    Q_OBJECT
public:
    explicit ChartPicture(const QColor& background, QWidget* parent = nullptr);

    // Twips per pixel of the screen; coordinates below are in twips.
    void setTwipsPerPixel(double twipsPerPixel);
    void setLineHeight(double twips);
    // Black unless set.
    void setTextColor(const QColor& color);
    void setLines(const std::vector<QString>& lines);
    const std::vector<QString>& lines() const { return m_lines; }
    // Makes the type smaller, a quarter of a point at a time down to 6 points, until every line holds across
    // the picture.
    void fitTextToWidth();

    // A bar `thickness` pixels thick from x1 to x2 at height y.
    void addBar(double x1, double x2, double y, const QColor& color, int thickness = 7);
    void clear();

    struct Bar {
        double x1;
        double x2;
        double y;
        QColor color;
        int thickness;
    };
    const std::vector<Bar>& bars() const { return m_bars; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
    QColor m_textColor = Qt::black;
    double m_twipsPerPixel = 15;
    double m_lineHeight = 165;
    std::vector<QString> m_lines;
    std::vector<Bar> m_bars;
};

// Pads `label` with blanks so that the next text starts at `column` (1-based), as a tab stop does.
QString tabTo(const QString& label, int column);

} // namespace oribel

// A full-screen page whose controls are placed from their design places in twips,
// stretched by the station's ratios (AjusterControle) and converted to pixels. Teal, and takes the keyboard.
#pragma once

#include "station/Scaling.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QLabel;

#include <map>
#include <vector>

namespace oribel {

class LabelBox;

class ScaledScreen : public QWidget {
    Q_OBJECT
public:
    explicit ScaledScreen(QWidget* parent = nullptr);

    // Registers a control. A width or height of 0 sizes the control to its content (an autosized label).
    // A font size of 0 keeps the control's font.
    void place(QWidget* control, ControlKind kind, double left, double top, double width, double height,
               double fontSize = 0);

    // Places every registered control for these ratios, at this many twips per pixel. A label or a box whose
    // text would not hold in its place gets a smaller font (fitTextToPlace, fitTextToBox).
    void applyLayout(Ratios ratios, double twipsPerPixel);

    // applyLayout at the twips per pixel of the screen the parent, or else this page, is shown on; returns them.
    double layOutOnScreen(Ratios ratios);

    // Twips per pixel of the screen this widget is shown on (15 at 96 DPI).
    static double twipsPerPixel(const QWidget* widget);

    void setBackground(const QColor& color);

    // Lets a word-wrapped label grow downwards from its placed height until its text fits.
    void fitHeightToText(QLabel* label);
    // Gives a label the font size of the layout again, then makes it smaller, half a point at a time down to
    // 6 points, until its text holds in its placed rectangle: no line lost, no word past its sides. Again after
    // the text changes.
    void fitTextToPlace(QLabel* label);
    // The same for the text of a box.
    void fitTextToBox(LabelBox* box);
    // Makes a button's font smaller from the one it has, half a point at a time down to 6 points, until its one
    // line of text holds across it.
    void fitTextToWidth(QAbstractButton* button);

    // Whether a label's text holds in a rectangle of this size, as the label lays it out. Less than the font's
    // leading over only clips the blank under the last line.
    static bool holdsText(const QLabel* label, QSize size);
    // Whether a button's text holds on its one line, with a push button's margin around it.
    static bool holdsText(const QAbstractButton* button);

private:
    struct Placed {
        QWidget* control;
        ControlKind kind;
        ControlGeometry design;
    };
    std::vector<Placed> m_controls;
    std::map<const QWidget*, QRect> m_placedRects;
    std::map<const QWidget*, double> m_placedFontSizes;
};

// A font of the design: family as the screens name it, size in points.
QFont designFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

// Gives controls that read as one group the smallest of their font sizes.
void shareSmallestFont(const std::vector<QWidget*>& controls);

} // namespace oribel

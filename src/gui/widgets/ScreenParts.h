// Pieces the visit screens share: the "Suite" box, white text labels, and how a key press
// is split into the character a screen's controller reads.
#pragma once

#include <QColor>
#include <QString>

class QKeyEvent;
class QLabel;

namespace oribel {

class LabelBox;
class ScaledScreen;

inline const QColor Teal(0, 128, 128);
inline const QColor DarkTeal(0, 64, 64);
inline const QColor Yellow(255, 255, 0);

// "Suite" in yellow Arial Narrow on a dark rounded box, placed at the bottom right.
LabelBox* addSuiteBox(ScaledScreen* screen);

// A label with its colour, font, alignment and accessible name; word-wrapped.
QLabel* addText(ScaledScreen* screen, const QString& name, const QString& text, const QColor& color,
                const QString& family, double pointSize, bool bold = false, bool italic = false,
                Qt::Alignment alignment = Qt::AlignCenter);

// The character typed with a key press, or 0 when there is none. With Ctrl held the character would be
// a control code, which no screen uses; some platforms report the plain letter instead, so none is given.
char32_t typedCharacter(const QKeyEvent* event);

QString fromStation(const std::string& text);

} // namespace oribel

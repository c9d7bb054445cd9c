// Widgets that paint their own text (result pictures, boxes) note where each text went at their last paint
// and the area it has to stay in, so that a look over every screen can find a text that runs past it.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <vector>

namespace oribel {

// How far a text may run below its place and still show whole: into the blank under its last line.
inline double blankBelowText(const QFont& font) {
    return std::max(1.0, QFontMetricsF(font).leading() + 1);
}

class PaintedTexts {
public:
    struct Piece {
        QString text;
        QRectF rect; // in the widget's coordinates
    };

    virtual ~PaintedTexts() = default;

    const std::vector<Piece>& paintedTexts() const { return m_pieces; }
    // The area painted texts have to stay in, in the widget's coordinates.
    const QRectF& textArea() const { return m_area; }

protected:
    // At the start of each paint.
    void beginPaintedTexts(const QRectF& area) {
        m_pieces.clear();
        m_area = area;
    }
    void notePaintedText(const QString& text, const QRectF& rect) { m_pieces.push_back({text, rect}); }

private:
    std::vector<Piece> m_pieces;
    QRectF m_area;
};

} // namespace oribel

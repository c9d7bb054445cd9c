/*
 * Paints clickable pictures and text boxes, and turns a left-button release inside a widget into
 * its clicked() signal. The face and the return arrow are drawn in a square of 100 units scaled to
 * the shorter side, while the STOP sign is computed in pixels. LabelBox measures and paints its
 * text with the same area and flags, so holdsText() answers for what paintEvent() will draw, and
 * each paint notes where the text went.
 */
#include "widgets/Pictures.h"

#include "widgets/AccessibleText.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace oribel {

namespace {

// A box's text: centred, wrapped.
constexpr int TextFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The position is tested because the release comes to the pressed widget even when the pointer has
// moved off it; such a release, or one of another button, is no click.
bool releasedInside(QWidget* widget, QMouseEvent* event) {
    return event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint());
}

} // namespace

// The text goes through showText() rather than the QLabel constructor, so the accessible name is
// there from the start.
ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    showText(this, text);
}

void ClickLabel::setTextColor(const QColor& color) {
    QPalette palette = this->palette();
    // WindowText is the role a label draws its text with. The palette is a copy, so it has to be
    // set back to take effect.
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (releasedInside(this, event))
        emit clicked();
    // The base class still handles the event after the signal, so a slot on clicked() must not
    // delete the label on the spot; deleteLater() is the way.
    QLabel::mouseReleaseEvent(event);
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
    // Without a button held, Qt sends moves only to a widget that has mouse tracking on, so a
    // plain hover is reported only then.
    emit pointerMoved();
    event->accept();
}

PictureButton::PictureButton(const QString& accessibleName, QWidget* parent) : QWidget(parent) {
    setAccessibleName(accessibleName);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (releasedInside(this, event))
        emit clicked();
}

StopPicture::StopPicture(QWidget* parent) : PictureButton("STOP", parent) {}

void StopPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The two pixels taken off leave one on each side for the white outline.
    const double side = std::min(width(), height()) - 2.0;
    const QPointF centre(width() / 2.0, height() / 2.0);
    QPolygonF octagon;
    for (int i = 0; i < 8; ++i) {
        // Starting at 22.5 degrees sets the corners on either side of the axes, which gives flat
        // edges at the top, bottom and sides; starting at 0 would stand the sign on a corner.
        const double angle = (22.5 + 45.0 * i) * M_PI / 180.0;
        octagon << centre + QPointF(std::cos(angle), std::sin(angle)) * (side / 2.0);
    }
    painter.setPen(QPen(Qt::white, std::max(1.0, side / 16.0)));
    painter.setBrush(QColor(204, 0, 0));
    painter.drawPolygon(octagon);
    QFont font("Arial");
    font.setBold(true);
    // Qt does not accept a pixel size of zero, and a side of 10 would give 3, so the lettering
    // stops shrinking at 6.
    font.setPixelSize(std::max(6, static_cast<int>(side * 0.3)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, "STOP");
}

LabelBox::LabelBox(const QString& text, const QColor& fill, const QColor& textColor, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_textColor(textColor) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
}

void LabelBox::setText(const QString& text) {
    m_text = text;
    // A carriage return and line feed become the single line feed that Qt breaks lines at. This
    // comes before the name is set and the text is measured or drawn.
    m_text.replace("\r\n", "\n");
    setAccessibleName(readableText(m_text));
    update();
}

void LabelBox::setColors(const QColor& fill, const QColor& textColor) {
    m_fill = fill;
    m_textColor = textColor;
    update();
}

void LabelBox::setBorder(bool border) {
    m_border = border;
    update();
}

void LabelBox::setRounded(bool rounded) {
    m_rounded = rounded;
    update();
}

bool LabelBox::holdsText() const {
    const QFontMetrics metrics(font());
    // Text wraps to the width of inside(), so it is too wide only when one word alone does not
    // fit; too many lines show in the height. One pixel across and the blank under the last line
    // are allowed.
    const QRect needed = metrics.boundingRect(inside(), TextFlags, m_text);
    return needed.width() <= inside().width() + 1 && needed.height() <= inside().height() + blankBelowText(font());
}

void LabelBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(m_border ? QPen(Qt::white, 1.5) : QPen(Qt::NoPen));
    painter.setBrush(m_fill);
    // A fifth of the shorter side: a box of 300 by 100 gets a radius of 20. Zero draws square
    // corners with the same call.
    const double radius = m_rounded ? std::min(width(), height()) / 5.0 : 0.0;
    painter.drawRoundedRect(box, radius, radius);
    painter.setPen(m_textColor);
    painter.setFont(font());
    QRect painted;
    // `painted` receives the rectangle the text takes up, which can be larger than inside();
    // noting it beside the allowed area is what makes an overflow visible to a check.
    painter.drawText(inside(), TextFlags, m_text, &painted);
    beginPaintedTexts(inside());
    notePaintedText(m_text, painted);
}

void LabelBox::mouseReleaseEvent(QMouseEvent* event) {
    if (releasedInside(this, event))
        emit clicked();
}

void LabelBox::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    event->accept();
}

FacePicture::FacePicture(bool girl, QWidget* parent)
    : PictureButton(girl ? "Une fille" : "Un garçon", parent), m_girl(girl) {}

void FacePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    // Centres the square in the widget before scaling, so a wide or tall widget leaves equal
    // margins instead of stretching the face.
    painter.translate((width() - side) / 2.0, (height() - side) / 2.0);
    painter.scale(side / 100.0, side / 100.0);
    const QColor hair = m_girl ? QColor(150, 75, 20) : QColor(60, 40, 20);
    painter.setPen(Qt::NoPen);
    // The order of drawing matters: hair, then the face over it, then the fringe over the
    // forehead, then the features.
    painter.setBrush(hair);
    if (m_girl) {
        painter.drawRoundedRect(QRectF(14, 14, 72, 80), 30, 30); // long hair behind the face
    } else {
        painter.drawEllipse(QRectF(20, 8, 60, 40));
    }
    painter.setBrush(QColor(255, 220, 185));
    painter.setPen(QPen(QColor(90, 60, 40), 1.5));
    painter.drawEllipse(QRectF(24, 20, 52, 62));
    painter.setPen(Qt::NoPen);
    painter.setBrush(hair);
    if (m_girl)
        painter.drawChord(QRectF(22, 14, 56, 30), 0, 180 * 16); // fringe
    else
        painter.drawChord(QRectF(22, 12, 56, 28), 0, 180 * 16);
    painter.setBrush(QColor(40, 40, 80));
    painter.drawEllipse(QPointF(40, 48), 3.5, 4.5);
    painter.drawEllipse(QPointF(60, 48), 3.5, 4.5);
    painter.setPen(QPen(QColor(170, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // In sixteenths of a degree, counter-clockwise from 200 to 340: the arc passes through 270,
    // the bottom, and so makes a smile.
    painter.drawArc(QRectF(38, 54, 24, 16), 200 * 16, 140 * 16);
    if (m_girl) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(230, 60, 120));
        painter.drawEllipse(QPointF(78, 24), 7, 5); // a bow
        painter.drawEllipse(QPointF(90, 24), 7, 5);
    }
}

ReturnPicture::ReturnPicture(QWidget* parent) : PictureButton("Retour", parent) {}

void ReturnPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height()) - 2.0;
    painter.translate((width() - side) / 2.0, (height() - side) / 2.0);
    painter.scale(side / 100.0, side / 100.0);
    // The pen is scaled with the drawing: 4 units are 8 pixels when the side is 200.
    painter.setPen(QPen(QColor(0, 64, 64), 4));
    painter.setBrush(QColor(255, 255, 0));
    // The tip is at (6, 50), so the arrow points left; the head spans 12 to 88 and the shaft 32 to
    // 68. drawPolygon() joins the last point to the first.
    const QPolygonF arrow({QPointF(6, 50), QPointF(46, 12), QPointF(46, 32), QPointF(94, 32), QPointF(94, 68),
                           QPointF(46, 68), QPointF(46, 88)});
    painter.drawPolygon(arrow);
}

} // namespace oribel

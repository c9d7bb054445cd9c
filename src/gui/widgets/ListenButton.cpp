/*
 * Draws a rounded button with a loudspeaker and, if there is room, a word, and emits clicked()
 * when the mouse is released over it. sizeFor() proposes a size, but paintEvent() goes by the size
 * the widget really has, so no compact flag is stored. The two must agree on the font for the word
 * to fit.
 */
#include "widgets/ListenButton.h"

#include "widgets/ScreenParts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace oribel {

namespace {

// In pixels. A window 600 high would give 30, so 34 is used; above 680 the twentieth takes over.
constexpr int MinimumHeight = 34;

} // namespace

ListenButton::ListenButton(QWidget* parent) : QWidget(parent) {
    setObjectName("Ecouter");
    setAccessibleName(texte());
    setAccessibleDescription(QStringLiteral("Relit l'écran à voix haute (touche F2)"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus); // keys go to the screen
}

QSize ListenButton::sizeFor(int windowHeight, bool compact) const {
    const int height = std::max(MinimumHeight, windowHeight / 20);
    if (compact)
        return {height, height};
    QFont font = this->font();
    font.setFamily("Arial");
    font.setBold(true);
    // Same family, weight and 4/10 ratio as in paintEvent(); a change in one place only would make
    // the measured width wrong.
    font.setPixelSize(height * 4 / 10);
    const int textWidth = QFontMetrics(font).horizontalAdvance(texte());
    // A square for the loudspeaker, the word, then three quarters of the height to spare: 40 +
    // word + 30 for a height of 40.
    return {height + textWidth + height * 3 / 4, height};
}

void ListenButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double side = box.height();
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(DarkTeal);
    painter.drawRoundedRect(box, side / 5, side / 5);

    // The loudspeaker in a square of 100 at the left end.
    painter.save();
    // Until restore(), coordinates run from 0 to 100 whatever the size; the word afterwards is
    // placed in pixels again.
    painter.translate(box.left(), box.top());
    painter.scale(side / 100.0, side / 100.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Yellow);
    QPainterPath speaker;
    speaker.moveTo(18, 38);
    speaker.lineTo(34, 38);
    speaker.lineTo(54, 20);
    speaker.lineTo(54, 80);
    speaker.lineTo(34, 62);
    speaker.lineTo(18, 62);
    speaker.closeSubpath();
    painter.drawPath(speaker);
    painter.setPen(QPen(Yellow, 6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts angles in sixteenths of a degree: from -45 over 90 degrees gives the right-hand
    // quarter of a circle around (58, 50).
    for (double radius : {14.0, 26.0})
        painter.drawArc(QRectF(58 - radius, 50 - radius, 2 * radius, 2 * radius), -45 * 16, 90 * 16);
    painter.restore();

    // The compact size is square and so stops here, with the loudspeaker alone.
    if (box.width() < side * 1.5)
        return;
    QFont font = this->font();
    font.setFamily("Arial");
    font.setBold(true);
    font.setPixelSize(static_cast<int>(side * 4 / 10));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box.adjusted(side * 1.05, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texte());
}

// Kept here: a press that reached the screen under the button would count as the pupil's answer.
void ListenButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ListenButton::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press, even when the pointer has left it,
    // so sliding off the button cancels the click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace oribel

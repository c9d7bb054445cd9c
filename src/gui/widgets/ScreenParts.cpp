/*
 * Gathers what the screens share: making the "Suite" box and text labels, and converting typed
 * keys and station texts to the form the screens use.
 */
#include "widgets/ScreenParts.h"

#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScaledScreen.h"

#include <QKeyEvent>
#include <QLabel>

namespace oribel {

// Already registered with the screen, unlike the labels of addText(), which the caller must place.
// The screen, as parent, owns the box.
LabelBox* addSuiteBox(ScaledScreen* screen) {
    auto* suite = new LabelBox("Suite", DarkTeal, Yellow, screen);
    suite->setObjectName("Suite");
    suite->setFont(designFont("Arial Narrow", 15.75, true));
    screen->place(suite, ControlKind::Label, 7800, 6450, 1400, 500, 15.75);
    return suite;
}

QLabel* addText(ScaledScreen* screen, const QString& name, const QString& text, const QColor& color,
                const QString& family, double pointSize, bool bold, bool italic, Qt::Alignment alignment) {
    auto* label = new QLabel(screen);
    label->setObjectName(name);
    showText(label, text);
    label->setFont(designFont(family, pointSize, bold, italic));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->setAlignment(alignment);
    // Wrapping also decides how holdsText() measures the label: over several lines within its
    // width.
    label->setWordWrap(true);
    return label;
}

// Returns 0 for Control combinations and keys without text, otherwise the first UTF-16 unit.
char32_t typedCharacter(const QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier)
        return 0;
    const QString text = event->text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

QString fromStation(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n");
}

} // namespace oribel

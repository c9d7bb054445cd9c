/*
 * Builds a page in which every control is first registered at its design place, then laid out in
 * one go, after which the paragraphs are brought to a common font size. Typed characters go to one
 * callback and clicks on the "Suite" box to another, so the page keeps no session state of its
 * own.
 */
#include "widgets/PresentationScreen.h"

#include "widgets/Pictures.h"

#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

namespace oribel {

PresentationScreen::PresentationScreen(Ratios ratios, const QString& name, const QString& title,
                                       const std::vector<std::string>& texts, const std::vector<PlaceTexte>& places,
                                       Qt::Alignment alignment, std::function<void(char32_t)> character,
                                       std::function<void()> suite, QWidget* parent)
    : ScaledScreen(parent), m_character(std::move(character)) {
    setObjectName(name);
    if (!title.isEmpty()) {
        setAccessibleName(title);
        place(addText(this, "Titre", title, Yellow, "Arial", 18, true), ControlKind::Label, 0, 400, 9600, 700, 18);
    }
    std::vector<QLabel*> paragraphs;
    // The shorter list decides: three texts with two places give two paragraphs, Texte1 and
    // Texte2.
    for (std::size_t i = 0; i < texts.size() && i < places.size(); ++i) {
        paragraphs.push_back(addText(this, QString("Texte%1").arg(i + 1), fromStation(texts[i]), Qt::white, "Arial", 12,
                                     false, false, alignment));
        place(paragraphs.back(), ControlKind::Label, 600, places[i].haut, 8400, places[i].hauteur, 12);
    }
    LabelBox* box = addSuiteBox(this);
    connect(box, &LabelBox::clicked, this, std::move(suite));
    // Must follow every place() call above, since a control registered later would get no
    // geometry. It also sets each paragraph's fitted font, which the loops below read.
    applyLayout(ratios, twipsPerPixel(parent ? parent : this));
    // A paragraph that the layout gave a smaller font (so as not to lose a line) sets the size of the others:
    // the page reads as one.
    double pointSize = 0;
    // Zero stands for "no paragraph seen yet": fitted sizes of 12, 10.5 and 11 end as 10.5 for all
    // three.
    for (QLabel* paragraph : paragraphs) {
        const double fitted = paragraph->font().pointSizeF();
        pointSize = pointSize == 0 ? fitted : std::min(pointSize, fitted);
    }
    for (QLabel* paragraph : paragraphs) {
        QFont font = paragraph->font();
        font.setPointSizeF(pointSize);
        paragraph->setFont(font);
    }
}

void PresentationScreen::keyPressEvent(QKeyEvent* event) {
    // A key without a character gives 0 and is not passed on, yet the event is still accepted, so
    // it does not travel up to the parent widget.
    if (char32_t typed = typedCharacter(event))
        m_character(typed);
    event->accept();
}

} // namespace oribel

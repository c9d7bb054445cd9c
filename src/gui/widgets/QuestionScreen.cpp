/*
 * Supplies the frame that question screens are derived from: a header made at once, and optional
 * parts that the derived constructor adds. Each part is only registered with place(), so layOut()
 * has to come last to position them all and show the first state. From then on a typed character
 * or a click on the way back changes the state through a callback or override, and refresh()
 * displays the result.
 */
#include "widgets/QuestionScreen.h"

#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace oribel {

QuestionScreen::QuestionScreen(const QString& name, const QString& title, QWidget* parent) : ScaledScreen(parent) {
    setObjectName(name);
    setAccessibleName(title.trimmed());
    place(addText(this, "Entete", title, Yellow, "Arial", 14.25, true, false, Qt::AlignLeft | Qt::AlignVCenter),
          ControlKind::Label, 400, 200, 7000, 500, 14.25);
    m_counter =
        addText(this, "NumQuestion", "", Qt::white, "Arial", 14.25, true, false, Qt::AlignRight | Qt::AlignVCenter);
    // The counter starts where the title ends, 400 + 7000 = 7400 twips, so the two never overlap
    // at the design size.
    place(m_counter, ControlKind::Label, 7400, 200, 1800, 500, 14.25);
}

// character() must leave this screen alive, because refresh() and the event are still used after
// it returns.
void QuestionScreen::keyPressEvent(QKeyEvent* event) {
    if (char32_t typed = typedCharacter(event)) {
        character(typed);
        refresh();
    }
    event->accept();
}

void QuestionScreen::showCounter(const std::string& text) {
    showText(m_counter, fromStation(text));
}

// Takes the same design place as addBackButton(), so a screen with both would have one covering
// the other.
ClickLabel* QuestionScreen::addBackBar(const QString& richText, std::function<void()> back) {
    auto* bar = new ClickLabel(richText, this);
    bar->setObjectName("Retour");
    bar->setTextFormat(Qt::RichText);
    bar->setAlignment(Qt::AlignCenter);
    bar->setFont(designFont("Arial", 9.75, true));
    bar->setTextColor(Qt::black);
    // Without this the label would not paint its Window colour, and the screen's background would
    // show instead of the grey.
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    bar->setPalette(palette);
    bar->setCursor(Qt::PointingHandCursor);
    place(bar, ControlKind::Label, 600, 5100, 8400, 400, 9.75);
    // The callback is moved into the connection and lives as long as it does. It must not delete
    // the screen directly, since refresh() runs on it straight afterwards.
    connect(bar, &ClickLabel::clicked, this, [this, back = std::move(back)] {
        back();
        refresh();
    });
    return bar;
}

QPushButton* QuestionScreen::addBackButton(const QString& name, std::function<void()> back) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    showText(button, "Pour revenir en arrière");
    button->setFont(designFont("Arial", 9.75, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus); // keys go to the screen
    place(button, ControlKind::CommandButton, 600, 5100, 8400, 400, 9.75);
    connect(button, &QPushButton::clicked, this, [this, back = std::move(back)] {
        back();
        refresh();
    });
    return button;
}

// Unlike the ways back, no refresh() follows the click: the callback alone decides what happens
// next.
void QuestionScreen::addStop(std::function<void()> stop) {
    auto* picture = new StopPicture(this);
    picture->setObjectName("IcoStop");
    place(picture, ControlKind::Image, 525, 6450, 540, 465);
    connect(picture, &StopPicture::clicked, this, std::move(stop));
}

void QuestionScreen::addSiteLines(const std::string& name, const std::string& address) {
    place(addText(this, "NomSite", fromStation(name), Qt::white, "Arial", 9.75), ControlKind::Label, 1500, 5900, 6600,
          350, 9.75);
    place(addText(this, "AdresseSite", fromStation(address), Qt::white, "Arial", 9.75), ControlKind::Label, 1500, 6250,
          6600, 350, 9.75);
}

void QuestionScreen::addSiteLabel(const std::string& name, const std::string& address) {
    // fromStation() turns the "\r\n" into a single line break, so name and address stand on two
    // lines of one label.
    place(addText(this, "Site", fromStation(name + "\r\n" + address), Qt::white, "Arial", 9.75), ControlKind::Label,
          1500, 5900, 6600, 600, 9.75);
}

// Calls the pure virtual refresh(), so it belongs in the derived constructor, after the members
// that refresh() reads are set up.
void QuestionScreen::layOut(Ratios ratios) {
    layOutOnScreen(ratios);
    refresh();
}

} // namespace oribel

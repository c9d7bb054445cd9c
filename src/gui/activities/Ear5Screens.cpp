/*
 * Lays out the EAR5 question screen and registers the module's screens. affichageEAR5() creates
 * the widgets once, links them to the screen or the session, and returns two callbacks: one puts
 * the current trade's name in the band, the other evens out the answer fonts. An answer button
 * passes its note to the rating screen, the return button steps back, and the thin bar abandons
 * the module.
 */
#include "activities/Ear5Screens.h"

#include "activities/Ear5Session.h"
#include "activities/RatingScreens.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QPushButton>

namespace oribel {

namespace {

const QColor LightYellow(255, 255, 224);
const QColor ReturnGrey(192, 192, 192);

const RatingScreensDescription EcransEAR5{
    .notation = DescriptionEAR5,
    .presentation = {{1200, 500}, {1800, 1000}, {2900, 2000}, {5000, 1100}},
    .pointsResultat = 9,
};

// The button is a child of the screen, so Qt deletes it along with the screen. The point size is
// given twice: once for the font and once to place().
QPushButton* addButton(ScaledScreen* screen, const QString& name, const QString& text, double left, double top,
                       double width, double height, double points) {
    auto* button = new QPushButton(screen);
    button->setObjectName(name);
    showText(button, text);
    button->setFont(designFont("Arial", points, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus); // keys go to the screen
    screen->place(button, ControlKind::CommandButton, left, top, width, height, points);
    return button;
}

ItemDisplay affichageEAR5(RatingQuestionScreen& screen, Ear5Session& module) {
    QLabel* metier = screen.addItemBand(Qt::black, 15.75, LightYellow);
    screen.place(metier, ControlKind::Label, 600, 1300, 8400, 1500, 15.75);
    // The thin bar under the name leads back to the choice, as STOP does.
    auto* barre = new ClickLabel("", &screen);
    barre->setObjectName("Barre");
    // The bar has no text, so this name is what tells a screen reader its purpose.
    barre->setAccessibleName("Retour au choix des modules");
    // A label does not paint its background by default; without this the dark colour set below
    // would not show.
    barre->setAutoFillBackground(true);
    QPalette dark = barre->palette();
    dark.setColor(QPalette::Window, DarkTeal);
    barre->setPalette(dark);
    screen.place(barre, ControlKind::Label, 600, 2800, 8400, 90);
    // The session is captured by reference and must live as long as the screen. Naming the screen
    // as context ends the connection when it is destroyed.
    QObject::connect(barre, &ClickLabel::clicked, &screen, [&module] { module.abandonner(); });

    screen.addInstruction(3200);
    const auto& cases = module.cases();
    std::vector<QWidget*> answers;
    // Buttons are 1720 wide and start 1820 apart, which leaves a gap of 100: the third starts at
    // 300 + 2 * 1820 = 3940.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QPushButton* button =
            addButton(&screen, QString("Reponse%1").arg(i + 1), fromStation(std::string(cases[i].texte)),
                      300 + static_cast<double>(i) * 1820, 3700, 1720, 800, 9.75);
        answers.push_back(button);
        // The note is copied into the lambda, so each button keeps its own value after the loop
        // has moved on.
        QObject::connect(button, &QPushButton::clicked, &screen,
                         [&screen, note = cases[i].note] { screen.rate(note); });
    }
    QPushButton* retour = addButton(&screen, "Retour", "Pour revenir en arrière", 600, 4900, 8400, 400, 9.75);
    QPalette grey = retour->palette();
    grey.setColor(QPalette::Button, ReturnGrey);
    retour->setPalette(grey);
    QObject::connect(retour, &QPushButton::clicked, &screen, [&screen] { screen.stepBack(); });

    // The callbacks keep pointers to the widgets and a reference to the session, so they must not
    // be called once the screen is gone. The list of answers is copied because the local vector
    // ends with this function.
    return {.refresh = [metier, &module] { showText(metier, fromStation(module.texteMetier())); },
            // An answer that took a smaller font to hold its text sets the size of the others.
            .laidOut = [answers] { shareSmallestFont(answers); }};
}

} // namespace

// The shared rating code receives the fixed description and the function that builds the question
// part.
void ajouterEcransEar5(ModuleScreens& screens) {
    ajouterEcransNotation(screens, EcransEAR5, affichageEAR5);
}

} // namespace oribel

#include "activities/Ear5Screens.h"

#include "activities/Ear5Session.h"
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
    .module = DescriptionEAR5,
    .presentation = {{1200, 500}, {1800, 1000}, {2900, 2000}, {5000, 1100}},
    .resultat = {.title = "Voici les résultats de votre exploration des métiers",
                 .scrollHint = "Si vous le désirez, faites défiler le texte dans la fenêtre.\nen cliquant sur la "
                               "petite flèche haute ou basse de la droite du cadre",
                 .printNotice = "Tous vos résultats s'imprimeront",
                 .textPoints = 9},
};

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

} // namespace

oribel_Ear5::oribel_Ear5(Station& station, Ear5Session& module, QWidget* parent)
    : RatingQuestionScreen(station, module, parent), m_module(module) {
    m_affQuestion = addText(this, "AffQuestion", "", Qt::black, "Arial", 15.75, true);
    m_affQuestion->setAutoFillBackground(true);
    QPalette palette = m_affQuestion->palette();
    palette.setColor(QPalette::Window, LightYellow);
    m_affQuestion->setPalette(palette);
    place(m_affQuestion, ControlKind::Label, 600, 1300, 8400, 1500, 15.75);
    // The thin bar under the name leads back to the choice, as STOP does.
    auto* barre = new ClickLabel("", this);
    barre->setObjectName("Barre");
    barre->setAccessibleName("Retour au choix des modules");
    barre->setAutoFillBackground(true);
    QPalette dark = barre->palette();
    dark.setColor(QPalette::Window, DarkTeal);
    barre->setPalette(dark);
    place(barre, ControlKind::Label, 600, 2800, 8400, 90);
    connect(barre, &ClickLabel::clicked, this, [&module] { module.abandonner(); });

    addInstruction(3200);
    const auto& cases = module.cases();
    std::vector<QWidget*> answers;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QPushButton* button = addButton(this, QString("Reponse%1").arg(i + 1), fromStation(std::string(cases[i].texte)),
                                        300 + static_cast<double>(i) * 1820, 3700, 1720, 800, 9.75);
        answers.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, note = cases[i].note] { rate(note); });
    }
    QPushButton* retour = addButton(this, "Retour", "Pour revenir en arrière", 600, 4900, 8400, 400, 9.75);
    QPalette grey = retour->palette();
    grey.setColor(QPalette::Button, ReturnGrey);
    retour->setPalette(grey);
    connect(retour, &QPushButton::clicked, this, [this] { stepBack(); });

    finish(parent);
    // An answer that took a smaller font to hold its text sets the size of the others.
    shareSmallestFont(answers);
    refresh();
}

void oribel_Ear5::refresh() {
    RatingQuestionScreen::refresh();
    showText(m_affQuestion, fromStation(m_module.texteMetier()));
}

void ajouterEcransEar5(ModuleScreens& screens) {
    ajouterEcransNotation<oribel_Ear5, Ear5Session>(screens, EcransEAR5);
}

} // namespace oribel

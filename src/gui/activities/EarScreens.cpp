/*
 * Lays out the EAR question screen, with the activity in a band, a line of advice, a row of answer
 * boxes and a return bar, and registers the module's screens. The widgets are created once; the
 * refresh callback then fills in the activity and the advice from the session. Clicks go to the
 * rating screen, as a note or as a step back.
 */
#include "activities/EarScreens.h"

#include "activities/EarSession.h"
#include "activities/RatingScreens.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QLabel>

namespace oribel {

namespace {

const QColor BarGrey(192, 192, 192);

const RatingScreensDescription EcransEAR{
    .notation = DescriptionEAR,
    .presentation = {{1200, 500}, {1800, 1000}, {2900, 1700}, {4700, 1200}},
    .pointsResultat = 9.75,
};

// Its font is 16 points times RatioY (refresh).
ItemDisplay affichageEAR(RatingQuestionScreen& screen, EarSession& module) {
    QLabel* activite = screen.addItemBand(Qt::white, 16, DarkTeal);
    activite->setMargin(6);
    // No point size is passed here, unlike for the advice below, because refresh sets this font
    // itself.
    screen.place(activite, ControlKind::Label, 600, 1300, 8400, 1400);
    QLabel* conseil = addText(&screen, "Conseil", "", Qt::white, "Arial", 11);
    screen.place(conseil, ControlKind::Label, 600, 2800, 8400, 650, 11);

    const auto& cases = module.cases();
    // As the boxes are labels and not buttons, the hand cursor is what shows that they can be
    // clicked. The third one runs from 300 + 2 * 1820 = 3940 to 5660, 100 short of the next.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QString text = fromStation(std::string(cases[i].texte));
        auto* box = new LabelBox(text, DarkTeal, Qt::white, &screen);
        box->setObjectName(QString("Reponse%1").arg(i + 1));
        box->setFont(designFont("Arial", 11, true));
        box->setCursor(Qt::PointingHandCursor);
        screen.place(box, ControlKind::Label, 300 + static_cast<double>(i) * 1820, 3600, 1720, 800, 11);
        // The note is captured by value, because the loop variable is gone by the time of a click.
        QObject::connect(box, &LabelBox::clicked, &screen, [&screen, note = cases[i].note] { screen.rate(note); });
    }
    screen.addInstruction(4550);

    auto* retour = new ClickLabel("Pour revenir en arrière, cliquez sur cette barre ou touche \"<u>R</u>\" ", &screen);
    retour->setObjectName("Retour");
    // The text holds a <u> tag that underlines the R key; as plain text the tag itself would be
    // shown.
    retour->setTextFormat(Qt::RichText);
    retour->setAlignment(Qt::AlignCenter);
    retour->setFont(designFont("Arial", 9.75, true));
    // Needed for the grey of the palette to be painted, since a label is transparent by default.
    retour->setAutoFillBackground(true);
    QPalette bar = retour->palette();
    bar.setColor(QPalette::Window, BarGrey);
    bar.setColor(QPalette::WindowText, Qt::black);
    retour->setPalette(bar);
    retour->setCursor(Qt::PointingHandCursor);
    screen.place(retour, ControlKind::Label, 600, 5100, 8400, 400, 9.75);
    QObject::connect(retour, &ClickLabel::clicked, &screen, [&screen] { screen.stepBack(); });

    // The font is copied from the label and given a new size alone, so its face and weight stay as
    // they were. The session is held by reference and must still exist whenever this runs.
    return {.refresh = [activite, conseil, &module] {
        showText(activite, fromStation(module.texteActivite()));
        QFont font = activite->font();
        font.setPointSizeF(module.taillePoliceActivite());
        activite->setFont(font);
        showText(conseil, fromStation(module.conseilActivite()));
    }};
}

} // namespace

// The builder is passed as a function, so the shared rating code can call it for a question screen
// with the session it belongs to.
void ajouterEcransEar(ModuleScreens& screens) {
    ajouterEcransNotation(screens, EcransEAR, affichageEAR);
}

} // namespace oribel

/*
 * Builds the end screen once, then shows whatever the controller says. A click on an answer
 * changes the controller first and refresh() reads the choice back, so the boxes hold no selection
 * of their own. Places are in design units on a screen 9600 wide; applyLayout() scales them and
 * therefore comes after the last place().
 */
#include "station/Oribel_Termine.h"

#include "station/Station.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QLabel>

namespace oribel {

Oribel_Termine::Oribel_Termine(Station& station, Navigator& navigator, QWidget* parent)
    : ControllerScreen(parent, station, navigator) {
    setObjectName("Oribel_Termine");
    setAccessibleName("Fin de la passation");

    place(addText(this, "Titre", fromStation(std::string(EndController::titre())), Qt::black, "Arial", 24, true), ControlKind::Label, 0,
          300, 9600, 700, 24);
    place(addText(this, "Question", fromStation(std::string(EndController::question())), Qt::white, "Arial", 18), ControlKind::Label,
          0, 1200, 9600, 550, 18);
    for (int i = 0; i < EndController::AnswerCount; ++i) {
        auto* box = new LabelBox(fromStation(EndController::answers()[i]), DarkTeal, Qt::white, this);
        box->setObjectName(QString("Reponse%1").arg(i + 1));
        box->setFont(designFont("Arial", 13.5));
        box->setBorder(true);
        box->setRounded(false);
        // Rows are 750 apart and 600 high, leaving 150 between boxes: i = 0 starts at 2000, i = 1
        // at 2750.
        place(box, ControlKind::Label, 3100, 2000 + i * 750, 3400, 600, 13.5);
        connect(box, &LabelBox::clicked, this, [this, i] {
            m_controller.clickAnswer(i);
            refresh();
        });
        m_answers[i] = box;
    }
    place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 9.75), ControlKind::Label, 0,
          5850, 9600, 300, 9.75);
    m_suite = addSuiteBox(this);
    connect(m_suite, &LabelBox::clicked, this, [this] { m_controller.clickSuite(); });

    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    refresh();
}

// Every box is coloured again, so the earlier choice loses its black without being remembered; an
// index that matches no box leaves them all teal.
void Oribel_Termine::refresh() {
    for (int i = 0; i < EndController::AnswerCount; ++i)
        m_answers[i]->setColors(m_controller.selectedAnswer() == i ? QColor(Qt::black) : DarkTeal, Qt::white);
    m_suite->setVisible(m_controller.suiteVisible());
}

} // namespace oribel

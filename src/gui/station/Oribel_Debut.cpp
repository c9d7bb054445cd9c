/*
 * Runs the screen where a person says who they are: a sex picture, a situation box, then the box
 * to go on. Clicks and pointer moves are forwarded to the controller, which holds the answers, and
 * refresh() sets the colours, help and alert from it. The constructor places the widgets in design
 * units, scales them with applyLayout(), and afterwards evens out the fonts.
 */
#include "station/Oribel_Debut.h"

#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <iterator>

namespace oribel {

namespace {

// Changes a copy of the palette and sets it back, since palette() gives a read-only reference.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

Oribel_Debut::Oribel_Debut(Station& station, Navigator& navigator, QWidget* parent)
    : ControllerScreen(parent, station, navigator) {
    setObjectName("Oribel_Debut");
    setAccessibleName("Identification");
    setMouseTracking(true);

    place(addText(this, "Titre", IdentificationController::Consigne, Qt::white, "Arial", 12, true), ControlKind::Label,
          0, 200, 9600, 400, 12);
    place(addText(this, "VousEtes", IdentificationController::VousEtes, Yellow, "Arial", 12), ControlKind::Label, 400,
          1000, 2600, 350, 12);

    auto* girl = new FacePicture(true, this);
    girl->setObjectName("ImageFille");
    place(girl, ControlKind::Image, 500, 1450, 1100, 1000);
    auto* boy = new FacePicture(false, this);
    boy->setObjectName("ImageGarcon");
    place(boy, ControlKind::Image, 1800, 1450, 1100, 1000);
    m_fille = addText(this, "Fille", IdentificationController::UneFille, Qt::white, "Arial", 12);
    place(m_fille, ControlKind::Label, 400, 2500, 1300, 350, 12);
    m_garcon = addText(this, "Garcon", IdentificationController::UnGarcon, Qt::white, "Arial", 12);
    place(m_garcon, ControlKind::Label, 1700, 2500, 1300, 350, 12);
    connect(girl, &FacePicture::clicked, this, [this] {
        m_controller.clickFille();
        refresh();
    });
    connect(boy, &FacePicture::clicked, this, [this] {
        m_controller.clickGarcon();
        refresh();
    });

    m_help = addText(this, "Aide", fromStation(m_controller.helpText()), Qt::white, "Arial", 8.25);
    place(m_help, ControlKind::Label, 300, 3200, 2900, 1200, 8.25);
    m_alert = addText(this, "Alerte", "", Qt::white, "Arial", 12, true);
    place(m_alert, ControlKind::Label, 300, 4600, 2900, 1100, 12);

    const bool belgian = station.EditionBelgique;
    for (int i = 0; i < IdentificationController::BoxCount; ++i) {
        const SituationBox& box = m_controller.boxes()[i];
        auto* widget = new LabelBox(fromStation(box.label), DarkTeal, Qt::white, this);
        widget->setObjectName(QString("Situation%1").arg(i + 1));
        widget->setFont(designFont("Arial", 11.25));
        widget->setMouseTracking(true);
        // Which boxes are shown is settled once here; refresh() changes their colours, not their
        // visibility.
        widget->setVisible(box.visible);
        // Boxes follow at a step of 675 with a height of 525, leaving 150 between them: the fourth
        // (i = 3) starts at 3600.
        double top = 1575 + 675 * i;
        double height = 525;
        // In the Belgian edition the second box runs from 2025 to 2685 instead of 2250 to 2775.
        if (belgian && i == 1) {
            // Two lines: moved up and made taller.
            top = 135 * 15;
            height = 44 * 15;
        }
        place(widget, ControlKind::Label, 3200, top, 5600, height, 11.25);
        // i is captured by value, as the loop variable is gone when the click comes; it must stay
        // the index used in boxes().
        connect(widget, &LabelBox::clicked, this, [this, i] {
            m_controller.clickSituation(i);
            refresh();
        });
        connect(widget, &LabelBox::pointerMoved, this, [this] {
            m_controller.pointerOverSituation();
            refresh();
        });
        m_boxes[i] = widget;
    }
    // The side labels stand level with the fourth and sixth boxes (3600 and 4950), just right of
    // the boxes' edge at 3200 + 5600 = 8800.
    QLabel* degre2 = addText(this, "Degre2", fromStation(m_controller.sideLabelDegre2()), Yellow, "Arial", 9, true);
    place(degre2, ControlKind::Label, 8850, 1575 + 675 * 3, 750, 525, 9);
    QLabel* degre3 = addText(this, "Degre3", fromStation(m_controller.sideLabelDegre3()), Yellow, "Arial", 9, true);
    place(degre3, ControlKind::Label, 8850, 1575 + 675 * 5, 750, 525, 9);

    LabelBox* suite = addSuiteBox(this);
    connect(suite, &LabelBox::clicked, this, [this] {
        m_controller.clickSuite();
        refresh();
    });
    auto* stop = new StopPicture(this);
    stop->setObjectName("IcoStop");
    place(stop, ControlKind::Image, 525, 6450, 540, 465);
    connect(stop, &StopPicture::clicked, this, [this] { m_controller.clickStop(); });

    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    // The help names the Interlocuteur, whose length varies with the edition and the site.
    fitTextToPlace(m_help);
    // A box or a side label that took a smaller font to hold its text sets the size of its fellows.
    std::vector<QWidget*> shown;
    // isHidden() tells a box switched off on purpose from one whose parent is not shown yet;
    // isVisible() would be false for them all at this point. Hidden boxes must not drag the shared
    // size down.
    std::copy_if(m_boxes.begin(), m_boxes.end(), std::back_inserter(shown),
                 [](QWidget* box) { return !box->isHidden(); });
    shareSmallestFont(shown);
    shareSmallestFont({degre2, degre3});
    refresh();
}

// With no box selected no index matches and the boxes stay teal; the sex captions are white until
// sexe() is one of the two values.
void Oribel_Debut::refresh() {
    const auto selected = m_controller.selectedBox();
    for (int i = 0; i < IdentificationController::BoxCount; ++i)
        m_boxes[i]->setColors(selected == i ? QColor(Qt::black) : DarkTeal, Qt::white);
    const Sexe sexe = m_controller.sexe();
    setTextColor(m_fille, sexe == Sexe::Fille ? QColor(255, 0, 0) : QColor(Qt::white));
    setTextColor(m_garcon, sexe == Sexe::Garcon ? QColor(255, 0, 0) : QColor(Qt::white));
    m_help->setVisible(m_controller.helpVisible());
    showText(m_alert, fromStation(m_controller.alert()));
    m_alert->setVisible(!m_controller.alert().empty());
}

// Comes without a pressed button because the constructor turns mouse tracking on. accept() keeps
// the move from going on to the parent.
void Oribel_Debut::mouseMoveEvent(QMouseEvent* event) {
    m_controller.pointerOverBackground();
    refresh();
    event->accept();
}

} // namespace oribel

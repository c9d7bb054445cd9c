/*
 * Lays out a row of module boxes, a stop box beside them and a panel of four print choices that
 * lies over the row. The constructor creates the widgets and wires their clicks; colours, legend,
 * enabled state and the panel's visibility come from the controller through refresh(). Clicks on a
 * module or a print choice go to the controller and then call refresh(), since the widgets keep no
 * state of their own. Every place() must come before applyLayout(), which scales the design units
 * to the screen.
 */
#include "station/Oribel_choix.h"

#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QPushButton>

namespace oribel {

namespace {

// A finished module's box: greys that still read well, far from the green, yellow and red of the advice.
const QColor FinishedFill(200, 200, 200);
const QColor FinishedText(80, 80, 80);

// The switch has no default, so a compiler can warn when an advice is added without a colour. A
// value outside the three ends at the last return and shows green.
QColor conseilColor(Conseil conseil) {
    switch (conseil) {
    case Conseil::Vert:
        return QColor(0, 255, 0);
    case Conseil::Jaune:
        return QColor(255, 255, 0);
    case Conseil::Rouge:
        return QColor(255, 0, 0);
    }
    return QColor(0, 255, 0);
}

} // namespace

Oribel_choix::Oribel_choix(Station& station, Navigator& navigator, QWidget* parent)
    : ControllerScreen(parent, station, navigator) {
    setObjectName("Oribel_choix");
    setAccessibleName("Choix des modules");

    place(addText(this, "Titre1", "Choix des modules", Qt::white, "Arial", 21.75), ControlKind::Label, 0, 150, 9600,
          600, 21.75);
    place(addText(this, "Titre2", "Construire son projet", Qt::black, "Arial", 36, true), ControlKind::Label, 0, 750,
          9600, 900, 36);
    place(addText(this, "Titre3", ChoiceController::ConsigneModules, Yellow, "Arial", 14.25, true), ControlKind::Label,
          0, 1750, 9600, 450, 14.25);
    m_legend = addText(this, "Legende", "", Yellow, "Arial", 9.75, false, false, Qt::AlignLeft | Qt::AlignBottom);
    place(m_legend, ControlKind::Label, 300, 2250, 6000, 850, 9.75);

    const double width = 1400;
    const double gap = 150;
    // Centres six boxes and their five gaps: 6 * 1400 + 5 * 150 = 9150, which leaves 450 of the
    // 9600, so the row starts at 225 and ends at 9375.
    const double left = (9600 - 6 * width - 5 * gap) / 2;
    for (int i = 0; i < ChoiceController::ModuleCount; ++i) {
        auto* box = new LabelBox(fromStation(m_controller.boxes()[i].text), QColor(0, 255, 0), Qt::black, this);
        box->setObjectName(QString("Module%1").arg(i + 1));
        box->setFont(designFont("Arial", 9, true));
        place(box, ControlKind::Label, left + i * (width + gap), 3250, width, 1500, 9);
        connect(box, &LabelBox::clicked, this, [this, i] {
            m_controller.clickModule(i);
            refresh();
        });
        m_boxes[i] = box;
    }
    // Takes the sixth slot of the row, at 225 + 5 * 1550 = 7975. It is not put in m_boxes, so
    // refresh() neither recolours nor disables it.
    auto* stop = new LabelBox(fromStation(ChoiceController::TexteArret), DarkTeal, Yellow, this);
    stop->setObjectName("Module6");
    stop->setFont(designFont("Arial", 9, true));
    place(stop, ControlKind::Label, left + 5 * (width + gap), 3250, width, 1500, 9);
    connect(stop, &LabelBox::clicked, this, [this] { m_controller.clickStop(); });

    place(addText(this, "Site", fromStation(m_controller.siteText()), Qt::white, "Arial", 9.75), ControlKind::Label, 0,
          6250, 9600, 700, 9.75);

    // The print-type panel covers the middle of the screen until a print type is chosen.
    m_panel = new QWidget(this);
    m_panel->setObjectName("CadreImpression");
    m_panel->setAccessibleName("Choix du type d'impression");
    // A child widget paints no background by default; without this the module boxes would show
    // through the panel.
    m_panel->setAutoFillBackground(true);
    QPalette panelPalette = m_panel->palette();
    panelPalette.setColor(QPalette::Window, DarkTeal);
    m_panel->setPalette(panelPalette);
    place(m_panel, ControlKind::Frame, 700, 2200, 8200, 3900);
    ScaledScreen* self = this;
    auto* panelTitle = addText(self, "TitreImpression", ChoiceController::TitreImpression, Yellow, "Arial", 12, true);
    // The label is made on the screen and then moved, so that it hides, shows and moves with the
    // panel.
    panelTitle->setParent(m_panel);
    // Places inside the panel are relative to it.
    place(panelTitle, ControlKind::Label, 0, 100, 8200, 400, 12);
    const auto& choices = ChoiceController::printChoices();
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(m_panel);
        button->setObjectName(QString("Impression%1").arg(i + 1));
        showText(button, QString::number(i + 1));
        button->setFont(designFont("Arial", 12, true));
        button->setCursor(Qt::PointingHandCursor);
        // The button and its text share a centre line: for i = 0 the button runs from 650 to 1100
        // and the text from 600 to 1150, both centred on 875. Rows are 650 apart, so the last text
        // ends at 3100, above the hint at 3250.
        place(button, ControlKind::CommandButton, 300, 650 + i * 650, 500, 450, 12);
        auto* text = addText(self, QString("TexteImpression%1").arg(i + 1), fromStation(choices[i]), Qt::white, "Arial",
                             9.75, false, false, Qt::AlignLeft | Qt::AlignVCenter);
        text->setParent(m_panel);
        place(text, ControlKind::Label, 1000, 600 + i * 650, 7000, 550, 9.75);
        // The controller counts print choices from 0 although the buttons show 1 to 4.
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_controller.choosePrint(i);
            refresh();
        });
    }
    auto* hint = addText(self, "Consigne", ChoiceController::ConsigneImpression, Yellow, "Arial", 12, true);
    hint->setParent(m_panel);
    place(hint, ControlKind::Label, 200, 3250, 7800, 550, 12);

    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    refresh();
}

void Oribel_choix::refresh() {
    QString legend;
    // The line break goes before each line but the first, so two lines give "a\nb" with no empty
    // line at the end.
    for (const std::string& line : m_controller.legend())
        legend += (legend.isEmpty() ? "" : "\n") + fromStation(line);
    showText(m_legend, legend);
    for (int i = 0; i < ChoiceController::ModuleCount; ++i) {
        const ModuleBox& box = m_controller.boxes()[i];
        // A finished module is grey whatever its advice; the advice colour counts only for the
        // others.
        if (box.termine)
            m_boxes[i]->setColors(FinishedFill, FinishedText);
        else
            m_boxes[i]->setColors(conseilColor(box.conseil), Qt::black);
        m_boxes[i]->setEnabled(box.enabled);
    }
    m_panel->setVisible(m_controller.printPanelVisible());
    // isVisible() is also false while the screen itself is not shown, so the constructor's call
    // raises nothing. The panel, created after the boxes, already lies above them then.
    if (m_panel->isVisible())
        m_panel->raise();
}

} // namespace oribel

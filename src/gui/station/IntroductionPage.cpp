/*
 * Lays out one page of introduction text from what its controller supplies for the page number,
 * and hands the clicks and typed characters back to that controller. The page itself decides
 * nothing about where to go next. Controls are placed in twips first, then the layout is applied
 * with the station's ratios.
 */
#include "station/IntroductionPage.h"

#include "widgets/ScreenParts.h"
#include "station/Station.h"
#include "widgets/Pictures.h"

#include <QKeyEvent>
#include <QLabel>

namespace oribel {

IntroductionPage::IntroductionPage(Station& station, Navigator& navigator, int page, QWidget* parent)
    : ScaledScreen(parent), m_controller(station, navigator, page) {
    setObjectName(QString("Oribel_Page%1").arg(page));
    setAccessibleName(fromStation(m_controller.titre()).trimmed());

    place(addText(this, "Titre", fromStation(m_controller.titre()), Yellow, "Arial", 14.25), ControlKind::Label, 0, 300,
          9600, 500, 14.25);
    double top = 1000;
    if (!m_controller.sousTitre().empty()) {
        place(addText(this, "SousTitre", fromStation(m_controller.sousTitre()), Yellow, "Arial", 9.75, false, true),
              ControlKind::Label, 0, 800, 9600, 300, 9.75);
        top = 1300;
    }
    const auto& lines = m_controller.lignes();
    // The lines share the space down to 6300 equally. Five lines without a subtitle get (6300 -
    // 1000) / 5 = 1060 each, with a subtitle 1000; each label is 60 shorter, which leaves a gap.
    const double height = (6300 - top) / static_cast<double>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QLabel* line = addText(this, QString("Texte%1").arg(i + 1), fromStation(lines[i]), Qt::white, "Arial", 12);
        place(line, ControlKind::Label, 600, top + i * height, 8400, height - 60, 12);
    }

    LabelBox* suite = addSuiteBox(this);
    connect(suite, &LabelBox::clicked, this, [this] { m_controller.suite(); });
    auto* retour = new ReturnPicture(this);
    retour->setObjectName("Retour");
    place(retour, ControlKind::Image, 400, 6450, 700, 500);
    connect(retour, &ReturnPicture::clicked, this, [this] { m_controller.clickRetour(); });

    // Comes last, once every control has been placed.
    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
}

void IntroductionPage::keyPressEvent(QKeyEvent* event) {
    if (char32_t typed = typedCharacter(event))
        m_controller.character(typed);
    // Accepts even a key that types no character, so that Qt does not pass it on to the parent
    // window.
    event->accept();
}

} // namespace oribel

#include "activities/EarScreens.h"

#include "activities/EarSession.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/ScreenParts.h"

#include <QLabel>

namespace oribel {

namespace {

const QColor BarGrey(192, 192, 192);

const RatingScreensDescription EcransEAR{
    .module = DescriptionEAR,
    .presentation = {{1200, 500}, {1800, 1000}, {2900, 1700}, {4700, 1200}},
    .resultat = {.title = "Voici les résultats de votre exploration des activités",
                 .scrollHint = "Si vous le désirez, faites défiler le texte dans la fenêtre en cliquant sur la "
                               "petite flèche haute ou basse de la droite du cadre",
                 .printNotice = "Tous les résultats s'imprimeront",
                 .textPoints = 9.75},
};

} // namespace

Oribel_Ear::Oribel_Ear(Station& station, EarSession& module, QWidget* parent)
    : RatingQuestionScreen(station, module, parent), m_module(module) {
    // Its font is 16 points times RatioY (refresh).
    m_affQuestion = addText(this, "AffQuestion", "", Qt::white, "Arial", 16, true);
    m_affQuestion->setAutoFillBackground(true);
    QPalette band = m_affQuestion->palette();
    band.setColor(QPalette::Window, DarkTeal);
    m_affQuestion->setPalette(band);
    m_affQuestion->setMargin(6);
    place(m_affQuestion, ControlKind::Label, 600, 1300, 8400, 1400);
    m_conseil = addText(this, "Conseil", "", Qt::white, "Arial", 11);
    place(m_conseil, ControlKind::Label, 600, 2800, 8400, 650, 11);

    const auto& cases = module.cases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QString text = fromStation(std::string(cases[i].texte));
        auto* box = new LabelBox(text, DarkTeal, Qt::white, this);
        box->setObjectName(QString("Reponse%1").arg(i + 1));
        box->setFont(designFont("Arial", 11, true));
        box->setCursor(Qt::PointingHandCursor);
        place(box, ControlKind::Label, 300 + static_cast<double>(i) * 1820, 3600, 1720, 800, 11);
        connect(box, &LabelBox::clicked, this, [this, note = cases[i].note] { rate(note); });
    }
    addInstruction(4550);

    auto* retour = new ClickLabel("Pour revenir en arrière, cliquez sur cette barre ou touche \"<u>R</u>\" ", this);
    retour->setObjectName("Retour");
    retour->setTextFormat(Qt::RichText);
    retour->setAlignment(Qt::AlignCenter);
    retour->setFont(designFont("Arial", 9.75, true));
    retour->setAutoFillBackground(true);
    QPalette bar = retour->palette();
    bar.setColor(QPalette::Window, BarGrey);
    bar.setColor(QPalette::WindowText, Qt::black);
    retour->setPalette(bar);
    retour->setCursor(Qt::PointingHandCursor);
    place(retour, ControlKind::Label, 600, 5100, 8400, 400, 9.75);
    connect(retour, &ClickLabel::clicked, this, [this] { stepBack(); });

    finish(parent);
    refresh();
}

void Oribel_Ear::refresh() {
    RatingQuestionScreen::refresh();
    showText(m_affQuestion, fromStation(m_module.texteActivite()));
    QFont font = m_affQuestion->font();
    font.setPointSizeF(m_module.taillePoliceActivite());
    m_affQuestion->setFont(font);
    showText(m_conseil, fromStation(m_module.conseilActivite()));
}

void ajouterEcransEar(ModuleScreens& screens) {
    ajouterEcransNotation<Oribel_Ear, EarSession>(screens, EcransEAR);
}

} // namespace oribel

#include "activities/EarScreens.h"

#include "activities/EarSession.h"
#include "activities/ItemFileEditorWindow.h"
#include "station/ModuleScreens.h"
#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/PresentationScreen.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>

namespace oribel {

namespace {

const QColor BarGrey(192, 192, 192);

} // namespace

Oribel_Ear::Oribel_Ear(Station& station, EarSession& module, QWidget* parent)
    : ScaledScreen(parent), m_station(station), m_module(module) {
    setObjectName("Oribel_Ear");
    const QString header = fromStation(EarSession::titreQuestions());
    setAccessibleName(header);
    place(addText(this, "Entete", header, Yellow, "Arial", 14.25, true, false, Qt::AlignLeft | Qt::AlignVCenter),
          ControlKind::Label, 400, 200, 7000, 500, 14.25);
    m_numQuestion =
        addText(this, "NumQuestion", "", Qt::white, "Arial", 14.25, true, false, Qt::AlignRight | Qt::AlignVCenter);
    place(m_numQuestion, ControlKind::Label, 7400, 200, 1800, 500, 14.25);
    place(addText(this, "Question", "Que pensez vous de cette activité professionnelle ?", Qt::white, "Arial", 12),
          ControlKind::Label, 600, 800, 8400, 400, 12);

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

    const auto& cases = EarSession::cases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QString text = fromStation(std::string(cases[i].texte));
        auto* box = new LabelBox(text, DarkTeal, Qt::white, this);
        box->setObjectName(QString("Reponse%1").arg(i + 1));
        box->setFont(designFont("Arial", 11, true));
        box->setCursor(Qt::PointingHandCursor);
        place(box, ControlKind::Label, 300 + static_cast<double>(i) * 1820, 3600, 1720, 800, 11);
        connect(box, &LabelBox::clicked, this, [this, note = cases[i].note] {
            m_module.noter(note);
            refresh();
        });
    }
    place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label, 0,
          4550, 9600, 400, 12);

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
    connect(retour, &ClickLabel::clicked, this, [this] {
        m_module.retour();
        refresh();
    });

    place(addText(this, "Site", fromStation(station.site.NomSite + "\r\n" + station.site.AdresseSite), Qt::white,
                  "Arial", 9.75),
          ControlKind::Label, 1500, 5800, 6600, 700, 9.75);
    auto* stop = new StopPicture(this);
    stop->setObjectName("IcoStop");
    place(stop, ControlKind::Image, 525, 6450, 540, 465);
    connect(stop, &StopPicture::clicked, this, [this] { m_module.abandonner(); });

    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    refresh();
}

void Oribel_Ear::refresh() {
    showText(m_numQuestion, fromStation(m_module.compteur()));
    showText(m_affQuestion, fromStation(m_module.texteActivite()));
    QFont font = m_affQuestion->font();
    font.setPointSizeF(m_module.taillePoliceActivite());
    m_affQuestion->setFont(font);
    showText(m_conseil, fromStation(m_module.conseilActivite()));
}

void Oribel_Ear::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (estToucheEditeur(event)) {
        if (auto editor = m_module.ouvrirEditeur())
            (new ItemFileEditorWindow(m_station, std::move(editor), this))->show();
        return;
    }
    if (char32_t typed = typedCharacter(event)) {
        m_module.questionnaireCharacter(typed);
        refresh();
    }
}

namespace {

RatingResultTexts earTexts(const EarSession& module) {
    RatingResultTexts texts;
    texts.title = "Voici les résultats de votre exploration des activités";
    texts.scrollHint = "Si vous le désirez, faites défiler le texte dans la fenêtre en cliquant sur la petite flèche "
                       "haute ou basse de la droite du cadre";
    texts.printNotice = "Tous les résultats s'imprimeront";
    texts.textPoints = 9.75;
    texts.result = module.texteResultat();
    texts.documentation = module.conseilDocumentation();
    texts.printed = module.tousResultatsImprimes();
    return texts;
}

} // namespace

Oribel_ResEAR::Oribel_ResEAR(Station& station, EarSession& module, QWidget* parent)
    : RatingResultScreen(
          station, earTexts(module), &EarSession::estSuite, [&module] { module.finModule(); }, parent) {
    setObjectName("Oribel_ResEAR");
}

void ajouterEcransEar(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<EarSession>("EAR", screen, create);
    };
    add(Ecran::PreEAR, [](Station& s, EarSession& m, QWidget* p) {
        return pagePresentation(s.ratios, m, "Oribel_PreEAR", {{1200, 500}, {1800, 1000}, {2900, 1700}, {4700, 1200}},
                                p);
    });
    add(Ecran::QuestionsEAR, [](Station& s, EarSession& m, QWidget* p) { return new Oribel_Ear(s, m, p); });
    add(Ecran::ResEAR, [](Station& s, EarSession& m, QWidget* p) { return new Oribel_ResEAR(s, m, p); });
}

} // namespace oribel

#include "personality/EppScreens.h"

#include "personality/EppSession.h"
#include "station/ModuleScreens.h"
#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/ChartPicture.h"
#include "widgets/Pictures.h"
#include "widgets/PresentationScreen.h"
#include "widgets/ResultCharts.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace oribel {

namespace {

const QColor LightYellow(255, 255, 224);

// Lines of 165 twips, scaled by f.
void fillEppChart(ChartPicture* chart, const std::vector<std::string>& lines, const std::vector<ChartBar>& bars,
                  double f, double twipsPerPixel) {
    oribel::fillChart(chart, lines, bars, 165 * f, twipsPerPixel);
}

} // namespace

oribel_Epp::oribel_Epp(Station& station, EppSession& module, QWidget* parent) : ScaledScreen(parent), m_module(module) {
    setObjectName("oribel_Epp");
    setAccessibleName("E.P.P. Exploration Personnalité Professionnelle");

    place(addText(this, "Entete", "E.P.P. Exploration Personnalité Professionnelle", Yellow, "Arial", 14.25, true,
                  false, Qt::AlignLeft | Qt::AlignVCenter),
          ControlKind::Label, 400, 200, 7000, 500, 14.25);
    m_numQuestion =
        addText(this, "NumQuestion", "", Qt::white, "Arial", 14.25, true, false, Qt::AlignRight | Qt::AlignVCenter);
    place(m_numQuestion, ControlKind::Label, 7400, 200, 1800, 500, 14.25);

    m_affQuestion = addText(this, "AffQuestion", "", Qt::black, "Arial", 14.25);
    m_affQuestion->setAutoFillBackground(true);
    QPalette palette = m_affQuestion->palette();
    palette.setColor(QPalette::Window, LightYellow);
    m_affQuestion->setPalette(palette);
    m_affQuestion->setMargin(6);
    place(m_affQuestion, ControlKind::Label, 600, 900, 8400, 2400, 14.25);

    place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label, 0,
          3450, 9600, 400, 12);

    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName("Commande1");
        button->setProperty("index", i);
        button->setFont(designFont("Arial", 12, true));
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        place(button, ControlKind::CommandButton, 500 + i * 1750, 4000, 1600, 800, 12);
        const int value = 4 - i;
        connect(button, &QPushButton::clicked, this, [this, value] {
            m_module.repondre(value);
            refresh();
        });
        m_buttons[i] = button;
    }

    auto* retour = new ClickLabel("Pour revenir en arrière, cliquez sur cette barre ou touche \"<u>R</u>\" ", this);
    retour->setObjectName("Retour");
    retour->setTextFormat(Qt::RichText);
    retour->setAlignment(Qt::AlignCenter);
    retour->setFont(designFont("Arial", 9.75, true));
    retour->setTextColor(Qt::black);
    retour->setAutoFillBackground(true);
    QPalette retourPalette = retour->palette();
    retourPalette.setColor(QPalette::Window, QColor(192, 192, 192));
    retour->setPalette(retourPalette);
    retour->setCursor(Qt::PointingHandCursor);
    place(retour, ControlKind::Label, 600, 5100, 8400, 400, 9.75);
    connect(retour, &ClickLabel::clicked, this, [this] {
        m_module.retour();
        refresh();
    });

    auto* stop = new StopPicture(this);
    stop->setObjectName("IcoStop");
    place(stop, ControlKind::Image, 525, 6450, 540, 465);
    connect(stop, &StopPicture::clicked, this, [this] { m_module.abandonner(); });
    place(addText(this, "NomSite", fromStation(station.site.NomSite), Qt::white, "Arial", 9.75), ControlKind::Label,
          1500, 5900, 6600, 350, 9.75);
    place(addText(this, "AdresseSite", fromStation(station.site.AdresseSite), Qt::white, "Arial", 9.75),
          ControlKind::Label, 1500, 6250, 6600, 350, 9.75);

    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    refresh();
}

void oribel_Epp::refresh() {
    const EppQuestionnaire& walk = m_module.questionnaire();
    if (walk.finished())
        return;
    showText(m_numQuestion, QString::fromStdString(walk.counterText()));
    showText(m_affQuestion, "\n" + fromStation(walk.questionText()));
    const auto captions = walk.answerCaptions();
    for (int i = 0; i < 5; ++i) {
        const QString caption = QString::fromUtf8(captions[i].data(), static_cast<int>(captions[i].size()));
        showText(m_buttons[i], caption);
    }
}

void oribel_Epp::keyPressEvent(QKeyEvent* event) {
    if (char32_t typed = typedCharacter(event)) {
        m_module.questionnaireCharacter(typed);
        refresh();
    }
    event->accept();
}

EppResultScreen::EppResultScreen(EppSession& module, bool suiteOnClick, QWidget* parent)
    : ResultScreen(&EppSession::estSuite, suiteOnClick, parent), m_module(module) {}

ORIBEL_ResEpp::ORIBEL_ResEpp(Station& station, EppSession& module, QWidget* parent)
    : EppResultScreen(module, true, parent) {
    setObjectName("ORIBEL_ResEpp");
    setAccessibleName("Résultats de l'Exploration Personnalité Professionnelle");
    addTitle("Résultats de l'Exploration Personnalité Professionnelle");

    ChartPicture* list = addChart(this, "Liste", ChartBackground, true, 200, 800, 3100, 2300);
    ChartPicture* bars = addChart(this, "Graphique", ChartBackground, true, 3400, 800, 6000, 2300);
    place(addText(this, "Texte1", fromStation(module.texteSousGraphique()), Qt::white, "Arial", 10, false, false,
                  Qt::AlignLeft | Qt::AlignTop),
          ControlKind::Label, 300, 3250, 9000, 700, 10);
    place(addText(this, "Texte2", fromStation(module.texteAttention()), Qt::white, "Arial", 10, false, false,
                  Qt::AlignLeft | Qt::AlignTop),
          ControlKind::Label, 300, 3900, 9000, 1700, 10);

    const double twips = twipsPerPixel(parent ? parent : this);
    applyLayout(station.ratios, twips);
    const double f = station.ratios.y;
    fillEppChart(list, module.lignesClassement(), {}, f, twips);
    fillEppChart(bars, {}, module.barresClassement(f), f, twips);
}

void ORIBEL_ResEpp::suite(bool button) {
    m_module.suiteResultats(button);
}

Oribel_EtlEpp::Oribel_EtlEpp(Station& station, EppSession& module, QWidget* parent)
    : EppResultScreen(module, true, parent) {
    setObjectName("Oribel_EtlEpp");
    setAccessibleName("Résultats de l'Exploration Personnalité Professionnelle (page 2)");
    addTitle("Résultats de l'Exploration Personnalité Professionnelle (page 2)");
    place(addText(this, "Texte1",
                  "A titre comparatif, voici vos résultats classés cette fois par rapport\naux réponses de jeunes de "
                  "votre niveau.",
                  Qt::white, "Arial", 10),
          ControlKind::Label, 300, 650, 9000, 500, 10);

    // Both pictures hold fixed-pitch lines: 33 and 59 characters of 102 twips at the design size.
    ChartPicture* list = addChart(this, "Liste", LightYellow, true, 50, 1250, 3420, 2850);
    ChartPicture* bars = addChart(this, "Graphique", LightYellow, false, 3490, 1250, 6090, 2850);
    place(addText(this, "Texte2", fromStation(module.texteComparaison()), Qt::white, "Arial", 9, false, false,
                  Qt::AlignLeft | Qt::AlignTop),
          ControlKind::Label, 300, 4250, 9000, 800, 9);

    const double twips = twipsPerPixel(parent ? parent : this);
    applyLayout(station.ratios, twips);
    // The lines fill their pictures' widths at the design size: on a screen narrower for its height than the
    // design (5:4), type, lines and bars follow the width's ratio, so that no column runs past its picture.
    const double f = std::min(station.ratios.x, station.ratios.y);
    for (ChartPicture* chart : {list, bars}) {
        QFont font = chart->font();
        font.setPointSizeF(8.5 * f);
        chart->setFont(font);
    }
    fillEppChart(list, module.lignesComparaison(), {}, f, twips);
    fillEppChart(bars, EppSession::enteteComparaison(), module.barresComparaison(f), f, twips);
}

void Oribel_EtlEpp::suite(bool) {
    m_module.suiteComparaison();
}

EppDescriptions::EppDescriptions(Station& station, EppSession& module, int page, QWidget* parent)
    : EppResultScreen(module, false, parent), m_page(page) {
    setObjectName(page == 2 ? "Oribel_ResEpp2" : "Oribel_ResEpp3");
    const QString heading = page == 2 ? "Parmi ces 6 éléments, les deux premiers vous représentent certainement assez "
                                        "bien, les autres peuvent moins bien vous correspondre."
                                      : "Voici les six autres éléments de votre personnalité professionnelle";
    setAccessibleName(heading);
    place(addText(this, "Titre", heading, Yellow, "Arial", 12, true), ControlKind::Label, 300, 150, 9000, 700, 12);
    const auto texts = module.descriptions(page == 2 ? 1 : 7);
    for (int i = 0; i < 6; ++i) {
        QLabel* box = addText(this, QString("Description%1").arg(i + 1), fromStation(texts[i]), Qt::black, "Arial",
                              9.75, false, false, Qt::AlignLeft | Qt::AlignVCenter);
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, Qt::white);
        box->setPalette(palette);
        box->setMargin(4);
        place(box, ControlKind::TextBox, 500, 950 + i * 850, 8600, 760, 9.75);
    }
    if (page == 3) {
        QLabel* printed = addText(this, "Imprimeront", "Tous les résultats s'imprimeront", Yellow, "Arial", 9.75, true,
                                  false, Qt::AlignLeft | Qt::AlignVCenter);
        place(printed, ControlKind::Label, 500, 6100, 6000, 300, 9.75);
        printed->setVisible(module.tousResultatsImprimes());
    }
    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
}

void EppDescriptions::suite(bool) {
    if (m_page == 2)
        m_module.suiteDescriptions1();
    else
        m_module.finModule();
}

void ajouterEcransEpp(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<EppSession>("EPP", screen, create);
    };
    add(Ecran::PreEPP, [](Station& s, EppSession& m, QWidget* p) {
        return pagePresentation(s.ratios, m, "Oribel_PreEPP", {{1200, 2000}, {3300, 900}, {4300, 1400}}, p);
    });
    add(Ecran::QuestionsEPP, [](Station& s, EppSession& m, QWidget* p) { return new oribel_Epp(s, m, p); });
    add(Ecran::ResEpp, [](Station& s, EppSession& m, QWidget* p) { return new ORIBEL_ResEpp(s, m, p); });
    add(Ecran::EtlEpp, [](Station& s, EppSession& m, QWidget* p) { return new Oribel_EtlEpp(s, m, p); });
    add(Ecran::ResEpp2, [](Station& s, EppSession& m, QWidget* p) { return new EppDescriptions(s, m, 2, p); });
    add(Ecran::ResEpp3, [](Station& s, EppSession& m, QWidget* p) { return new EppDescriptions(s, m, 3, p); });
}

} // namespace oribel

#include "values/ValueScreens.h"

#include "station/ModuleScreens.h"
#include "station/Station.h"
#include "values/ElaSession.h"
#include "values/EvpSession.h"
#include "widgets/AccessibleText.h"
#include "widgets/ChartPicture.h"
#include "widgets/Pictures.h"
#include "widgets/PresentationScreen.h"
#include "widgets/ResultCharts.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace oribel {

namespace {

// The desktop's inactive-border colour, in which the value names are drawn.
const QColor InactiveBorder(212, 208, 200);

QLabel* addSiteLabel(ScaledScreen* screen, const Station& station) {
    QLabel* site = addText(screen, "Site", fromStation(station.site.NomSite + "\r\n" + station.site.AdresseSite),
                           Qt::white, "Arial", 9.75);
    screen->place(site, ControlKind::Label, 1500, 5900, 6600, 600, 9.75);
    return site;
}

StopPicture* addStop(ScaledScreen* screen) {
    auto* stop = new StopPicture(screen);
    stop->setObjectName("IcoStop");
    screen->place(stop, ControlKind::Image, 525, 6450, 540, 465);
    return stop;
}

QLabel* addHeader(ScaledScreen* screen, const std::string& title, QLabel** counter) {
    QLabel* header = addText(screen, "Entete", fromStation(title), Yellow, "Arial", 14.25, true, false,
                             Qt::AlignLeft | Qt::AlignVCenter);
    screen->place(header, ControlKind::Label, 400, 200, 7000, 500, 14.25);
    *counter =
        addText(screen, "NumQuestion", "", Qt::white, "Arial", 14.25, true, false, Qt::AlignRight | Qt::AlignVCenter);
    screen->place(*counter, ControlKind::Label, 7400, 200, 1800, 500, 14.25);
    return header;
}

void setLabel(QLabel* label, const std::string& text) {
    showText(label, fromStation(text));
}

QColor fond(FondCase fond) {
    switch (fond) {
    case FondCase::Jaune:
        return Yellow;
    case FondCase::Sombre:
        return DarkTeal;
    case FondCase::Sarcelle:
        break;
    }
    return Teal;
}

QColor encre(EncreCase encre) {
    switch (encre) {
    case EncreCase::Blanc:
        return Qt::white;
    case EncreCase::Noir:
        return Qt::black;
    case EncreCase::BordureInactive:
        break;
    }
    return InactiveBorder;
}

// The ranked list and the bars, once the screen is laid out: list lines as far apart as the bars.
void fillResults(ChartPicture* list, ChartPicture* bars, const std::vector<std::string>& lines,
                 const std::vector<ChartBar>& chart, const Station& station, double twips) {
    const double lineHeight = 230.0 * station.ratios.x;
    fillChart(list, lines, {}, lineHeight, twips);
    fillChart(bars, {}, chart, lineHeight, twips, 10);
    bars->setAccessibleName("Graphique des résultats");
}

} // namespace

oribel_Evp::oribel_Evp(Station& station, EvpSession& module, QWidget* parent) : ScaledScreen(parent), m_module(module) {
    setObjectName("oribel_Evp");
    setAccessibleName(fromStation(EvpSession::titreQuestions()));
    addHeader(this, EvpSession::titreQuestions(), &m_numQuestion);

    QLabel* question = addText(this, "AffQuestion", fromStation(EvpSession::texteQuestion()), Qt::white, "Arial", 12);
    question->setAutoFillBackground(true);
    QPalette palette = question->palette();
    palette.setColor(QPalette::Window, DarkTeal);
    question->setPalette(palette);
    place(question, ControlKind::Label, 600, 800, 8400, 1000, 12);

    for (int i = 0; i < 2; ++i) {
        const Cote cote = i == 0 ? Cote::Gauche : Cote::Droite;
        m_definitions[i] = addText(this, QString("Definition%1").arg(i + 1), "", Yellow, "Arial", 11);
        place(m_definitions[i], ControlKind::Label, i == 0 ? 300 : 5000, 1950, 4300, 900, 11);
        m_boxes[i] = new LabelBox("", DarkTeal, InactiveBorder, this);
        m_boxes[i]->setObjectName(i == 0 ? "Valeur1" : "Valeur2");
        m_boxes[i]->setFont(designFont("Arial", 14, true));
        m_boxes[i]->setCursor(Qt::PointingHandCursor);
        place(m_boxes[i], ControlKind::Label, i == 0 ? 600 : 5400, 3000, 3600, 1100, 14);
        connect(m_boxes[i], &LabelBox::clicked, this, [this, cote] {
            m_module.cliquer(cote);
            refresh();
        });
    }
    place(addText(this, "Choix", fromStation(EvpSession::texteCentral()), Qt::white, "Arial", 9.75), ControlKind::Label,
          4200, 2950, 1200, 1200, 9.75);
    place(addText(this, "Consigne", "cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label, 0,
          4350, 9600, 400, 12);

    auto* retour =
        new ClickLabel("Pour revenir en arriére, cliquez sur cette barre ou appuyez sur la touche \"<u>R</u>\" ", this);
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

    addSiteLabel(this, station);
    connect(addStop(this), &StopPicture::clicked, this, [this] { m_module.abandonner(); });
    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    refresh();
}

void oribel_Evp::refresh() {
    setLabel(m_numQuestion, m_module.compteur());
    for (int i = 0; i < 2; ++i) {
        const Cote cote = i == 0 ? Cote::Gauche : Cote::Droite;
        setLabel(m_definitions[i], m_module.definitionCase(cote));
        const QString name = fromStation(m_module.nomCase(cote));
        m_boxes[i]->setText(name);
        const AspectCase aspect = m_module.aspect(cote);
        m_boxes[i]->setColors(aspect.opaque ? fond(aspect.fond) : DarkTeal, encre(aspect.encre));
    }
}

void oribel_Evp::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Left)
        m_module.touche(ToucheEvp::Gauche);
    else if (event->key() == Qt::Key_Right)
        m_module.touche(ToucheEvp::Droite);
    else
        m_module.touche(EvpSession::toucheDe(typedCharacter(event)));
    refresh();
    event->accept();
}

oribel_Evp5::oribel_Evp5(Station& station, ElaSession& module, QWidget* parent)
    : ScaledScreen(parent), m_module(module) {
    setObjectName("oribel_Evp5");
    setAccessibleName(fromStation(ElaSession::titreQuestions()).trimmed());
    addHeader(this, ElaSession::titreQuestions(), &m_numQuestion);
    place(addText(this, "AffQuestion", fromStation(ElaSession::texteQuestion()), Yellow, "Arial", 12),
          ControlKind::Label, 600, 800, 8400, 800, 12);

    for (int i = 0; i < 2; ++i) {
        const Cote cote = i == 0 ? Cote::Gauche : Cote::Droite;
        m_definitions[i] = addText(this, QString("Definition%1").arg(i + 1), "", Qt::white, "Arial", 11);
        place(m_definitions[i], ControlKind::Label, i == 0 ? 300 : 5000, 1750, 4300, 1000, 11);
        auto* button = new QPushButton(this);
        button->setObjectName(i == 0 ? "Lieu1" : "Lieu2");
        button->setFont(designFont("Arial", 14, true));
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus); // keys go to the screen
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, DarkTeal);
        palette.setColor(QPalette::ButtonText, Qt::white);
        button->setPalette(palette);
        button->setStyleSheet("QPushButton { background-color: rgb(0,64,64); color: white; border-radius: 8px; }");
        place(button, ControlKind::CommandButton, i == 0 ? 600 : 5400, 2900, 3600, 1200, 14);
        connect(button, &QPushButton::clicked, this, [this, cote] {
            m_module.choisir(cote);
            refresh();
        });
        m_buttons[i] = button;
    }
    place(addText(this, "Choix", fromStation(ElaSession::texteCentral()), Qt::white, "Arial", 9.75), ControlKind::Label,
          4200, 2900, 1200, 1200, 9.75);
    place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label, 0,
          4350, 9600, 400, 12);

    auto* retour = new QPushButton(this);
    retour->setObjectName("Retour");
    showText(retour, "Pour revenir en arrière");
    retour->setFont(designFont("Arial", 9.75, true));
    retour->setCursor(Qt::PointingHandCursor);
    retour->setFocusPolicy(Qt::NoFocus);
    place(retour, ControlKind::CommandButton, 600, 5100, 8400, 400, 9.75);
    connect(retour, &QPushButton::clicked, this, [this] {
        m_module.retour();
        refresh();
    });

    addSiteLabel(this, station);
    connect(addStop(this), &StopPicture::clicked, this, [this] { m_module.abandonner(); });
    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
    refresh();
}

void oribel_Evp5::refresh() {
    setLabel(m_numQuestion, m_module.compteur());
    for (int i = 0; i < 2; ++i) {
        const Cote cote = i == 0 ? Cote::Gauche : Cote::Droite;
        setLabel(m_definitions[i], m_module.definitionBouton(cote));
        const QString name = fromStation(m_module.nomBouton(cote));
        showText(m_buttons[i], name);
    }
}

void oribel_Evp5::keyPressEvent(QKeyEvent* event) {
    if (char32_t typed = typedCharacter(event)) {
        m_module.questionnaireCharacter(typed);
        refresh();
    }
    event->accept();
}

Oribel_ResValeur::Oribel_ResValeur(Station& station, EvpSession& module, QWidget* parent)
    : ResultScreen(&EvpSession::estSuite, false, parent), m_module(module) {
    setObjectName("Oribel_ResValeur");
    const QString title = fromStation(EvpSession::titreResultats());
    setAccessibleName(title);
    place(addText(this, "Titre", title, Yellow, "Arial", 15, true), ControlKind::Label, 0, 150, 9600, 600, 15);

    ChartPicture* list = addChart(this, "Liste", Teal, true, 200, 1000, 4300, 2500);
    list->setFont(designFont("Courier New", 10, true));
    list->setTextColor(Qt::white);
    ChartPicture* bars = addChart(this, "Graphique", Teal, false, 4600, 1000, 4800, 2500);
    std::string definitions;
    for (const std::string& line : EvpSession::lignesDefinitions())
        definitions += line + "\r\n";
    QLabel* meanings = addText(this, "Definitions", fromStation(definitions), Qt::white, "Arial", 12, false, false,
                               Qt::AlignLeft | Qt::AlignTop);
    place(meanings, ControlKind::Label, 200, 3500, 9200, 2900, 12);

    const double twips = twipsPerPixel(parent ? parent : this);
    applyLayout(station.ratios, twips);
    fillResults(list, bars, module.lignesClassement(), module.barresClassement(station.ratios.x, station.ratios.y),
                station, twips);
}

void Oribel_ResValeur::suite(bool) {
    m_module.finModule();
}

namespace {

bool anyKey(char32_t) {
    return true;
}

} // namespace

Oribel_ResValeur5::Oribel_ResValeur5(Station& station, ElaSession& module, QWidget* parent)
    : ResultScreen(&anyKey, false, parent), m_module(module) {
    setObjectName("Oribel_ResValeur5");
    const QString title = fromStation(ElaSession::titreResultats());
    setAccessibleName(title);
    place(addText(this, "Titre", title, Yellow, "Arial", 15.75), ControlKind::Label, 0, 150, 9600, 600, 15.75);

    ChartPicture* list = addChart(this, "Liste", ChartBackground, true, 200, 1000, 3000, 2500);
    list->setFont(designFont("Arial", 12));
    ChartPicture* bars = addChart(this, "Graphique", ChartBackground, false, 3300, 1000, 6100, 2500);
    std::string definitions;
    for (const std::string& line : ElaSession::lignesDefinitions())
        definitions += line + "\r\n";
    QLabel* meanings = addText(this, "Definitions", fromStation(definitions), Qt::white, "Arial", 9.75, false, false,
                               Qt::AlignLeft | Qt::AlignTop);
    place(meanings, ControlKind::Label, 200, 3500, 9200, 2900, 9.75);

    const double twips = twipsPerPixel(parent ? parent : this);
    applyLayout(station.ratios, twips);
    fillResults(list, bars, module.lignesClassement(), module.barresClassement(station.ratios.x, station.ratios.y),
                station, twips);
}

void Oribel_ResValeur5::suite(bool) {
    m_module.finModule();
}

namespace {

// The three paragraphs of the EVP and ELA presentation pages.
const std::vector<PlaceTexte> ParagraphesValeurs = {{1300, 500}, {2000, 1700}, {3900, 2000}};

} // namespace

void ajouterEcransEvp(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<EvpSession>("EVP", screen, create);
    };
    add(Ecran::PreEVP, [](Station& s, EvpSession& m, QWidget* p) {
        return pagePresentation(s.ratios, m, "Oribel_PreEVP", ParagraphesValeurs, p, Qt::AlignLeft | Qt::AlignTop);
    });
    add(Ecran::QuestionsEVP, [](Station& s, EvpSession& m, QWidget* p) { return new oribel_Evp(s, m, p); });
    add(Ecran::ResValeur, [](Station& s, EvpSession& m, QWidget* p) { return new Oribel_ResValeur(s, m, p); });
}

void ajouterEcransEla(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<ElaSession>("ELA", screen, create);
    };
    add(Ecran::PreEVp5, [](Station& s, ElaSession& m, QWidget* p) -> QWidget* {
        auto* page = new PresentationScreen(
            s.ratios, "Oribel_PreEVp5", {}, m.textesPresentation(), ParagraphesValeurs, Qt::AlignLeft | Qt::AlignTop,
            [&m](char32_t typed) { m.presentationCharacter(typed); }, [&m] { m.commencer(); }, p);
        page->setAccessibleName(fromStation(ElaSession::titreQuestions()).trimmed());
        return page;
    });
    add(Ecran::QuestionsELA, [](Station& s, ElaSession& m, QWidget* p) { return new oribel_Evp5(s, m, p); });
    add(Ecran::ResValeur5, [](Station& s, ElaSession& m, QWidget* p) { return new Oribel_ResValeur5(s, m, p); });
}

} // namespace oribel

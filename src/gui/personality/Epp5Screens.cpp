#include "personality/Epp5Screens.h"

#include "personality/Epp5Session.h"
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

namespace oribel {

namespace {

const QColor LightYellow(255, 255, 224);
const QColor ReturnGrey(192, 192, 192);

// The ranked list: an empty line before each category, the category lines as far apart as the bars.
constexpr double RankedLineTwips = 295.0 / 2;

QPushButton* addAnswerButton(ScaledScreen* screen, const char* name, std::string_view caption, double left,
                             double width, double points) {
    const QString text = QString::fromUtf8(caption.data(), static_cast<int>(caption.size()));
    auto* button = new QPushButton(screen);
    button->setObjectName(name);
    showText(button, text);
    button->setFont(designFont("Arial", points, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus); // keys go to the screen
    screen->place(button, ControlKind::CommandButton, left, 4000, width, 800, points);
    return button;
}

QLabel* addWhiteBox(ScaledScreen* screen, const QString& name, const QString& text, double top) {
    QLabel* box = addText(screen, name, text, Qt::black, "Arial", 9.75, false, false, Qt::AlignLeft | Qt::AlignVCenter);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::white);
    box->setPalette(palette);
    box->setMargin(4);
    screen->place(box, ControlKind::TextBox, 500, top, 8600, 1000, 9.75);
    return box;
}

} // namespace

oribel_epp5::oribel_epp5(Station& station, Epp5Session& module, QWidget* parent)
    : ScaledScreen(parent), m_module(module) {
    setObjectName("oribel_epp5");
    const QString header = "E.P.P 5. Exploration Personnalité professionnelle";
    setAccessibleName(header);
    place(addText(this, "Entete", header, Yellow, "Arial", 14.25, true, false, Qt::AlignLeft | Qt::AlignVCenter),
          ControlKind::Label, 400, 200, 7000, 500, 14.25);
    m_numQuestion =
        addText(this, "NumQuestion", "", Qt::white, "Arial", 14.25, true, false, Qt::AlignRight | Qt::AlignVCenter);
    place(m_numQuestion, ControlKind::Label, 7400, 200, 1800, 500, 14.25);

    // Its font follows the kind of question (refresh).
    m_affQuestion = addText(this, "AffQuestion", "", Qt::black, "Arial", 16);
    m_affQuestion->setAutoFillBackground(true);
    m_affQuestion->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette palette = m_affQuestion->palette();
    palette.setColor(QPalette::Window, LightYellow);
    m_affQuestion->setPalette(palette);
    m_affQuestion->setMargin(6);
    place(m_affQuestion, ControlKind::Label, 600, 900, 8400, 2400);

    place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label, 0,
          3450, 9600, 400, 12);

    const auto& statements = Epp5Bank::statementButtons();
    for (std::size_t i = 0; i < statements.size(); ++i) {
        QPushButton* button =
            addAnswerButton(this, "Commande1", statements[i].caption, 900 + static_cast<double>(i) * 2700, 2400, 12);
        button->setProperty("index", static_cast<int>(i));
        connect(button, &QPushButton::clicked, this, [this, value = statements[i].value] {
            m_module.repondre(value);
            refresh();
        });
        m_statementButtons[i] = button;
    }
    const auto& actions = Epp5Bank::actionButtons();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        QPushButton* button =
            addAnswerButton(this, "Commande2", actions[i].caption, 300 + static_cast<double>(i) * 1820, 1720, 11);
        button->setProperty("index", static_cast<int>(i));
        connect(button, &QPushButton::clicked, this, [this, value = actions[i].value] {
            m_module.repondre(value);
            refresh();
        });
        m_actionButtons[i] = button;
    }

    auto* retour = new QPushButton(this);
    retour->setObjectName("Commande6");
    showText(retour, "Pour revenir en arrière");
    retour->setFont(designFont("Arial", 9.75, true));
    retour->setCursor(Qt::PointingHandCursor);
    retour->setFocusPolicy(Qt::NoFocus);
    QPalette retourPalette = retour->palette();
    retourPalette.setColor(QPalette::Button, ReturnGrey);
    retour->setPalette(retourPalette);
    place(retour, ControlKind::CommandButton, 600, 5100, 8400, 400, 9.75);
    connect(retour, &QPushButton::clicked, this, [this] {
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

void oribel_epp5::refresh() {
    showText(m_numQuestion, QString::fromStdString(m_module.compteur()));
    showText(m_affQuestion, fromStation(m_module.texteQuestion()));
    QFont font = m_affQuestion->font();
    font.setPointSizeF(m_module.taillePoliceQuestion());
    m_affQuestion->setFont(font);
    const bool statement = m_module.genreQuestion() == Epp5QuestionKind::Affirmation;
    for (QPushButton* button : m_statementButtons)
        button->setVisible(statement);
    for (QPushButton* button : m_actionButtons)
        button->setVisible(!statement);
}

void oribel_epp5::keyPressEvent(QKeyEvent* event) {
    if (char32_t typed = typedCharacter(event)) {
        m_module.questionnaireCharacter(typed);
        refresh();
    }
    event->accept();
}

ORIBEL_ResEpp5::ORIBEL_ResEpp5(Station& station, Epp5Session& module, QWidget* parent)
    : ResultScreen(&Epp5Session::estSuite, false, parent), m_module(module) {
    setObjectName("ORIBEL_ResEpp5");
    setAccessibleName("Résultats de l'Exploration Personnalité Professionnelle");
    addTitle("Résultats de l'Exploration Personnalité Professionnelle");
    suiteBox()->setText("SUITE");

    // Tall enough for the bars and the lines, which follow RatioX, on screens wider than 4:3.
    ChartPicture* list = addChart(this, "Liste", ChartBackground, true, 200, 800, 3100, 2500);
    ChartPicture* bars = addChart(this, "Graphique", ChartBackground, true, 3400, 800, 6000, 2500);
    place(addText(this, "Texte1", fromStation(Epp5Session::texteSousGraphique()), Qt::white, "Arial", 10, false, false,
                  Qt::AlignLeft | Qt::AlignTop),
          ControlKind::Label, 300, 3400, 9000, 700, 10);
    place(addText(this, "Texte2", fromStation(module.texteAttention()), Qt::white, "Arial", 10, false, false,
                  Qt::AlignLeft | Qt::AlignTop),
          ControlKind::Label, 300, 4000, 9000, 1700, 10);

    const double twips = twipsPerPixel(parent ? parent : this);
    applyLayout(station.ratios, twips);
    fillChart(list, module.lignesClassement(), {}, RankedLineTwips * station.ratios.x, twips);
    fillChart(bars, {}, module.barresClassement(station.ratios.x), RankedLineTwips, twips, 10);
    bars->setAccessibleName("Graphique des résultats");
}

void ORIBEL_ResEpp5::suite(bool) {
    m_module.suiteResultats();
}

Oribel_ResEpp25::Oribel_ResEpp25(Station& station, Epp5Session& module, QWidget* parent)
    : ResultScreen(&Epp5Session::estSuiteDescriptions, false, parent), m_module(module) {
    setObjectName("Oribel_ResEpp25");
    const QString heading = "Parmi ces 4 éléments, les deux premiers vous représentent certainement assez bien, les "
                            "autres peuvent moins bien vous correspondre.";
    setAccessibleName(heading);
    place(addText(this, "Titre", heading, Yellow, "Arial", 12, true), ControlKind::Label, 300, 150, 9000, 700, 12);
    const auto texts = module.descriptions();
    for (std::size_t i = 0; i < texts.size(); ++i)
        addWhiteBox(this, QString("Description%1").arg(i + 1), fromStation(texts[i]),
                    950 + static_cast<double>(i) * 1150);
    QLabel* printed = addText(this, "Imprimeront", "Tous les résultats  s'imprimeront", Yellow, "Arial", 9.75, true,
                              false, Qt::AlignLeft | Qt::AlignVCenter);
    place(printed, ControlKind::Label, 500, 5700, 6000, 300, 9.75);
    printed->setVisible(module.tousResultatsImprimes());
    applyLayout(station.ratios, twipsPerPixel(parent ? parent : this));
}

void Oribel_ResEpp25::suite(bool) {
    m_module.finModule();
}

void ajouterEcransEpp5(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<Epp5Session>("EPP5", screen, create);
    };
    add(Ecran::PreEPP5, [](Station& s, Epp5Session& m, QWidget* p) {
        return pagePresentation(s.ratios, m, "Oribel_PreEPP5", {{1200, 2000}, {3300, 900}, {4300, 1400}}, p);
    });
    add(Ecran::QuestionsEPP5, [](Station& s, Epp5Session& m, QWidget* p) { return new oribel_epp5(s, m, p); });
    add(Ecran::ResEpp5, [](Station& s, Epp5Session& m, QWidget* p) { return new ORIBEL_ResEpp5(s, m, p); });
    add(Ecran::ResEpp25, [](Station& s, Epp5Session& m, QWidget* p) { return new Oribel_ResEpp25(s, m, p); });
}

} // namespace oribel

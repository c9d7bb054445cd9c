#include "activities/Ear5Screens.h"

#include "activities/Ear5Session.h"
#include "activities/ItemFileEditorWindow.h"
#include "station/ModuleScreens.h"
#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/Pictures.h"
#include "widgets/PresentationScreen.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace oribel {

namespace {

const QColor LightYellow(255, 255, 224);
const QColor ReturnGrey(192, 192, 192);

QPushButton* addButton(ScaledScreen* screen, const QString& name, const QString& text, double left, double top,
                       double width, double height, double points) {
    auto* button = new QPushButton(screen);
    button->setObjectName(name);
    showText(button, text);
    button->setFont(designFont("Arial", points, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus); // keys go to the screen
    screen->place(button, ControlKind::CommandButton, left, top, width, height, points);
    return button;
}

} // namespace

oribel_Ear5::oribel_Ear5(Station& station, Ear5Session& module, QWidget* parent)
    : ScaledScreen(parent), m_station(station), m_module(module) {
    setObjectName("oribel_Ear5");
    const QString header = fromStation(Ear5Session::titreQuestions());
    setAccessibleName(header);
    place(addText(this, "Entete", header, Yellow, "Arial", 14.25, true, false, Qt::AlignLeft | Qt::AlignVCenter),
          ControlKind::Label, 400, 200, 7000, 500, 14.25);
    m_numQuestion =
        addText(this, "NumQuestion", "", Qt::white, "Arial", 14.25, true, false, Qt::AlignRight | Qt::AlignVCenter);
    place(m_numQuestion, ControlKind::Label, 7400, 200, 1800, 500, 14.25);
    place(addText(this, "Question", "Que pensez vous de cette activité professionnelle ?", Qt::white, "Arial", 12),
          ControlKind::Label, 600, 800, 8400, 400, 12);

    m_affQuestion = addText(this, "AffQuestion", "", Qt::black, "Arial", 15.75, true);
    m_affQuestion->setAutoFillBackground(true);
    QPalette palette = m_affQuestion->palette();
    palette.setColor(QPalette::Window, LightYellow);
    m_affQuestion->setPalette(palette);
    place(m_affQuestion, ControlKind::Label, 600, 1300, 8400, 1500, 15.75);
    // The thin bar under the name leads back to the choice, as STOP does.
    auto* barre = new ClickLabel("", this);
    barre->setObjectName("Barre");
    barre->setAccessibleName("Retour au choix des modules");
    barre->setAutoFillBackground(true);
    QPalette dark = barre->palette();
    dark.setColor(QPalette::Window, DarkTeal);
    barre->setPalette(dark);
    place(barre, ControlKind::Label, 600, 2800, 8400, 90);
    connect(barre, &ClickLabel::clicked, this, [this] { m_module.abandonner(); });

    place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label, 0,
          3200, 9600, 400, 12);
    const auto& cases = Ear5Session::cases();
    std::vector<QWidget*> answers;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QPushButton* button = addButton(this, QString("Reponse%1").arg(i + 1), fromStation(std::string(cases[i].texte)),
                                        300 + static_cast<double>(i) * 1820, 3700, 1720, 800, 9.75);
        answers.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, note = cases[i].note] {
            m_module.noter(note);
            refresh();
        });
    }
    QPushButton* retour = addButton(this, "Retour", "Pour revenir en arrière", 600, 4900, 8400, 400, 9.75);
    QPalette grey = retour->palette();
    grey.setColor(QPalette::Button, ReturnGrey);
    retour->setPalette(grey);
    connect(retour, &QPushButton::clicked, this, [this] {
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
    // An answer that took a smaller font to hold its text sets the size of the others.
    shareSmallestFont(answers);
    refresh();
}

void oribel_Ear5::refresh() {
    showText(m_numQuestion, fromStation(m_module.compteur()));
    showText(m_affQuestion, fromStation(m_module.texteMetier()));
}

void oribel_Ear5::keyPressEvent(QKeyEvent* event) {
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

RatingResultTexts ear5Texts(const Ear5Session& module) {
    RatingResultTexts texts;
    texts.title = "Voici les résultats de votre exploration des métiers";
    texts.scrollHint = "Si vous le désirez, faites défiler le texte dans la fenêtre.\nen cliquant sur la petite "
                       "flèche haute ou basse de la droite du cadre";
    texts.printNotice = "Tous vos résultats s'imprimeront";
    texts.textPoints = 9;
    texts.result = module.texteResultat();
    texts.documentation = module.conseilDocumentation();
    texts.printed = module.tousResultatsImprimes();
    return texts;
}

} // namespace

Oribel_ResEar5::Oribel_ResEar5(Station& station, Ear5Session& module, QWidget* parent)
    : RatingResultScreen(
          station, ear5Texts(module), &Ear5Session::estSuite, [&module] { module.finModule(); }, parent) {
    setObjectName("Oribel_ResEar5");
}

void ajouterEcransEar5(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<Ear5Session>("EAR5", screen, create);
    };
    add(Ecran::PreEAR5, [](Station& s, Ear5Session& m, QWidget* p) {
        return pagePresentation(s.ratios, m, "Oribel_PreEAR5", {{1200, 500}, {1800, 1000}, {2900, 2000}, {5000, 1100}},
                                p);
    });
    add(Ecran::QuestionsEAR5, [](Station& s, Ear5Session& m, QWidget* p) { return new oribel_Ear5(s, m, p); });
    add(Ecran::ResEar5, [](Station& s, Ear5Session& m, QWidget* p) { return new Oribel_ResEar5(s, m, p); });
}

} // namespace oribel

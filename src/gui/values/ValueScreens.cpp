/*
 * Registers a presentation page, a question screen and a result screen for both the EVP and the
 * ELA session, as factories filed under a screen name. The question screens hold no answers: a
 * click or key goes to the session, then refresh() reads the counter, names and definitions back
 * from it. They share a base class with the two definition labels and the common text, and each
 * constructor places its controls before ending with finish(). Both result screens come from one
 * template, fed with a record of fonts, colours and widths.
 */
#include "values/ValueScreens.h"

#include "station/ModuleScreens.h"
#include "station/Station.h"
#include "values/ElaSession.h"
#include "values/EvpSession.h"
#include "widgets/AccessibleText.h"
#include "widgets/ChartPicture.h"
#include "widgets/Pictures.h"
#include "widgets/PresentationScreen.h"
#include "widgets/QuestionScreen.h"
#include "widgets/ResultCharts.h"
#include "widgets/ResultScreen.h"
#include "widgets/ScreenParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

namespace oribel {

namespace {

// The desktop's inactive-border colour, in which the value names are drawn.
const QColor InactiveBorder(212, 208, 200);

// Sarcelle leaves the switch and shares the last return, so a value outside the enum would also
// give Teal. There is no default label, which lets a compiler warn when a new case is not handled
// here.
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

// Built like fond(): BordureInactive and values outside the enum end at the last return.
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

// Index 0 is the left side, any other index the right. The loops below pass 0 and 1, the same
// index that picks the control in the arrays, so control and side stay paired.
Cote coteDe(int i) {
    return i == 0 ? Cote::Gauche : Cote::Droite;
}

// The question screen of a pair module: the question, the two choices each under its definition, the text
// between them and the instruction. How a choice is drawn is the module's own.
class PairQuestions : public QuestionScreen {
protected:
    PairQuestions(const QString& name, const std::string& title, QWidget* parent)
        : QuestionScreen(name, fromStation(title), parent) {}

    // "Definition1" and "Definition2", at `top`.
    QLabel* addDefinition(int i, const QColor& color, double top, double height) {
        // `i` must be 0 or 1. Names count from 1, so i = 0 makes "Definition1" at 300 and i = 1
        // makes "Definition2" at 5000; each is 4300 wide, so the left one ends at 4600, 400 before
        // the right one. The text stays empty until showDefinition().
        m_definitions[i] = addText(this, QString("Definition%1").arg(i + 1), "", color, "Arial", 11);
        place(m_definitions[i], ControlKind::Label, i == 0 ? 300 : 5000, top, 4300, height, 11);
        return m_definitions[i];
    }
    // "Choix" between the two choices, then the instruction "Consigne".
    void addMiddle(const std::string& text, double top, const QString& instruction) {
        // The choices span 600 to 4200 and 5400 to 9000, so a label 1200 wide placed at 4200 fills
        // exactly the gap between them. Moving or widening the choices means changing this place
        // too.
        place(addText(this, "Choix", fromStation(text), Qt::white, "Arial", 9.75), ControlKind::Label, 4200, top, 1200,
              1200, 9.75);
        place(addText(this, "Consigne", instruction, Yellow, "Arial", 12), ControlKind::Label, 0, 4350, 9600, 400, 12);
    }
    // The site and the STOP at the bottom, then the layout: the end of a constructor.
    void finish(const Station& station, std::function<void()> stop) {
        addSiteLabel(station.site.NomSite, station.site.AdresseSite);
        addStop(std::move(stop));
        layOut(station.ratios);
    }
    // Needs addDefinition() to have run for the same `i`: until then the slot is null and
    // showText() would write through it.
    void showDefinition(int i, const std::string& text) { showText(m_definitions[i], fromStation(text)); }

private:
    std::array<QLabel*, 2> m_definitions{};
};

// oribel_Evp: the two value boxes answer a click, or an arrow then Enter.
class EvpQuestions : public PairQuestions {
public:
    EvpQuestions(Station& station, EvpSession& module, QWidget* parent)
        : PairQuestions("oribel_Evp", EvpSession::titreQuestions(), parent), m_module(module) {
        QLabel* question =
            addText(this, "AffQuestion", fromStation(EvpSession::texteQuestion()), Qt::white, "Arial", 12);
        // A label leaves its background unpainted by default. With this flag Qt fills it with the
        // palette's Window colour, which is why that role is changed below.
        question->setAutoFillBackground(true);
        QPalette palette = question->palette();
        palette.setColor(QPalette::Window, DarkTeal);
        question->setPalette(palette);
        place(question, ControlKind::Label, 600, 800, 8400, 1000, 12);
        for (int i = 0; i < 2; ++i) {
            addDefinition(i, Yellow, 1950, 900);
            m_boxes[i] = new LabelBox("", DarkTeal, InactiveBorder, this);
            m_boxes[i]->setObjectName(i == 0 ? "Valeur1" : "Valeur2");
            m_boxes[i]->setFont(designFont("Arial", 14, true));
            m_boxes[i]->setCursor(Qt::PointingHandCursor);
            place(m_boxes[i], ControlKind::Label, i == 0 ? 600 : 5400, 3000, 3600, 1100, 14);
            // The side is worked out now and captured by value, because the loop variable is gone
            // by the time a click arrives.
            connect(m_boxes[i], &LabelBox::clicked, this, [this, cote = coteDe(i)] {
                m_module.cliquer(cote);
                refresh();
            });
        }
        addMiddle(EvpSession::texteCentral(), 2950, "cliquez sur la case de votre choix");
        addBackBar("Pour revenir en arriére, cliquez sur cette barre ou appuyez sur la touche \"<u>R</u>\" ",
                   [this] { m_module.retour(); });
        finish(station, [this] { m_module.abandonner(); });
    }

    void refresh() override {
        showCounter(m_module.compteur());
        for (int i = 0; i < 2; ++i) {
            // Both sides are read again each time, since one answer can change the names,
            // definitions and colours of the two boxes together.
            showDefinition(i, m_module.definitionCase(coteDe(i)));
            m_boxes[i]->setText(fromStation(m_module.nomCase(coteDe(i))));
            const AspectCase aspect = m_module.aspect(coteDe(i));
            // The session's fill counts only when the aspect is opaque; otherwise the box takes
            // DarkTeal whatever aspect.fond holds. The ink applies in both cases.
            m_boxes[i]->setColors(aspect.opaque ? fond(aspect.fond) : DarkTeal, encre(aspect.encre));
        }
    }

private:
    // The arrows choose a side; any other key, with or without a character, goes to the session.
    void keyPressEvent(QKeyEvent* event) override {
        // The arrows are told by key code because they type no character. refresh() follows each
        // key, even one that changes nothing, and accept() keeps the event from going on to the
        // parent widget.
        if (event->key() == Qt::Key_Left)
            m_module.touche(ToucheEvp::Gauche);
        else if (event->key() == Qt::Key_Right)
            m_module.touche(ToucheEvp::Droite);
        else
            character(typedCharacter(event));
        refresh();
        event->accept();
    }
    // Typed characters end in the same touche() as the arrows, once toucheDe() has turned them
    // into a key of the session. The redraw is left to keyPressEvent().
    void character(char32_t typed) override { m_module.touche(EvpSession::toucheDe(typed)); }

    // Held by reference and used by the click, return and STOP callbacks, so the session has to
    // outlive the screen.
    EvpSession& m_module;
    std::array<LabelBox*, 2> m_boxes{};
};

// oribel_Evp5: the two places are buttons.
class ElaQuestions : public PairQuestions {
public:
    ElaQuestions(Station& station, ElaSession& module, QWidget* parent)
        : PairQuestions("oribel_Evp5", ElaSession::titreQuestions(), parent), m_module(module) {
        place(addText(this, "AffQuestion", fromStation(ElaSession::texteQuestion()), Yellow, "Arial", 12),
              ControlKind::Label, 600, 800, 8400, 800, 12);
        for (int i = 0; i < 2; ++i) {
            addDefinition(i, Qt::white, 1750, 1000);
            auto* button = new QPushButton(this);
            button->setObjectName(i == 0 ? "Lieu1" : "Lieu2");
            button->setFont(designFont("Arial", 14, true));
            button->setCursor(Qt::PointingHandCursor);
            button->setFocusPolicy(Qt::NoFocus); // keys go to the screen
            QPalette palette = button->palette();
            palette.setColor(QPalette::Button, DarkTeal);
            palette.setColor(QPalette::ButtonText, Qt::white);
            button->setPalette(palette);
            // Once a style sheet is set, the background and text colours come from it rather than
            // from the palette above, so a change of colour has to be made here as well.
            button->setStyleSheet("QPushButton { background-color: rgb(0,64,64); color: white; border-radius: 8px; }");
            place(button, ControlKind::CommandButton, i == 0 ? 600 : 5400, 2900, 3600, 1200, 14);
            connect(button, &QPushButton::clicked, this, [this, cote = coteDe(i)] {
                // The session takes the choice before the screen is read again; the other way
                // round the buttons would still show the state before the click.
                m_module.choisir(cote);
                refresh();
            });
            m_buttons[i] = button;
        }
        addMiddle(ElaSession::texteCentral(), 2900, "Cliquez sur la case de votre choix");
        addBackButton("Retour", [this] { m_module.retour(); });
        finish(station, [this] { m_module.abandonner(); });
    }

    void refresh() override {
        showCounter(m_module.compteur());
        for (int i = 0; i < 2; ++i) {
            showDefinition(i, m_module.definitionBouton(coteDe(i)));
            showText(m_buttons[i], fromStation(m_module.nomBouton(coteDe(i))));
        }
    }

private:
    // keyPressEvent() is left to the base class here, so the session receives the character itself
    // and decides what it means.
    void character(char32_t typed) override { m_module.questionnaireCharacter(typed); }

    ElaSession& m_module;
    std::array<QPushButton*, 2> m_buttons{};
};

// How the result screen of a pair module looks: its pictures share a background and meet 100 twips after the
// list's width; the list has its own type.
struct PairResultsLook {
    QString name;
    double titlePoints;
    bool titleBold;
    QColor background;
    // Also fixes where the bars start, at 200 + listWidth + 100: a width of 4300 puts them at
    // 4600, a width of 3000 at 3300.
    double listWidth;
    QString listFamily;
    double listPoints;
    bool listBold;
    // Empty leaves the list in the default text colour of ChartPicture, black.
    std::optional<QColor> listInk;
    double definitionsPoints;
    // A plain function pointer: a static member or a free function fits, a lambda that captures
    // does not.
    bool (*isSuiteKey)(char32_t);
};

// Stands in for a key test where the screen accepts whatever character is typed.
bool anyKey(char32_t) {
    return true;
}

// The values go by position, in the order of the fields of PairResultsLook, so a field added in
// the middle of the struct has to be added at the same place here and in elaResults().
PairResultsLook evpResults() {
    return {"Oribel_ResValeur",   15, true, Teal, 4300, "Courier New", 10, true, QColor(Qt::white), 12,
            &EvpSession::estSuite};
}

PairResultsLook elaResults() {
    return {"Oribel_ResValeur5", 15.75, false, ChartBackground, 3000, "Arial", 12, false, std::nullopt, 9.75, &anyKey};
}

// The title, the ranked list and its bars, the definitions under them; "Suite" ends the module.
template <class Session>
QWidget* pairResults(const PairResultsLook& look, Station& station, Session& module, QWidget* parent) {
    // The bool handed to the callback is ignored: finModule() runs whichever value comes. The
    // callback holds `module` by reference, so the session must outlive this screen too.
    auto* screen = new SessionResultScreen(
        look.name, look.isSuiteKey, false, [&module](bool) { module.finModule(); }, parent);
    const QString title = fromStation(Session::titreResultats());
    screen->setAccessibleName(title);
    screen->place(addText(screen, "Titre", title, Yellow, "Arial", look.titlePoints, look.titleBold),
                  ControlKind::Label, 0, 150, 9600, 600, look.titlePoints);

    ChartPicture* list = addChart(screen, "Liste", look.background, true, 200, 1000, look.listWidth, 2500);
    list->setFont(designFont(look.listFamily, look.listPoints, look.listBold));
    if (look.listInk)
        list->setTextColor(*look.listInk);
    // The right edge stays at 9400 whatever the list's width: a list of 4300 leaves bars 4800 wide
    // from 4600, a list of 3000 leaves 6100 from 3300.
    const double barsLeft = 200 + look.listWidth + 100;
    ChartPicture* bars = addChart(screen, "Graphique", look.background, false, barsLeft, 1000, 9400 - barsLeft, 2500);
    std::string definitions;
    for (const std::string& line : Session::lignesDefinitions())
        definitions += line + "\r\n";
    screen->place(addText(screen, "Definitions", fromStation(definitions), Qt::white, "Arial", look.definitionsPoints,
                          false, false, Qt::AlignLeft | Qt::AlignTop),
                  ControlKind::Label, 200, 3500, 9200, 2900, look.definitionsPoints);

    // The list's lines as far apart as the bars.
    const double twips = screen->layOutOnScreen(station.ratios);
    // The spacing follows the horizontal ratio: with ratios.x = 2 the lines are 460 twips apart.
    const double lineHeight = 230.0 * station.ratios.x;
    // One picture gets the lines and no bars, the other the bars and no lines. Both receive the
    // same line height and scale, which keeps a name level with its bars.
    fillChart(list, module.lignesClassement(), {}, lineHeight, twips);
    fillChart(bars, {}, module.barresClassement(station.ratios.x, station.ratios.y), lineHeight, twips, 10);
    // This picture has no text to be named after. The name is set after the filling because
    // ChartPicture::setLines() replaces the accessible name.
    bars->setAccessibleName("Graphique des résultats");
    return screen;
}

// The three paragraphs of the EVP and ELA presentation pages.
const std::vector<PlaceTexte> ParagraphesValeurs = {{1300, 500}, {2000, 1700}, {3900, 2000}};

} // namespace

void ajouterEcransEvp(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        // Naming the session type here lets each factory below receive its own session class
        // instead of a general one.
        screens.addFor<EvpSession>("EVP", screen, create);
    };
    add(Ecran::PreEVP, [](Station& s, EvpSession& m, QWidget* p) {
        return pagePresentation(s.ratios, m, "Oribel_PreEVP", ParagraphesValeurs, p, Qt::AlignLeft | Qt::AlignTop);
    });
    add(Ecran::QuestionsEVP, [](Station& s, EvpSession& m, QWidget* p) { return new EvpQuestions(s, m, p); });
    add(Ecran::ResValeur, [](Station& s, EvpSession& m, QWidget* p) { return pairResults(evpResults(), s, m, p); });
}

void ajouterEcransEla(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<ElaSession>("ELA", screen, create);
    };
    add(Ecran::PreEVp5, [](Station& s, ElaSession& m, QWidget* p) -> QWidget* {
        // Built directly rather than through pagePresentation(): typed characters and the start of
        // the questions are wired to the session here, and both callbacks hold it by reference.
        auto* page = new PresentationScreen(
            s.ratios, "Oribel_PreEVp5", {}, m.textesPresentation(), ParagraphesValeurs, Qt::AlignLeft | Qt::AlignTop,
            [&m](char32_t typed) { m.presentationCharacter(typed); }, [&m] { m.commencer(); }, p);
        // trimmed() keeps blanks at either end of the title out of the accessible name.
        page->setAccessibleName(fromStation(ElaSession::titreQuestions()).trimmed());
        return page;
    });
    add(Ecran::QuestionsELA, [](Station& s, ElaSession& m, QWidget* p) { return new ElaQuestions(s, m, p); });
    add(Ecran::ResValeur5, [](Station& s, ElaSession& m, QWidget* p) { return pairResults(elaResults(), s, m, p); });
}

} // namespace oribel

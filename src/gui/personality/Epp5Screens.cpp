/*
 * Builds the question screen and the two result screens of EPP5 and registers them, with the
 * presentation page, under their screen names. Questions come in two kinds with different answers,
 * so both rows of buttons exist from the start and refresh shows the one that fits. A click
 * records its value in the Epp5Session and then redraws; the result screens read their texts and
 * bars once, when created, and pass \"go on\" back to the session.
 */
#include "personality/Epp5Screens.h"

#include "personality/Epp5Session.h"
#include "personality/PersonalityParts.h"
#include "station/ModuleScreens.h"
#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/ChartPicture.h"
#include "widgets/Pictures.h"
#include "widgets/PresentationScreen.h"
#include "widgets/QuestionScreen.h"
#include "widgets/ResultCharts.h"
#include "widgets/ResultScreen.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QPushButton>

#include <array>

namespace oribel {

namespace {

const QColor ReturnGrey(192, 192, 192);

// The ranked list: an empty line before each category, the category lines as far apart as the bars.
constexpr double RankedLineTwips = 295.0 / 2;

// oribel_epp5: the question in its box, and the three answers to a statement or the five to an action list.
class Epp5Questions : public QuestionScreen {
public:
    // The two answer rows overlap at the same height, 4000 twips, and only refresh decides which
    // is visible. The controls are all added before layOut, which scales them.
    Epp5Questions(Station& station, Epp5Session& module, QWidget* parent)
        : QuestionScreen("oribel_epp5", "E.P.P 5. Exploration Personnalité professionnelle", parent), m_module(module) {
        // Its font follows the kind of question (refresh).
        m_affQuestion = addQuestionBox(this, 16);
        m_affQuestion->setFrameStyle(QFrame::Box | QFrame::Plain);
        place(m_affQuestion, ControlKind::Label, 600, 900, 8400, 2400);
        place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label,
              0, 3450, 9600, 400, 12);
        // Three buttons of 2400 twips start at 900, 3600 and 6300; the last ends at 8700, leaving
        // 900 on each side of the 9600 design width.
        addAnswers("Commande1", Epp5Bank::statementButtons(), 900, 2700, 2400, 12, m_statementButtons);
        // Five buttons of 1720 twips start 1820 apart, from 300 to 7580; the last ends at 9300,
        // leaving 300 on each side.
        addAnswers("Commande2", Epp5Bank::actionButtons(), 300, 1820, 1720, 11, m_actionButtons);
        QPushButton* retour = addBackButton("Commande6", [this] { m_module.retour(); });
        QPalette palette = retour->palette();
        palette.setColor(QPalette::Button, ReturnGrey);
        retour->setPalette(palette);
        addStop([this] { m_module.abandonner(); });
        addSiteLines(station.site.NomSite, station.site.AdresseSite);
        layOut(station.ratios);
    }

    void refresh() override {
        showCounter(m_module.compteur());
        showText(m_affQuestion, fromStation(m_module.texteQuestion()));
        // The size depends on the current question, so it is set again at each redraw; the 16
        // points given at construction are only a start.
        QFont font = m_affQuestion->font();
        font.setPointSizeF(m_module.taillePoliceQuestion());
        m_affQuestion->setFont(font);
        // Every kind other than Affirmation gets the five action buttons, so a new kind would fall
        // there too.
        const bool statement = m_module.genreQuestion() == Epp5QuestionKind::Affirmation;
        for (QPushButton* button : m_statementButtons)
            button->setVisible(statement);
        for (QPushButton* button : m_actionButtons)
            button->setVisible(!statement);
    }

private:
    void character(char32_t typed) override { m_module.questionnaireCharacter(typed); }

    // A row of answer buttons `step` twips apart from `left`, each answering its value.
    template <std::size_t N, class Answers>
    void addAnswers(const char* name, const Answers& answers, double left, double step, double width, double points,
                    std::array<QPushButton*, N>& buttons) {
        // The number of answers must equal N: more would write past the array, fewer would leave
        // null pointers that refresh dereferences.
        for (std::size_t i = 0; i < answers.size(); ++i) {
            auto* button = new QPushButton(this);
            button->setObjectName(name);
            showText(button, QString::fromUtf8(answers[i].caption.data(), static_cast<int>(answers[i].caption.size())));
            button->setFont(designFont("Arial", points, true));
            button->setCursor(Qt::PointingHandCursor);
            button->setFocusPolicy(Qt::NoFocus); // keys go to the screen
            place(button, ControlKind::CommandButton, left + static_cast<double>(i) * step, 4000, width, 800, points);
            // The index is the position in the row; the value sent to the session comes from the
            // answer itself and may differ from it.
            button->setProperty("index", static_cast<int>(i));
            // The value is copied into the handler, which therefore doesn't depend on the loop
            // variable or the list of answers after construction.
            connect(button, &QPushButton::clicked, this, [this, value = answers[i].value] {
                m_module.repondre(value);
                refresh();
            });
            buttons[i] = button;
        }
    }

    Epp5Session& m_module;
    QLabel* m_affQuestion = nullptr;
    std::array<QPushButton*, 3> m_statementButtons{}; // Commande1
    std::array<QPushButton*, 5> m_actionButtons{};    // Commande2
};

// ORIBEL_ResEpp5: the ranked list and its bars.
QWidget* epp5Results(Station& station, Epp5Session& module, QWidget* parent) {
    // The handler keeps a reference to the session, which must outlive the screen. Its flag is
    // ignored, so a button and a key go on alike.
    auto* screen = new SessionResultScreen(
        "ORIBEL_ResEpp5", &Epp5Session::estSuite, false, [&module](bool) { module.suiteResultats(); }, parent);
    // Tall enough for the bars and the lines, which follow RatioX, on screens wider than 4:3.
    const RankedCharts charts =
        addRankedCharts(screen, 2500, 3400, 4000, Epp5Session::texteSousGraphique(), module.texteAttention());
    screen->suiteBox()->setText("SUITE");
    // The layout comes first because it returns the twips per pixel that both charts are filled
    // with.
    const double twips = screen->layOutOnScreen(station.ratios);
    // The list's line height follows the width ratio: at 1.5 it is 147.5 * 1.5 = 221.25 twips. The
    // bars get the ratio through barresClassement instead, so their line height is passed
    // unscaled; change the two together or bars and lines drift apart.
    fillChart(charts.list, module.lignesClassement(), {}, RankedLineTwips * station.ratios.x, twips);
    fillChart(charts.bars, {}, module.barresClassement(station.ratios.x), RankedLineTwips, twips, 10);
    charts.bars->setAccessibleName("Graphique des résultats");
    return screen;
}

// Oribel_ResEpp25: the descriptions of the four first categories.
QWidget* epp5Descriptions(Station& station, Epp5Session& module, QWidget* parent) {
    // This page has its own key test, estSuiteDescriptions, and going on from it ends the module.
    auto* screen = new SessionResultScreen(
        "Oribel_ResEpp25", &Epp5Session::estSuiteDescriptions, false, [&module](bool) { module.finModule(); }, parent);
    const auto texts = module.descriptions();
    addDescriptions(screen,
                    "Parmi ces 4 éléments, les deux premiers vous représentent certainement assez bien, les autres "
                    "peuvent moins bien vous correspondre.",
                    {texts.begin(), texts.end()}, 1150, 1000);
    addPrintedNote(screen, "Tous les résultats  s'imprimeront", 5700, module.tousResultatsImprimes());
    screen->layOutOnScreen(station.ratios);
    return screen;
}

} // namespace

// The helper fixes the session type and module code, so each entry gives just a screen name and a
// way to build it.
void ajouterEcransEpp5(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<Epp5Session>("EPP5", screen, create);
    };
    add(Ecran::PreEPP5, [](Station& s, Epp5Session& m, QWidget* p) {
        // The pairs place the three paragraphs of the page.
        return pagePresentation(s.ratios, m, "Oribel_PreEPP5", {{1200, 2000}, {3300, 900}, {4300, 1400}}, p);
    });
    add(Ecran::QuestionsEPP5, [](Station& s, Epp5Session& m, QWidget* p) { return new Epp5Questions(s, m, p); });
    add(Ecran::ResEpp5, epp5Results);
    add(Ecran::ResEpp25, epp5Descriptions);
}

} // namespace oribel

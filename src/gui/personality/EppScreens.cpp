/*
 * Builds the screens of the EPP: the questionnaire, the ranked results, the comparison with other
 * pupils and two pages of descriptions, and registers them with the presentation page. The
 * question screen sends each answer to the EppSession and redraws from its questionnaire. The
 * result screens are built from the session once, and their handlers tell it to go on, from page
 * to page until the last one ends the module. Chart screens are laid out before they are filled,
 * because filling needs the scale the layout returns.
 */
#include "personality/EppScreens.h"

#include "personality/EppSession.h"
#include "personality/PersonalityParts.h"
#include "station/ModuleScreens.h"
#include "station/Station.h"
#include "widgets/AccessibleText.h"
#include "widgets/ChartPicture.h"
#include "widgets/PresentationScreen.h"
#include "widgets/QuestionScreen.h"
#include "widgets/ResultCharts.h"
#include "widgets/ResultScreen.h"
#include "widgets/ScreenParts.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

namespace oribel {

namespace {

// Lines of 165 twips, scaled by f.
void fillEppChart(ChartPicture* chart, const std::vector<std::string>& lines, const std::vector<ChartBar>& bars,
                  double f, double twipsPerPixel) {
    // At f = 1.2, for example, each line is 165 * 1.2 = 198 twips high. Bars must be computed with
    // the same f to stay level with the lines.
    oribel::fillChart(chart, lines, bars, 165 * f, twipsPerPixel);
}

// oribel_Epp: the question in its box and the five answers.
class EppQuestions : public QuestionScreen {
public:
    // The buttons are created without captions, because these come from the current question and
    // are written by refresh.
    EppQuestions(Station& station, EppSession& module, QWidget* parent)
        : QuestionScreen("oribel_Epp", "E.P.P. Exploration Personnalité Professionnelle", parent), m_module(module) {
        m_affQuestion = addQuestionBox(this, 14.25);
        place(m_affQuestion, ControlKind::Label, 600, 900, 8400, 2400, 14.25);
        place(addText(this, "Consigne", "Cliquez sur la case de votre choix", Yellow, "Arial", 12), ControlKind::Label,
              0, 3450, 9600, 400, 12);
        for (int i = 0; i < 5; ++i) {
            auto* button = new QPushButton(this);
            button->setObjectName("Commande1");
            button->setProperty("index", i);
            button->setFont(designFont("Arial", 12, true));
            button->setCursor(Qt::PointingHandCursor);
            // Without focus, a button can't take Space or other keys after a click, so they still
            // reach the screen.
            button->setFocusPolicy(Qt::NoFocus);
            // The buttons start at 500, 2250, 4000, 5750 and 7500 twips; at 1600 wide, the last
            // ends at 9100, leaving 500 on the right of the 9600 design width.
            place(button, ControlKind::CommandButton, 500 + i * 1750, 4000, 1600, 800, 12);
            // Values run against the position: the leftmost button gives 4 and the rightmost 0.
            // Reordering the buttons without this line would reverse the scores.
            const int value = 4 - i;
            connect(button, &QPushButton::clicked, this, [this, value] {
                m_module.repondre(value);
                refresh();
            });
            m_buttons[i] = button;
        }
        addBackBar("Pour revenir en arrière, cliquez sur cette barre ou touche \"<u>R</u>\" ",
                   [this] { m_module.retour(); });
        addStop([this] { m_module.abandonner(); });
        addSiteLines(station.site.NomSite, station.site.AdresseSite);
        layOut(station.ratios);
    }

    // The answer handler calls this right after recording, even when that answer was the last. The
    // walk is then finished and has no current question to show, so the screen is left as it is.
    void refresh() override {
        const EppQuestionnaire& walk = m_module.questionnaire();
        if (walk.finished())
            return;
        showCounter(walk.counterText());
        // The empty first line moves the question down from the top edge of its box.
        showText(m_affQuestion, "\n" + fromStation(walk.questionText()));
        // Captions are read again for each question, so they may change along the walk; at least
        // five are needed, as the loop indexes them unchecked.
        const auto captions = walk.answerCaptions();
        for (int i = 0; i < 5; ++i)
            showText(m_buttons[i], QString::fromUtf8(captions[i].data(), static_cast<int>(captions[i].size())));
    }

private:
    void character(char32_t typed) override { m_module.questionnaireCharacter(typed); }

    EppSession& m_module;
    QLabel* m_affQuestion = nullptr;
    std::array<QPushButton*, 5> m_buttons{};
};

// A result screen of the EPP: Enter, space and S act as its "Suite"; on some screens a click anywhere else too.
SessionResultScreen* eppResultScreen(const QString& name, bool suiteOnClick, std::function<void(bool)> suite,
                                     QWidget* parent) {
    // The handler is taken by value and moved on. It refers to the session, which must outlive the
    // screen.
    return new SessionResultScreen(name, &EppSession::estSuite, suiteOnClick, std::move(suite), parent);
}

// ORIBEL_ResEpp: the ranked list and its bars.
QWidget* eppResults(Station& station, EppSession& module, QWidget* parent) {
    // A click anywhere goes on from here. This is the one EPP result screen that passes the flag
    // to the session, which can thus tell the button from the other ways of going on.
    auto* screen = eppResultScreen(
        "ORIBEL_ResEpp", true, [&module](bool button) { module.suiteResultats(button); }, parent);
    screen->setAccessibleName("Résultats de l'Exploration Personnalité Professionnelle");
    screen->addTitle("Résultats de l'Exploration Personnalité Professionnelle");

    ChartPicture* list = addChart(screen, "Liste", ChartBackground, true, 200, 800, 3100, 2300);
    ChartPicture* bars = addChart(screen, "Graphique", ChartBackground, true, 3400, 800, 6000, 2300);
    screen->place(addText(screen, "Texte1", fromStation(module.texteSousGraphique()), Qt::white, "Arial", 10, false,
                          false, Qt::AlignLeft | Qt::AlignTop),
                  ControlKind::Label, 300, 3250, 9000, 700, 10);
    screen->place(addText(screen, "Texte2", fromStation(module.texteAttention()), Qt::white, "Arial", 10, false, false,
                          Qt::AlignLeft | Qt::AlignTop),
                  ControlKind::Label, 300, 3900, 9000, 1700, 10);

    const double twips = screen->layOutOnScreen(station.ratios);
    // Here the height ratio alone scales both charts, and the bars are computed with the same f as
    // the line height so that each stays beside its line.
    const double f = station.ratios.y;
    fillEppChart(list, module.lignesClassement(), {}, f, twips);
    fillEppChart(bars, {}, module.barresClassement(f), f, twips);
    return screen;
}

// Oribel_EtlEpp: the classes against the norms of the pupil's population.
QWidget* eppComparison(Station& station, EppSession& module, QWidget* parent) {
    // The handler drops the flag, so the button, the keys and a click elsewhere all lead on in the
    // same way.
    auto* screen = eppResultScreen(
        "Oribel_EtlEpp", true, [&module](bool) { module.suiteComparaison(); }, parent);
    screen->setAccessibleName("Résultats de l'Exploration Personnalité Professionnelle (page 2)");
    screen->addTitle("Résultats de l'Exploration Personnalité Professionnelle (page 2)");
    screen->place(addText(screen, "Texte1",
                          "A titre comparatif, voici vos résultats classés cette fois par rapport\naux réponses de "
                          "jeunes de votre niveau.",
                          Qt::white, "Arial", 10),
                  ControlKind::Label, 300, 650, 9000, 500, 10);

    // Both pictures hold fixed-pitch lines: 33 and 59 characters of 102 twips at the design size.
    ChartPicture* list = addChart(screen, "Liste", PaleYellow, true, 50, 1250, 3420, 2850);
    // 33 * 102 = 3366 twips leaves 54 spare in the list's 3420, and 59 * 102 = 6018 leaves 72 in
    // the 6090 here. A longer line would need a wider picture.
    ChartPicture* bars = addChart(screen, "Graphique", PaleYellow, false, 3490, 1250, 6090, 2850);
    screen->place(addText(screen, "Texte2", fromStation(module.texteComparaison()), Qt::white, "Arial", 9, false, false,
                          Qt::AlignLeft | Qt::AlignTop),
                  ControlKind::Label, 300, 4250, 9000, 800, 9);

    const double twips = screen->layOutOnScreen(station.ratios);
    // The lines fill their pictures' widths at the design size: on a screen narrower for its height than the
    // design (5:4), type, lines and bars follow the width's ratio, so that no column runs past its picture.
    const double f = std::min(station.ratios.x, station.ratios.y);
    // Type is scaled by the same f as the lines and bars: with ratios of 1.2 across and 1.35 down,
    // f is 1.2, giving 10.2 points on lines of 198 twips.
    for (ChartPicture* chart : {list, bars}) {
        QFont font = chart->font();
        font.setPointSizeF(8.5 * f);
        chart->setFont(font);
    }
    fillEppChart(list, module.lignesComparaison(), {}, f, twips);
    // Unlike the ranked chart, this one carries text as well: the heading lines are drawn in the
    // same picture as the bars.
    fillEppChart(bars, EppSession::enteteComparaison(), module.barresComparaison(f), f, twips);
    return screen;
}

// Oribel_ResEpp2 (ranks 1 to 6) and Oribel_ResEpp3 (ranks 7 to 12).
QWidget* eppDescriptions(Station& station, EppSession& module, int page, QWidget* parent) {
    // Page 2 leads on to the next page and page 3 ends the module. A click outside the button does
    // nothing special here, unlike on the two chart screens.
    auto* screen = eppResultScreen(
        page == 2 ? "Oribel_ResEpp2" : "Oribel_ResEpp3", false,
        [&module, page](bool) {
            if (page == 2)
                module.suiteDescriptions1();
            else
                module.finModule();
        },
        parent);
    const QString heading = page == 2 ? "Parmi ces 6 éléments, les deux premiers vous représentent certainement assez "
                                        "bien, les autres peuvent moins bien vous correspondre."
                                      : "Voici les six autres éléments de votre personnalité professionnelle";
    // The argument is the first rank wanted: 1 for page 2 and 7 for page 3.
    const auto texts = module.descriptions(page == 2 ? 1 : 7);
    addDescriptions(screen, heading, {texts.begin(), texts.end()}, 850, 760);
    // The printing note belongs to the last page only, and its visibility depends on the session's
    // answer.
    if (page == 3)
        addPrintedNote(screen, "Tous les résultats s'imprimeront", 6100, module.tousResultatsImprimes());
    screen->layOutOnScreen(station.ratios);
    return screen;
}

} // namespace

// Each factory is stored under the module code and a screen name, with the session type fixed by
// the helper.
void ajouterEcransEpp(ModuleScreens& screens) {
    const auto add = [&screens](std::string_view screen, auto create) {
        screens.addFor<EppSession>("EPP", screen, create);
    };
    add(Ecran::PreEPP, [](Station& s, EppSession& m, QWidget* p) {
        return pagePresentation(s.ratios, m, "Oribel_PreEPP", {{1200, 2000}, {3300, 900}, {4300, 1400}}, p);
    });
    add(Ecran::QuestionsEPP, [](Station& s, EppSession& m, QWidget* p) { return new EppQuestions(s, m, p); });
    add(Ecran::ResEpp, eppResults);
    add(Ecran::EtlEpp, eppComparison);
    // Both description pages share one builder; the number passed selects the name, the heading,
    // the ranks and what follows.
    add(Ecran::ResEpp2, [](Station& s, EppSession& m, QWidget* p) { return eppDescriptions(s, m, 2, p); });
    add(Ecran::ResEpp3, [](Station& s, EppSession& m, QWidget* p) { return eppDescriptions(s, m, 3, p); });
}

} // namespace oribel

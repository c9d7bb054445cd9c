// The screens of a rating module: presentation, questionnaire and result. Each shows what the RatingSession
// holds and forwards its clicks and keys to it; Ctrl+M or Alt+M on the questionnaire opens the item-file
// editor. A module adds its own description of them and the middle of its question screen.
#pragma once

#include "activities/RatingResultScreen.h"
#include "activities/RatingSession.h"
#include "station/ModuleScreens.h"
#include "widgets/PresentationScreen.h"
#include "widgets/ScaledScreen.h"

#include <functional>
#include <vector>

class QLabel;

namespace oribel {

class Station;

// What a rating module's screens hold of their own, besides its question screen.
struct RatingScreensDescription {
    const RatingDescription& notation;
    // Where the paragraphs of the presentation page stand.
    std::vector<PlaceTexte> presentation;
    // The size of the result text.
    double pointsResultat;
};

// What a module's question screen shows of its own between the question and the site: the item and its
// answers, built on the screen. `refresh` shows the item on display; `laidOut` runs once the screen is laid out.
struct ItemDisplay {
    std::function<void()> refresh;
    std::function<void()> laidOut = [] {};
};

// The question screen of a rating module: the heading with the counter, the question, the module's own
// display of the item, the site and STOP. The keys R and S step back and stop.
class RatingQuestionScreen : public ScaledScreen {
    Q_OBJECT
public:
    RatingQuestionScreen(Station& station, RatingSession& session,
                         const std::function<ItemDisplay(RatingQuestionScreen&)>& display, QWidget* parent);
    void refresh();

    // The band the item stands in, named AffQuestion: its text's colour and size over a fill.
    QLabel* addItemBand(const QColor& text, double points, const QColor& fill);
    // "Cliquez sur la case de votre choix", at `top` twips.
    void addInstruction(double top);
    // The answer giving `note` was chosen, or the step back.
    void rate(int note);
    void stepBack();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Station& m_station;
    RatingSession& m_session;
    QLabel* m_numQuestion = nullptr;
    ItemDisplay m_display;
};

// Adds the factories of a rating module's presentation and result screens.
void ajouterEcransNotation(ModuleScreens& screens, const RatingScreensDescription& description);

// The same with its question screen, whose own part `display` builds over the module's session.
template <class Session>
void ajouterEcransNotation(ModuleScreens& screens, const RatingScreensDescription& description,
                           ItemDisplay (*display)(RatingQuestionScreen& screen, Session& session)) {
    ajouterEcransNotation(screens, description);
    screens.addFor<Session>(
        description.notation.module.code(), description.notation.ecranQuestions,
        [display](Station& station, Session& session, QWidget* parent) {
            return new RatingQuestionScreen(
                station, session,
                [display, &session](RatingQuestionScreen& screen) { return display(screen, session); }, parent);
        });
}

} // namespace oribel

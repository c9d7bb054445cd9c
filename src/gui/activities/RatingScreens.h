// The screens of a rating module: presentation, questionnaire and result. Each shows what the RatingSession
// holds and forwards its clicks and keys to it; Ctrl+M or Alt+M on the questionnaire opens the item-file
// editor. A module adds its own description of them and the middle of its question screen.
#pragma once

#include "activities/RatingResultScreen.h"
#include "activities/RatingSession.h"
#include "station/ModuleScreens.h"
#include "widgets/PresentationScreen.h"
#include "widgets/ScaledScreen.h"

#include <vector>

class QLabel;

namespace oribel {

class Station;

// What a rating module's screens hold of their own, besides its question screen.
struct RatingScreensDescription {
    const RatingDescription& module;
    // Where the paragraphs of the presentation page stand.
    std::vector<PlaceTexte> presentation;
    RatingResultTexts resultat;
};

// The question screen around a module's own display of the item and its answers: the heading with the
// counter, the question, the site and STOP. The keys R and S step back and stop.
class RatingQuestionScreen : public ScaledScreen {
    Q_OBJECT
public:
    virtual void refresh();

protected:
    // Places the heading and the question, which stand first.
    RatingQuestionScreen(Station& station, RatingSession& session, QWidget* parent);
    // "Cliquez sur la case de votre choix", at `top` twips.
    void addInstruction(double top);
    // The answer giving `note` was chosen, or the step back.
    void rate(int note);
    void stepBack();
    // Places the site and STOP, which stand last, then lays the screen out.
    void finish(QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;

    Station& m_station;

private:
    RatingSession& m_session;
    QLabel* m_numQuestion = nullptr;
};

// Adds the factories of a rating module's presentation and result screens.
void ajouterEcransNotation(ModuleScreens& screens, const RatingScreensDescription& description);

// The same with its question screen: new QuestionScreen(Station&, Session&, QWidget*).
template <class QuestionScreen, class Session>
void ajouterEcransNotation(ModuleScreens& screens, const RatingScreensDescription& description) {
    ajouterEcransNotation(screens, description);
    screens.addFor<Session>(description.module.code, description.module.ecranQuestions,
                            [](Station& station, Session& session, QWidget* parent) {
                                return new QuestionScreen(station, session, parent);
                            });
}

} // namespace oribel

// What the sessions of the two pair modules (EVP, ELA) share: the walk through the 28 choices on their
// question screen, the STOP, and the counts, bars and definitions of their results. Each module brings its
// items, its questions and where the passation keeps its score.
#pragma once

#include "reports/ChartBar.h"
#include "station/ScreenSession.h"
#include "values/PairQuestionnaire.h"
#include "values/PairScoring.h"

#include <string>
#include <string_view>
#include <vector>

namespace oribel {

struct Passation;

// A pair module as its session sees it.
struct PairModule {
    const PairItems& items;
    const QuestionsPaires& questions;
    std::string_view ecranQuestions;
    std::string Passation::*score; // ScoreEVP, ScoreELA
    double premiereBarre;          // the top of the first result bar, in twips before RatioY
};

class PairSession : public ScreenSession {
public:
    int questionCourante() const { return m_questionnaire.question(); }
    const std::string& compteur() const { return m_compteur; }
    Paire paire() const { return m_questionnaire.paire(); }
    const ChoixPaires& choix() const { return m_questionnaire.choix(); }

    // The STOP picture: back to the choice screen, the next walk from question 1.
    void abandonner();

    // The results, from the passation's score line.
    PairCounts comptes() const;
    // Ranked by decreasing count; h and v are RatioX and RatioY.
    std::vector<ChartBar> barresClassement(double h, double v) const;

protected:
    PairSession(Station& station, Navigator& navigator, PrintProgress& progress, const PairModule& module,
                std::string compteur);

    // The item on that side of the question on display.
    const PairItem& item(Cote cote) const;
    // The items ranked by decreasing count, each with its count.
    std::vector<std::pair<const PairItem*, int>> classement() const;
    // An empty line, then a blank and each item's definition in item order.
    static std::vector<std::string> definitions(const PairItems& items);
    // The score line of the answers, into the passation.
    void noterScore();

    PairModule m_module;
    PairQuestionnaire m_questionnaire;
    std::string m_compteur;
};

} // namespace oribel

// The EPP5 of a junior visit, from its presentation page to the return to the choice screen: the walk
// through the 30 questions, the scoring, what the two result screens show, and the end of the module with
// its printing questions.
#pragma once

#include "personality/Epp5Scoring.h"
#include "reports/ChartBar.h"
#include "station/Navigator.h"
#include "station/ScreenSession.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace oribel {

namespace Ecran {
inline constexpr std::string_view PreEPP5 = "Oribel_PreEPP5";
inline constexpr std::string_view QuestionsEPP5 = "oribel_epp5";
inline constexpr std::string_view ResEpp5 = "ORIBEL_ResEpp5";
inline constexpr std::string_view ResEpp25 = "Oribel_ResEpp25";
} // namespace Ecran

class Epp5Session : public ScreenSession {
public:
    Epp5Session(Station& station, Navigator& navigator, PrintProgress& progress);

    // Presentation page Oribel_PreEPP5.
    static std::string titrePresentation();
    std::vector<std::string> textesPresentation() const;
    // Its "Suite": question 1 of the questionnaire.
    void commencer();
    void presentationCharacter(char32_t typed);

    // Questionnaire screen oribel_epp5: the question on screen (QuestionCourante, 1..30).
    int questionCourante() const { return m_question; }
    // " 7 / 30".
    std::string compteur() const;
    Epp5QuestionKind genreQuestion() const { return Epp5Bank::kind(m_question); }
    // A line break, then the question's text.
    std::string texteQuestion() const;
    // The question box's font: 16 points for a statement, 13 for an action list, times RatioX.
    double taillePoliceQuestion() const;
    std::optional<int> derniereReponse() const { return m_lastAnswer; }
    // Records the answer to the question on screen and moves on; answering question 1 first clears every
    // stored answer, answering question 30 scores the EPP5 and opens the results. A value the question
    // cannot take changes nothing.
    void repondre(int value);
    // "Pour revenir en arrière" or R: the question before, its stored answer unchanged.
    void retour();
    // STOP or S: back to the choice screen with the personality box still open; the next EPP5 starts at
    // question 1.
    void abandonner();
    void questionnaireCharacter(char32_t typed);

    // The results of the questionnaire once complete; before that, those the passation holds (a save read
    // back gives its ScoreEPP5 and counters).
    const Epp5Results& resultats() const { return m_results; }

    // ORIBEL_ResEpp5: the ranked list (an empty line before each category) and its bars (h is RatioX).
    std::vector<std::string> lignesClassement() const;
    std::vector<ChartBar> barresClassement(double h) const;
    static std::string texteSousGraphique();
    std::string texteAttention() const;
    // Its "Suite" (or keys): Oribel_ResEpp25.
    void suiteResultats();

    // Oribel_ResEpp25: the descriptions of the categories at ranks 1 to 4.
    std::array<std::string, 4> descriptions() const;
    bool tousResultatsImprimes() const;
    // Its "Suite" ends the module: the printing questions when results are printed after each module. While
    // re-reading, it goes on to the results of the next module of the save instead.
    void finModule();

    // A character typed on the presentation page or ORIBEL_ResEpp5: Enter, space and S act as "Suite".
    static bool estSuite(char32_t typed);
    // A character typed on Oribel_ResEpp25: only S acts as "Suite".
    static bool estSuiteDescriptions(char32_t typed);

private:
    void suiteRelecture();

    int m_question = 1;
    std::optional<int> m_lastAnswer;
    Epp5Results m_results;
};

} // namespace oribel

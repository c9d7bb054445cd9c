// The EPP of a visit, from its presentation page to the return to the choice screen: the
// questionnaire walk, the scoring, and what each result screen shows and where it leads.
#pragma once

#include "personality/EppQuestionnaire.h"
#include "personality/EppScoring.h"
#include "personality/NormsFile.h"
#include "reports/ChartBar.h"
#include "station/Navigator.h"
#include "station/ScreenSession.h"

#include <array>
#include <string>
#include <vector>

namespace oribel {

namespace Ecran {
inline constexpr std::string_view PreEPP = "Oribel_PreEPP";
inline constexpr std::string_view QuestionsEPP = "oribel_Epp";
inline constexpr std::string_view ResEpp = "ORIBEL_ResEpp";
inline constexpr std::string_view EtlEpp = "Oribel_EtlEpp";
inline constexpr std::string_view ResEpp2 = "Oribel_ResEpp2";
inline constexpr std::string_view ResEpp3 = "Oribel_ResEpp3";
} // namespace Ecran

// The EPP results of the Passation's answers, placed against the norms of the pupil's population
// when they can be read whole (stores ScoreEPP and ComptesReponses in the Passation).
EppResults resultatsEPP(Station& station, NormsLookup<EppNorms>* normes = nullptr);

class EppSession : public ScreenSession {
public:
    EppSession(Station& station, Navigator& navigator, PrintProgress& progress);

    // Presentation page Oribel_PreEPP.
    static std::string titrePresentation();
    std::vector<std::string> textesPresentation() const;
    // Its "Suite": question 1 of the questionnaire.
    void commencer();
    void presentationCharacter(char32_t typed);

    // Questionnaire screen oribel_Epp.
    const EppQuestionnaire& questionnaire() const { return m_questionnaire; }
    void repondre(int value);
    void retour();
    void abandonner();
    void questionnaireCharacter(char32_t typed);

    // Results, once the questionnaire is complete.
    const EppResults& resultats() const { return m_results; }
    bool comparaisonDisponible() const { return m_norms.status == NormsStatus::Loaded; }
    const NormsLookup<EppNorms>& normes() const { return m_norms; }

    // ORIBEL_ResEpp: the ranked list and its bars (f is RatioY).
    std::vector<std::string> lignesClassement() const;
    std::vector<ChartBar> barresClassement(double f) const;
    std::string texteSousGraphique() const;
    std::string texteAttention() const;
    // Its "Suite" (or keys) goes on to the comparison when there is one; a click elsewhere skips it.
    void suiteResultats(bool boutonSuite);

    // Oribel_EtlEpp: rows from class 5 down to class 1, category order within a class.
    std::array<int, EppBank::CategoryCount> ordreComparaison() const;
    std::vector<std::string> lignesComparaison() const;
    static std::vector<std::string> enteteComparaison();
    std::vector<ChartBar> barresComparaison(double f) const;
    std::string texteComparaison() const;
    void suiteComparaison();

    // Oribel_ResEpp2 and Oribel_ResEpp3: the descriptions of ranks 1-6 and 7-12.
    std::array<std::string, 6> descriptions(int firstRank) const;
    bool tousResultatsImprimes() const;
    void suiteDescriptions1();
    // Ends the module: the printing question when results are printed after each module.
    void finModule();

    // A character typed on a result screen: Enter, space and S act as "Suite".
    static bool estSuite(char32_t typed);

private:
    EppQuestionnaire m_questionnaire;
    EppResults m_results;
    NormsLookup<EppNorms> m_norms;
};

} // namespace oribel

// The EAR5 of a visit, from its presentation page to the return to the choice screen: the trades of
// Metiers.txt rated one by one, the grouped result with the diplomas, and the end of the module with its
// printing question.
#pragma once

#include "activities/ItemFile.h"
#include "activities/ItemFileEditor.h"
#include "activities/RatingQuestionnaire.h"
#include "station/Module.h"
#include "station/Navigator.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace oribel {

namespace Ecran {
inline constexpr std::string_view PreEAR5 = "Oribel_PreEAR5";
inline constexpr std::string_view QuestionsEAR5 = "oribel_Ear5";
inline constexpr std::string_view ResEar5 = "Oribel_ResEar5";
} // namespace Ecran

class PrintProgress;
class Station;

class Ear5Session : public ModuleSession {
public:
    Ear5Session(Station& station, Navigator& navigator, PrintProgress& progress);

    // Presentation page Oribel_PreEAR5.
    static std::string titrePresentation();
    std::vector<std::string> textesPresentation() const;
    // Its "Suite": trade 1, or back to the choice screen with a message when Metiers.txt is missing or
    // holds no trade.
    void commencer();
    void presentationCharacter(char32_t typed);

    // Question screen oribel_Ear5.
    static std::string titreQuestions();
    int questionCourante() const { return m_questions.question(); }
    std::string compteur() const { return m_questions.compteur(); }
    // A line break, then the trade's name.
    std::string texteMetier() const;
    // The five buttons, left to right.
    static const std::array<CaseNote, 5>& cases();
    void noter(int note);
    void retour();
    // STOP, S, or a click on the bar under the trade's name.
    void abandonner();
    void questionnaireCharacter(char32_t typed);
    // Ctrl+M or Alt+M: the editor over Metiers.txt; none in workstation mode
    // or when the operator code is refused.
    std::unique_ptr<ItemFileEditor> ouvrirEditeur();

    // Result screen Oribel_ResEar5, built from ReponsesEAR5 and Metiers.txt on disk.
    std::string texteResultat() const;
    std::string conseilDocumentation() const;
    bool tousResultatsImprimes() const;
    // Its "Suite": the printing question, then the choice screen; while re-reading, the next module's results.
    void finModule();

    // Enter, space and S act as "Suite".
    static bool estSuite(char32_t typed);

    // Metiers.txt, read again.
    void recharger();

private:
    std::filesystem::path fichier() const;
    void suiteRelecture();

    Station& m_station;
    Navigator& m_navigator;
    PrintProgress& m_progress;
    FichierMetiers m_file;
    RatingQuestionnaire m_questions{" /"};
};

// The ratings of ReponsesEAR5 for the trades of the file: one per answer, no more than the file declares
// (none when the file is missing or unusable).
std::vector<int> notesEAR5(const FichierMetiers& file, std::string_view reponses);

} // namespace oribel

// The EAR of a visit, from its presentation page to the return to the choice screen: the activity file
// of the documentation source, the rating of each activity, the scoring, the grouped result and the end of
// the module with its printing question.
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
inline constexpr std::string_view PreEAR = "Oribel_PreEAR";
inline constexpr std::string_view QuestionsEAR = "Oribel_Ear";
inline constexpr std::string_view ResEAR = "Oribel_ResEAR";
} // namespace Ecran

class PrintProgress;
class Station;

class EarSession : public ModuleSession {
public:
    EarSession(Station& station, Navigator& navigator, PrintProgress& progress);

    // Presentation page Oribel_PreEAR.
    static std::string titrePresentation();
    std::vector<std::string> textesPresentation() const;
    // Its "Suite": activity 1, or back to the choice screen with a message when the activity file of the
    // documentation source is missing or holds no activity.
    void commencer();
    void presentationCharacter(char32_t typed);

    // Question screen Oribel_Ear.
    static std::string titreQuestions();
    int questionCourante() const { return m_questions.question(); }
    std::string compteur() const { return m_questions.compteur(); }
    std::string texteActivite() const;
    std::string conseilActivite() const;
    // 16 points times RatioY.
    double taillePoliceActivite() const;
    // The five boxes, left to right.
    static const std::array<CaseNote, 5>& cases();
    void noter(int note);
    void retour();
    void abandonner();
    void questionnaireCharacter(char32_t typed);
    // Ctrl+M or Alt+M: the editor over the activity file in use; none in workstation mode
    // or when the operator code is refused.
    std::unique_ptr<ItemFileEditor> ouvrirEditeur();

    // Result screen Oribel_ResEAR, built from ReponsesEAR and the activity file on disk.
    std::string texteResultat() const;
    std::string conseilDocumentation() const;
    bool tousResultatsImprimes() const;
    // Its "Suite": the printing question, then the choice screen; while re-reading, the next module's results.
    void finModule();

    // Enter, space and S act as "Suite".
    static bool estSuite(char32_t typed);

    // The activity file of the documentation source, read again.
    void recharger();

private:
    std::filesystem::path fichier() const;
    void suiteRelecture();

    Station& m_station;
    Navigator& m_navigator;
    PrintProgress& m_progress;
    FichierActivites m_file;
    RatingQuestionnaire m_questions{"/"};
};

} // namespace oribel

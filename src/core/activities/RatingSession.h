// The visit of a rating module (the EAR, the EAR5), from its presentation page to the return to the choice
// screen: the item file read, each item rated, the grouped result and the end of the module with its printing
// question. What makes one module differ from another is its RatingDescription; the item file's own record
// type stays with the module's session.
#pragma once

#include "activities/ItemFileEditor.h"
#include "activities/RatingQuestionnaire.h"
#include "station/Module.h"
#include "station/Navigator.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

class PrintProgress;
class Station;
struct Passation;

// The item file a rating module reads at the station, and the name the message gives when it is missing.
struct FichierNotation {
    std::filesystem::path chemin;
    std::string_view nomAbsent;
};

// A rating module's own things. Constant data, so that both its session and its screens can read it.
struct RatingDescription {
    // The module it is: its code, box, presentation and result screens, and its printed report.
    const Module& module;
    std::string_view ecranQuestions;
    std::string_view titrePresentation;
    std::string_view titreQuestions;
    // What joins the item and the count in the counter after a step back.
    std::string_view apresRetour;
    // The answer boxes of the question screen, left to right.
    std::array<std::string_view, 5> cases;
    // The answer line the passation keeps (ReponsesEAR).
    std::string Passation::*reponses;
    // Whether the last rating writes the last-passation file at once, or the end of the visit does.
    bool ecritDernierePassation;
    // The result screen's title, its hint to scroll and its notice that every result is printed.
    std::string_view titreResultat;
    std::string_view defilement;
    std::string_view avisImpression;
    // The printing question at the end of the module, lines joined with CR LF, and its title.
    std::string_view questionImpression;
    std::string_view titreImpression;
    // The modules whose results follow first while re-reading a save.
    std::array<std::string_view, 2> suiteRelecture;

    FichierNotation (*fichier)(const Station& station);
    std::vector<std::string> (*textesPresentation)(const Station& station);
    // The grouped result of the passation's answer line over the item file at `chemin`, read again.
    std::string (*texteResultat)(const Station& station, const std::filesystem::path& chemin);
};

class RatingSession : public ModuleSession {
public:
    const RatingDescription& description() const { return m_description; }

    // Presentation page.
    std::string titrePresentation() const { return std::string(m_description.titrePresentation); }
    std::vector<std::string> textesPresentation() const;
    // Its "Suite": item 1, or back to the choice screen with a message when the item file is missing or
    // holds no item.
    void commencer();
    void presentationCharacter(char32_t typed);

    // Question screen: the question asked of every item, the item's number, its boxes.
    static constexpr std::string_view Question = "Que pensez vous de cette activité professionnelle ?";
    std::string titreQuestions() const { return std::string(m_description.titreQuestions); }
    int questionCourante() const { return m_questions.question(); }
    std::string compteur() const { return m_questions.compteur(); }
    // The description's boxes rate 4 down to 0.
    std::array<CaseNote, 5> cases() const {
        const auto& c = m_description.cases;
        return {{{c[0], 4}, {c[1], 3}, {c[2], 2}, {c[3], 1}, {c[4], 0}}};
    }
    void noter(int note);
    void retour();
    // STOP or S: back to the choice screen, nothing scored.
    void abandonner();
    void questionnaireCharacter(char32_t typed);
    // Ctrl+M or Alt+M: the editor over the item file in use; none in workstation mode
    // or when the operator code is refused.
    std::unique_ptr<ItemFileEditor> ouvrirEditeur();

    // Result screen, built from the passation's answer line and the item file on disk.
    std::string texteResultat() const;
    std::string conseilDocumentation() const;
    bool tousResultatsImprimes() const;
    // Its "Suite": the printing question, then the choice screen; while re-reading, the next module's results.
    void finModule();

    // Enter, space and S act as "Suite".
    static bool estSuite(char32_t typed);

    // The item file, read again.
    void recharger();

protected:
    RatingSession(const RatingDescription& description, Station& station, Navigator& navigator,
                  PrintProgress& progress);

    // Reads the item file at `chemin` into the module's session: the count of items to rate, none when the
    // file is missing or unusable.
    virtual std::optional<int> lireFichier(const std::filesystem::path& chemin) = 0;

    Station& m_station;

private:
    void suiteRelecture();

    const RatingDescription& m_description;
    Navigator& m_navigator;
    PrintProgress& m_progress;
    RatingQuestionnaire m_questions;
};

// A rating session over an item file of type Fichier, read with `charger`.
template <class Fichier, Fichier (*charger)(const std::filesystem::path&)>
class RatingSessionSur : public RatingSession {
protected:
    using RatingSession::RatingSession;

    std::optional<int> lireFichier(const std::filesystem::path& chemin) override {
        m_file = charger(chemin);
        return m_file.loaded() ? std::optional(m_file.questions()) : std::nullopt;
    }

    Fichier m_file;
};

} // namespace oribel

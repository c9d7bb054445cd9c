// What the statistics screens do: the menu Stats, the norm building screen Stat4, and the two choice
// screens Stat2 (sex) and Stat3 (level) of the satisfaction count and the EAR ranking. The view shows the
// screen named by ecran() and forwards its clicks; messages go through the station's dialogs.
#pragma once

#include "statistics/NormBuilder.h"
#include "statistics/SatisfactionCounts.h"

#include <optional>
#include <string>
#include <vector>

namespace oribel {

class Navigator;
class Station;

enum class EcranStatistique { Stats, Stat4, Stat2, Stat3, Ferme };
enum class ModeStatistique { Satisfaction, Classement };

// The activity texts the EAR ranking names: those of the station's documentation source (Autodoc.txt for
// 0, kiosque.txt for 1), none for 2.
std::vector<std::string> textesActivites(const Station& station);

// One block of Etalon.par as the building screen shows it.
struct LigneEtalonnage {
    std::string cle;         // "GAR43", "GAR43VALEUR"
    std::string description; // "garçons, élèves de collège"
    int eleves = 0;
    bool effectifFaible = false;    // fewer than 100 pupils
    bool limitesReprises = false;   // no pupil: the limits of the population before are kept
    std::vector<std::string> texte; // EPP: the four limits of each category; values: the eight figures
};

// The blocks of Etalon.par for these counts: the six EPP populations, then their six value blocks.
std::vector<LigneEtalonnage> tableauEtalonnage(const ComptesEtalonnage& comptes, bool belgique);
// What the building screen notes beside a block: "aucun élève", "effectif faible"..., empty when nothing.
std::string observationEtalonnage(const LigneEtalonnage& bloc);

class StatisticsController {
public:
    StatisticsController(Station& station, Navigator& navigator);

    EcranStatistique ecran() const { return m_ecran; }
    ModeStatistique mode() const { return m_mode; }
    std::string titreEcran() const;
    static std::string texteFabrication();
    // The five level boxes of Stat3, in the edition's words.
    std::vector<std::string> libellesNiveaux() const;

    // Stats. Norms counted while records were left out replace Etalon.par only when the operator says yes.
    void fabriquerEtalonnage(const ProgressionLecture& progression = {});
    void choisirMode(ModeStatistique mode);
    void fin();

    // Stat4: the blocks written, once the building has run.
    const std::vector<LigneEtalonnage>& tableauEtalonnage() const { return m_tableau; }
    std::uint64_t totalEnregistrements() const { return m_total; }
    void finFabrication();

    // Stat2: 'F', 'G' or 0 for both.
    void choisirSexe(char sexe);
    void finSexe();

    // Stat3: box 0..4 (3ème, seconde, 1ère-terminale, non scolaires, everybody). The count's message ends
    // with the records left out, if any.
    void choisirNiveau(int boite, const ProgressionLecture& progression = {});
    void finNiveau();

    // The last count, for the chart beside the message.
    const std::optional<ComptesSatisfaction>& satisfaction() const { return m_satisfaction; }
    const std::optional<ComptesActivites>& classement() const { return m_classement; }
    const ChoixPopulation& choix() const { return m_choix; }
    const std::vector<std::string>& activites() const { return m_activites; }

    // Whether reading the main series is long enough to show its progress.
    bool lectureLongue() const;
    // Where the counts read, as the menu says it: the shared file, and how many station files beside it.
    std::string fichiersLus() const;

private:
    // The files of the main series: the shared file, then the station files.
    std::vector<std::filesystem::path> fichiersStatistiques() const;
    void signalerIllisible(LectureStatus lecture, const std::filesystem::path& fichier);

    Station& m_station;
    Navigator& m_navigator;
    EcranStatistique m_ecran = EcranStatistique::Stats;
    ModeStatistique m_mode = ModeStatistique::Satisfaction;
    std::uint64_t m_total = 0;
    std::vector<LigneEtalonnage> m_tableau;
    std::vector<std::string> m_activites;
    ChoixPopulation m_choix;
    std::optional<ComptesSatisfaction> m_satisfaction;
    std::optional<ComptesActivites> m_classement;
};

} // namespace oribel

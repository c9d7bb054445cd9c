// The two counts of the statistics menu over the main series' records: how satisfied the pupils of a population said
// they were, and which EAR activities they most often found very interesting.
#pragma once

#include "reports/ChartBar.h"
#include "statistics/Populations.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace oribel {

// A population chosen on the two choice screens.
struct ChoixPopulation {
    char sexe = 0;   // 'F', 'G', or 0 for both
    char niveau = 0; // '3', 'S', 'T', 'N', or 0 for the whole population

    Filtre filtre() const;
    // " Filles " + " des élèves de seconde"...
    std::string partieSexe() const;
    std::string partieNiveau() const;
};

struct ComptesSatisfaction {
    std::array<int, 5> parCode{}; // codes 1..5
    LectureStatus lecture = LectureStatus::Absente;
    std::uint64_t endommages = 0;          // records left out, as LectureSerie's
    std::filesystem::path fichierEnDefaut; // as LectureSerie's
    int total() const;
};

// Over the records of `fichiers` (fichiersSerie's).
ComptesSatisfaction compterSatisfaction(const std::vector<std::filesystem::path>& fichiers,
                                        const ChoixPopulation& choix, const ProgressionLecture& progression = {});

struct Message {
    std::string titre;
    std::string texte;
};

Message messageSatisfaction(const ComptesSatisfaction& comptes, const ChoixPopulation& choix);

// Activities 1..28 of the EAR.
inline constexpr int ActivitesClassees = 28;

struct ComptesActivites {
    std::array<int, ActivitesClassees> tresInteressantes{};
    LectureStatus lecture = LectureStatus::Absente;
    std::uint64_t endommages = 0;          // records left out, as LectureSerie's
    std::filesystem::path fichierEnDefaut; // as LectureSerie's
};

ComptesActivites compterActivites(const std::vector<std::filesystem::path>& fichiers, const ChoixPopulation& choix,
                                  const ProgressionLecture& progression = {});

// The activities by their count of "very interesting", from the highest count reached down, each count's
// activities in their order; the list stops after the first count at which more than four are listed.
// `textes` are the activity texts of the item file (missing ones are empty).
Message messageClassement(const ComptesActivites& comptes, const ChoixPopulation& choix,
                          const std::vector<std::string>& textes);

// A count drawn for the statistics screens: one text line per row on the left, one bar per row on the
// right, rows `hauteurLigne` twips apart, bars at most `largeur` twips long.
struct Graphique {
    std::vector<std::string> lignes;
    std::vector<ChartBar> barres;
    double hauteurLigne = 0;
};

// The five satisfaction codes with their counts and shares; bars as long as the counts against the highest.
Graphique graphiqueSatisfaction(const ComptesSatisfaction& comptes, double f, double largeur);
// The activities of the ranking's list, bars as long as their counts against the highest.
Graphique graphiqueClassement(const ComptesActivites& comptes, const std::vector<std::string>& textes, double f,
                              double largeur);

} // namespace oribel

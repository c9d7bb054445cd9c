/*
 * Turns the pupils' recorded results into the text of the norms file. compter sorts one record
 * into its population and adds its lines to plain tallies, so a file can be counted in parts by
 * several threads and the parts summed afterwards. calculerLimites and pointsValeurs derive the
 * norms from those tallies, and lignesEtalon lays them out population by population, in an order
 * that matters because limits carry over from one population to the next. construireEtalonnage
 * runs the chain and decides, once the counting is done, whether the existing file may be
 * replaced.
 */
#include "statistics/NormBuilder.h"

#include "personality/EppBank.h"
#include "station/Clock.h"
#include "station/Station.h"
#include "storage/FileNames.h"
#include "storage/FileOps.h"
#include "storage/TextFile.h"
#include "storage/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace oribel {

namespace {

// "  2.5", " 11.5": a limit between two whole scores, on five characters.
std::string texteLimite(int score) {
    // A one-digit score gets two blanks in front, a two-digit score one. The size test keeps the
    // unsigned subtraction from wrapping when the text is longer than five characters.
    std::string texte = std::to_string(score) + ".5";
    return std::string(texte.size() < 5 ? 5 - texte.size() : 0, ' ') + texte;
}

// The description brings its own leading comma, so the parts join as "GAR43, 12 garçons, élèves de
// collège".
std::string ligneCle(std::string_view cle, int eleves, const Population& population, std::string_view description) {
    return std::string(cle) + ", " + std::to_string(eleves) + " " + (population.fille ? "filles" : "garçons") +
           std::string(description);
}

std::string_view description(const Population& population, bool belgique, bool passeValeurs) {
    // The value section takes the feminine for FILNON, while the EPP section keeps the table's
    // wording. Tested before the edition, because both editions get the same text here.
    if (passeValeurs && population.cle == "FILNON")
        return ", non scolarisées";
    return belgique ? population.descriptionBelgique : population.descriptionFrance;
}

bool chiffre(char c) {
    // Taken as an unsigned byte, a character below '0' wraps to a large value, so one comparison
    // checks both ends: a blank gives 32 - 48 = -16, seen as 240.
    return static_cast<unsigned char>(c - '0') < 10;
}

std::string_view sansBlancsEnTete(std::string_view ligne) {
    std::size_t i = 0;
    while (i < ligne.size() && ligne[i] == ' ')
        ++i;
    return ligne.substr(i);
}

// The lines as the station writes them, read without the general cutting: "17 05 ... 15 " (twelve
// two-digit scores each followed by a blank) and " 4 5 4 4 3 3 3 2" (eight digits after blanks). Any
// other shape goes to lireValeurs, which gives the same values for these.
bool scoresEPP(std::string_view ligne, std::array<int, MaxValeurs>& valeurs) {
    // Past the leading blanks, a regular line has 12 groups of three characters, 36 in all. The
    // blank after the last score is part of it: a line that stops at the last digit has 35 and
    // goes to the general reader.
    const std::string_view texte = sansBlancsEnTete(ligne);
    if (texte.size() != 3 * CategoriesEPP)
        return false;
    // Bitwise tests, not &&: one branch for the whole line.
    bool regulier = true;
    for (int k = 0; k < CategoriesEPP; ++k) {
        const char* groupe = texte.data() + 3 * k;
        regulier &= chiffre(groupe[0]) & chiffre(groupe[1]) & (groupe[2] == ' ');
        // Computed even when the group holds no digits. The number is meaningless then, but the
        // false result makes compterLigne read the line again from its start.
        valeurs[static_cast<std::size_t>(k)] = (groupe[0] - '0') * 10 + (groupe[1] - '0');
    }
    return regulier;
}

bool choixValeurs(std::string_view ligne, std::array<int, MaxValeurs>& valeurs) {
    std::string_view texte = sansBlancsEnTete(ligne);
    // A blank after the last choice is optional: 16 characters become the 15 of eight digits and
    // seven blanks.
    if (texte.size() == 2 * ValeursEVP && texte.back() == ' ')
        texte.remove_suffix(1);
    if (texte.size() != 2 * ValeursEVP - 1)
        return false;
    bool regulier = true;
    for (int v = 0; v < ValeursEVP; ++v) {
        const char c = texte[static_cast<std::size_t>(2 * v)];
        // Choice v stands at offset 2v and its blank at 2v + 1. The last choice has no blank after
        // it, and the || stops there before index 15, one past the end, is read.
        regulier &= chiffre(c) & (v + 1 == ValeursEVP || texte[static_cast<std::size_t>(2 * v + 1)] == ' ');
        valeurs[static_cast<std::size_t>(v)] = c - '0';
    }
    return regulier;
}

// A results line of the record (EPP scores, EVP choices): counted when not empty; when it holds exactly N results,
// read in its regular layout by `regulier` or else as any values, its pupil and each result of 0..M-1 in its column.
template <std::size_t N, std::size_t M>
void compterLigne(ComptesEtalonnage& comptes, std::string_view ligne,
                  bool (*regulier)(std::string_view, std::array<int, MaxValeurs>&), int& eleves,
                  std::array<std::array<int, M>, N>& table) {
    if (champVide(ligne))
        return;
    // Counted before the shape is checked: a line with the wrong number of results still raises
    // the total, and a record with both lines filled adds two.
    ++comptes.totalEnregistrements;
    // Needs no initial value: it is used only once a reader has filled the first N entries, and
    // lireValeurs overwrites what a failed `regulier` left behind.
    std::array<int, MaxValeurs> valeurs;
    if (!regulier(ligne, valeurs) && lireValeurs(ligne, valeurs) != N)
        return;
    // The pupil counts even if a result falls outside 0..M-1. Only that result is dropped, so a
    // column can add up to less than the number of pupils.
    ++eleves;
    for (std::size_t k = 0; k < N; ++k)
        if (valeurs[k] >= 0 && valeurs[k] < static_cast<int>(M))
            ++table[k][static_cast<std::size_t>(valeurs[k])];
}

} // namespace

void compter(ComptesEtalonnage& comptes, const EnregistrementStatistique& enregistrement) {
    // A record without a known sex or situation gets NombrePopulations, which would index past the
    // array. It adds nothing, not even to the total.
    const std::size_t index = populationDe(enregistrement);
    if (index >= NombrePopulations)
        return;
    ComptesPopulation& population = comptes.populations[index];
    compterLigne(comptes, enregistrement.ligne2, scoresEPP, population.elevesEPP, population.epp);
    compterLigne(comptes, enregistrement.ligne3, choixValeurs, population.elevesValeurs, population.valeurs);
}

namespace {

// Adds just the fields compter fills. The reading status and the numbers of records read and
// damaged are set once for the whole series by compterEtalonnage.
void ajouterComptes(ComptesEtalonnage& somme, const ComptesEtalonnage& partie) {
    somme.totalEnregistrements += partie.totalEnregistrements;
    for (std::size_t p = 0; p < NombrePopulations; ++p) {
        ComptesPopulation& total = somme.populations[p];
        const ComptesPopulation& ajout = partie.populations[p];
        total.elevesEPP += ajout.elevesEPP;
        total.elevesValeurs += ajout.elevesValeurs;
        for (int k = 0; k < CategoriesEPP; ++k)
            for (int s = 0; s <= ScoreMaxEPP; ++s)
                total.epp[k][s] += ajout.epp[k][s];
        for (int v = 0; v < ValeursEVP; ++v)
            for (int c = 0; c <= ChoixMaxEVP; ++c)
                total.valeurs[v][c] += ajout.valeurs[v][c];
    }
}

} // namespace

// hardware_concurrency may return 0 when the number is unknown; the clamp then still gives one
// part, and four at most otherwise.
ComptesEtalonnage compterEtalonnage(const std::vector<std::filesystem::path>& fichiers,
                                    const ProgressionLecture& progression) {
    // The counts add up: each run of a file is counted apart, on its own processor, then summed.
    const std::size_t processeurs = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    // Each run's counts on cache lines of their own, or the threads would keep taking them from each other.
    struct alignas(64) Partie {
        ComptesEtalonnage comptes;
    };
    ComptesEtalonnage comptes;
    const LectureSerie serie = lireSerieAvec(
        fichiers, progression, [&](const std::filesystem::path& fichier, const ProgressionLecture& suivi) {
            // New parts for each file, so one file's counts are not added again with the next. The
            // vector has its full size before the visitors take references to its elements;
            // growing it afterwards would leave them dangling.
            std::vector<Partie> parties(processeurs);
            std::vector<VisiteEnregistrement> visites;
            for (Partie& partie : parties)
                visites.emplace_back([&partie](const EnregistrementStatistique& e) { compter(partie.comptes, e); });
            const LectureEnParties lecture = lireEnregistrementsEnParties(fichier, false, visites, suivi);
            for (std::size_t i = 0; i < lecture.parties; ++i)
                ajouterComptes(comptes, parties[i].comptes);
            return LectureFichier{lecture.status, lecture.enregistrements, lecture.endommages};
        });
    // Callers must look at this status before using the tallies: what was counted in earlier files
    // stays in `populations` even when a later one fails.
    comptes.lecture = serie.status;
    comptes.enregistrementsLus = serie.enregistrements;
    comptes.endommages = serie.endommages;
    comptes.fichierEnDefaut = serie.fichierEnDefaut;
    return comptes;
}

// Looks at the pupil counts and not at totalEnregistrements, which lines of the wrong shape also
// raise.
bool aucunEleve(const ComptesEtalonnage& comptes) {
    for (const ComptesPopulation& population : comptes.populations)
        if (population.elevesEPP > 0 || population.elevesValeurs > 0)
            return false;
    return true;
}

// Each score goes to the first cut its running count does not exceed, so a limit ends as the
// highest score given to it. With 25 pupils the cuts are 3, 8, 18 and 23: if 3 pupils score 7 or
// less and 5 score 8 or less, the first limit is 7.5 and score 8 goes to the second. A limit is
// left unwritten when the running count jumps over its range.
void calculerLimites(const ComptesPopulation& comptes, LimitesTexte& limites) {
    const double n = comptes.elevesEPP;
    const double coupes[4] = {1 + std::floor(0.1 * n), 1 + std::floor(0.3 * n), 1 + std::floor(0.7 * n),
                              1 + std::floor(0.9 * n)};
    for (int k = 0; k < CategoriesEPP; ++k) {
        // Score 0 enters the running count but is never itself a limit, so the lowest text
        // possible is "  1.5".
        long cumul = comptes.epp[k][0];
        for (int s = 1; s <= ScoreMaxEPP; ++s) {
            cumul += comptes.epp[k][s];
            for (int l = 0; l < 4; ++l)
                if (cumul <= coupes[l]) {
                    limites[k][l] = texteLimite(s);
                    // Without this, a score under the first cut would be written to all four
                    // limits.
                    break;
                }
        }
    }
}

std::vector<int> pointsValeurs(const ComptesPopulation& comptes) {
    std::vector<int> points;
    // Avoids a division by zero; lignesEtalon takes the empty list as the sign to leave the points
    // line out.
    if (comptes.elevesValeurs == 0)
        return points;
    for (int v = 0; v < ValeursEVP; ++v) {
        // A value never chosen counts one point, as one chosen once.
        long long total = comptes.valeurs[v][0];
        for (int c = 1; c <= ChoixMaxEVP; ++c)
            total += static_cast<long long>(c) * comptes.valeurs[v][c];
        // Multiplying before the integer division keeps two decimals of the mean, the rest being
        // cut off: three pupils choosing 4, 5 and 4 give 1300 / 3 = 433.
        points.push_back(static_cast<int>(100 * total / comptes.elevesValeurs));
    }
    return points;
}

std::vector<std::string> lignesEtalon(const ComptesEtalonnage& comptes, bool belgique, const std::string& date) {
    std::vector<std::string> lignes{"                      ETALONNAGE du logiciel ORIBEL",
                                    "                                (" + date + ")", ""};
    // Shared by the whole loop below. Declared inside it, a limit that a population does not reach
    // would come out empty instead of keeping the previous population's text.
    LimitesTexte limites;
    for (std::size_t i = 0; i < NombrePopulations; ++i) {
        const Population& population = Populations[i];
        const ComptesPopulation& compte = comptes.populations[i];
        calculerLimites(compte, limites);
        lignes.push_back(
            ligneCle(population.cle, compte.elevesEPP, population, description(population, belgique, false)) +
            " (local)");
        lignes.emplace_back(" Répartition en 5 groupes         1 (10%)  2 (20%)  3 (40%)  4 (20%)  5 (10%)");
        for (int k = 0; k < CategoriesEPP; ++k) {
            // Categories are numbered from 1 in EppBank and from 0 in the tallies and limits.
            std::string ligne = std::string(EppBank::categoryInfo(k + 1).chartLabel) + ",    ";
            for (int l = 0; l < 4; ++l)
                ligne += (l ? "," : "") + std::string("    ") + limites[k][l];
            lignes.push_back(std::move(ligne));
        }
        lignes.emplace_back("");
        // Six more blank lines after the fourth population, seven with the one just added.
        if (population.cle == "FILSPT")
            lignes.insert(lignes.end(), 6, "");
    }
    for (const char* ligne :
         {"", "                               Module Valeur", "", "Les valeurs sont classées dans l'ordre suivant:", "",
          "ARGENT, SECURITE, INDEPENDANCE, ALTRUISME, AUTORITE", "CREATION, PRESTIGE, SATISFACTION INTELLECTUELLE",
          "et le chiffre correspond à la moyenne des points obtenus pour chaque valeur",
          "multilpliée par 100. Le chiffre le plus élevé donne ainsi la valeur la plus",
          "fréquemment choisie par le groupe désigné sur la ligne supérieure.", ""})
        lignes.emplace_back(ligne);
    for (std::size_t i = 0; i < NombrePopulations; ++i) {
        const Population& population = Populations[i];
        const ComptesPopulation& compte = comptes.populations[i];
        lignes.push_back(ligneCle(std::string(population.cle) + "VALEUR", compte.elevesValeurs, population,
                                  description(population, belgique, true)));
        const std::vector<int> points = pointsValeurs(compte);
        // A population with nobody keeps its key line and its blank line but has no points line,
        // so the number of lines varies.
        if (!points.empty()) {
            std::string ligne;
            // Commas go between the numbers and not after the last: 433 and 200 give " 433 , 200
            // ".
            for (std::size_t v = 0; v < points.size(); ++v)
                ligne += " " + std::to_string(points[v]) + " " + (v + 1 < points.size() ? "," : "");
            lignes.push_back(std::move(ligne));
        }
        lignes.emplace_back("");
    }
    return lignes;
}

Etalonnage construireEtalonnage(Station& station, const AccordEtalonnageEndommage& malgreDommages,
                                const ProgressionLecture& progression) {
    Etalonnage etalonnage;
    etalonnage.comptes =
        compterEtalonnage(fichiersSerie(station.cheminDossier(station.DossierCommun), false), progression);
    // Set before the checks, so that each early return still tells the caller which file is
    // concerned.
    etalonnage.fichier = resolveNoCase(station.directory(), "Etalon.par");
    // Norms of nobody never replace a file built before.
    if (etalonnage.comptes.lecture != LectureStatus::Lue)
        return etalonnage;
    // Without an earlier Etalon.par there is nothing to keep, and even empty counts go on to the
    // next check.
    if (aucunEleve(etalonnage.comptes) && findFileNoCase(station.directory(), "Etalon.par")) {
        etalonnage.precedentConserve = true;
        return etalonnage;
    }
    // Norms without records that were there would replace good norms with skewed ones.
    if (etalonnage.comptes.endommages > 0 &&
        !(malgreDommages && malgreDommages(etalonnage.comptes.endommages, etalonnage.fichier))) {
        // Also reached when no callback was given, since an empty std::function tests false, and
        // whether or not an Etalon.par exists.
        etalonnage.refuseSurDommages = true;
        return etalonnage;
    }
    const std::vector<std::string> lignes =
        lignesEtalon(etalonnage.comptes, station.EditionBelgique, formatDate(station.clock().today(), true));
    // `ecrit` stays false on the returns above, so it alone tells whether new norms were put in
    // place.
    etalonnage.ecrit = replaceAtomically(etalonnage.fichier, encodeLinesCrLf(lignes));
    return etalonnage;
}

std::string messageEtalonnageSansEleve(const std::filesystem::path& fichier) {
    return "Aucun élève n'a été compté dans les résultats : l'étalonnage précédent (" + fichier.string() +
           ") est conservé.";
}

std::string messageFinEtalonnage(std::uint64_t totalEnregistrements) {
    std::string texte;
    if (totalEnregistrements < 100)
        texte =
            "   Effectif très faible     " + std::string(CrLf) + "   Les étalonnages créés n'ont pas grand sens.    ";
    return texte + CrLf + CrLf + "   Fin de travail, cliquez sur OK     ";
}

std::string messageEnvoiResultats(std::uint64_t totalEnregistrements, const std::string& adresseEnvoi) {
    // Exactly 100 records get neither this invitation nor the low-number warning of
    // messageFinEtalonnage, which stops at 99.
    if (totalEnregistrements <= 100)
        return {};
    return std::string(CrLf) + "Pour amméliorer l'étalonnage national, merci d'envoyer votre fichier RESULTAT.PAR à" +
           CrLf + CrLf + adresseEnvoi;
}

} // namespace oribel

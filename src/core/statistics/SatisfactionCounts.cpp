/*
 * Counts answers in the records of the main series and turns the counts into message text or chart
 * rows. Both counting functions work alike: lireSerie hands each record to a callback, which keeps
 * it when the Filtre made from the ChoixPopulation accepts it, and the outcome of the reading is
 * copied beside the counts. The message and chart functions take finished counts and do not look
 * at that outcome, so the caller must check it first. Message and chart of the ranking share
 * activitesClassees and so list the same activities in the same order.
 */
#include "statistics/SatisfactionCounts.h"

#include "storage/TextCodec.h"
#include "storage/TextFormat.h"

#include <algorithm>

namespace oribel {

namespace {

constexpr const char* EffectifNul = "     Effectif nul          ";

// count / total as a percentage with one decimal and a decimal point, whatever the locale. Computed in
// integers so that a share ending in 5 (1/16 is 6.25 %) rounds half away from zero, as the reports do,
// rather than to the nearest binary double.
std::string pourcentage(int compte, int total) {
    // graphiqueSatisfaction asks for shares even when nobody answered; this keeps the division
    // below from dividing by zero.
    if (total <= 0)
        return "0.0";
    // Adding total before dividing by 2 * total rounds to the nearest tenth: 1 of 16 gives (2000 +
    // 16) / 32 = 63, written 6.3. The LL constants keep the product out of int, which 2000 *
    // compte would overflow from about 1.07 million.
    const long long dixiemes = (2000LL * compte + total) / (2LL * total);
    return std::to_string(dixiemes / 10) + "." + std::to_string(dixiemes % 10);
}

// Blanks after (or before) a text up to `largeur` characters.
std::string aGauche(std::string_view texte, std::size_t largeur) {
    // The width is counted in characters, as a byte length would misalign accented labels: "Très
    // satisfait" has 14 characters but 15 bytes. A text that already fills the column still gets
    // one blank, so neighbouring columns do not touch.
    const std::size_t longueur = utf8Length(texte);
    return std::string(texte) + std::string(longueur < largeur ? largeur - longueur : 1, ' ');
}

std::string aDroite(const std::string& texte, std::size_t largeur) {
    const std::size_t longueur = utf8Length(texte);
    return std::string(longueur < largeur ? largeur - longueur : 1, ' ') + texte;
}

// The activities of the ranking, in its order, with their counts: from the highest count reached down,
// each count's activities in their order, stopping after the first count at which more than four are listed.
std::vector<std::pair<std::size_t, int>> activitesClassees(const ComptesActivites& comptes) {
    std::vector<std::pair<std::size_t, int>> liste;
    const int plusHaut = *std::max_element(comptes.tresInteressantes.begin(), comptes.tresInteressantes.end());
    // The size is tested between counts, so activities tied on a count are listed together or not
    // at all. With counts 9, 7, 7, 7, 5, 5, 2 the list holds 4 after count 7, goes on to 5, and
    // stops at 6 entries. Activities at 0 are never listed, so the list is empty when plusHaut is
    // 0.
    for (int compte = plusHaut; compte >= 1 && liste.size() <= 4; --compte)
        for (std::size_t a = 0; a < comptes.tresInteressantes.size(); ++a)
            if (comptes.tresInteressantes[a] == compte)
                liste.emplace_back(a, compte);
    return liste;
}

} // namespace

Filtre ChoixPopulation::filtre() const {
    switch (niveau) {
    case '3':
        return {sexe, "3"};
    case 'S':
        return {sexe, "S"};
    case 'T':
        return {sexe, "T"};
    case 'N':
        return {sexe, "N"};
    default:
        return {sexe, ""};
    }
}

std::string ChoixPopulation::partieSexe() const {
    return sexe == 'F' ? " Filles " : sexe == 'G' ? " Garçons " : " Filles et garçons ";
}

std::string ChoixPopulation::partieNiveau() const {
    switch (niveau) {
    case '3':
        return " des élèves de 3ème";
    case 'S':
        return " des élèves de seconde";
    case 'T':
        return " des élèves de 1ère et terminale";
    case 'N':
        return " des non scolarisés";
    default:
        return " de toute la population";
    }
}

int ComptesSatisfaction::total() const {
    int somme = 0;
    for (int n : parCode)
        somme += n;
    return somme;
}

ComptesSatisfaction compterSatisfaction(const std::vector<std::filesystem::path>& fichiers,
                                        const ChoixPopulation& choix, const ProgressionLecture& progression) {
    ComptesSatisfaction comptes;
    const Filtre filtre = choix.filtre();
    const LectureSerie lecture = lireSerie(
        fichiers, false,
        [&](const EnregistrementStatistique& e) {
            // The code is the last character of the header field; an empty field is tested first
            // because back() on an empty text is undefined. A record without a code from 1 to 5
            // enters no count, so total() is the number of answers, not of records.
            const char code = champ(e.entete).empty() ? '\0' : champ(e.entete).back();
            if (code >= '1' && code <= '5' && filtre.accepte(e))
                ++comptes.parCode[static_cast<std::size_t>(code - '1')];
        },
        progression);
    comptes.lecture = lecture.status;
    comptes.endommages = lecture.endommages;
    comptes.fichierEnDefaut = lecture.fichierEnDefaut;
    return comptes;
}

Message messageSatisfaction(const ComptesSatisfaction& comptes, const ChoixPopulation& choix) {
    static constexpr const char* Libelles[5] = {"    Très satisfait : ", "    Satisfait        : ",
                                                "    Sans plus       : ", "    Peu satisfait  : ",
                                                "    Non satisfait  : "};
    Message message{"Taux de satisfaction :" + choix.partieSexe() + choix.partieNiveau(), {}};
    const int total = comptes.total();
    if (total == 0) {
        message.texte = std::string(CrLf) + EffectifNul;
        return message;
    }
    for (std::size_t i = 0; i < 5; ++i)
        message.texte += std::string(CrLf) + Libelles[i] + " " + std::to_string(comptes.parCode[i]) + " soit " + " " +
                         pourcentage(comptes.parCode[i], total) + " %";
    message.texte += std::string(CrLf) + CrLf + "   Total              : " + " " + std::to_string(total);
    return message;
}

ComptesActivites compterActivites(const std::vector<std::filesystem::path>& fichiers, const ChoixPopulation& choix,
                                  const ProgressionLecture& progression) {
    ComptesActivites comptes;
    const Filtre filtre = choix.filtre();
    std::array<int, MaxValeurs> valeurs;
    const LectureSerie lecture = lireSerie(
        fichiers, false,
        [&](const EnregistrementStatistique& e) {
            if (!filtre.accepte(e))
                return;
            // One array serves every record; only its first n values are read, so figures left by
            // a longer line cannot be counted for a shorter one. The cap at ActivitesClassees
            // keeps the index inside tresInteressantes.
            const std::size_t n = std::min<std::size_t>(lireValeurs(e.ligne4, valeurs), ActivitesClassees);
            for (std::size_t a = 0; a < n; ++a)
                if (valeurs[a] == 4)
                    ++comptes.tresInteressantes[a];
        },
        progression);
    comptes.lecture = lecture.status;
    comptes.endommages = lecture.endommages;
    comptes.fichierEnDefaut = lecture.fichierEnDefaut;
    return comptes;
}

Message messageClassement(const ComptesActivites& comptes, const ChoixPopulation& choix,
                          const std::vector<std::string>& textes) {
    Message message{choix.partieSexe() + choix.partieNiveau(), {}};
    for (const auto& [a, compte] : activitesClassees(comptes))
        message.texte += std::string(CrLf) + " " + std::to_string(compte) + " " + (a < textes.size() ? textes[a] : "");
    return message;
}

Graphique graphiqueSatisfaction(const ComptesSatisfaction& comptes, double f, double largeur) {
    static constexpr const char* Libelles[5] = {"Très satisfait", "Satisfait", "Sans plus", "Peu satisfait",
                                                "Non satisfait"};
    // From green (very satisfied) to red (not satisfied).
    static constexpr RgbColour Couleurs[5] = {{0, 160, 0}, {120, 190, 0}, {230, 190, 0}, {240, 120, 0}, {210, 0, 0}};
    Graphique graphique;
    graphique.hauteurLigne = 330 * f;
    const int total = comptes.total();
    const int plusHaut = *std::max_element(comptes.parCode.begin(), comptes.parCode.end());
    for (std::size_t i = 0; i < 5; ++i) {
        graphique.lignes.push_back(aGauche(Libelles[i], 15) + aDroite(std::to_string(comptes.parCode[i]), 8) +
                                   aDroite(pourcentage(comptes.parCode[i], total) + " %", 10));
        // Level with the middle of the row's text; the most frequent answer takes the whole width.
        const double y = (i + 0.3) * graphique.hauteurLigne;
        // Bars are measured against the highest count while the percentages use the total: with
        // 10, 5 and 5 answers the first bar is full at 50.0 %, the two others half as long at 25.0
        // %. When all counts are 0 the bars have no length.
        const double longueur = plusHaut ? largeur * comptes.parCode[i] / plusHaut : 0;
        graphique.barres.push_back({60 * f, 60 * f + longueur, y, Couleurs[i]});
    }
    // The blank row and the total come after the loop and get no bar, which keeps lignes[i] and
    // barres[i] on the same row.
    graphique.lignes.emplace_back("");
    graphique.lignes.push_back(aGauche("Total", 15) + aDroite(std::to_string(total), 8));
    return graphique;
}

Graphique graphiqueClassement(const ComptesActivites& comptes, const std::vector<std::string>& textes, double f,
                              double largeur) {
    Graphique graphique;
    graphique.hauteurLigne = 330 * f;
    const std::vector<std::pair<std::size_t, int>> liste = activitesClassees(comptes);
    // The list runs from the highest count down, so its first entry sets the scale. With an empty
    // list the loop does not run and the 0 is never a divisor.
    const int plusHaut = liste.empty() ? 0 : liste.front().second;
    for (std::size_t rang = 0; rang < liste.size(); ++rang) {
        const auto [a, compte] = liste[rang];
        graphique.lignes.push_back(aDroite(std::to_string(compte), 6) + "  " +
                                   (a < textes.size() ? textes[a] : "Activité " + std::to_string(a + 1)));
        const double y = (rang + 0.3) * graphique.hauteurLigne;
        graphique.barres.push_back({60 * f, 60 * f + largeur * compte / plusHaut, y, {0, 0, 200}});
    }
    return graphique;
}

} // namespace oribel

#include "statistics/Populations.h"

#include <cstring>

namespace oribel {

const std::array<Population, NombrePopulations> Populations = {{
    {"GAR43", {'G', "43"}, false, ", élèves de collège", ", élèves du deuxième degré"},
    {"GARSPT", {'G', "SPT"}, false, ", élèves de lycée", ", élèves du troisième degré"},
    {"FIL43", {'F', "43"}, true, ", élèves de collège", ", élèves du deuxième degré"},
    {"FILSPT", {'F', "SPT"}, true, ", élèves de lycée", ", élèves du troisième degré"},
    {"FILNON", {'F', "NON"}, true, ", non scolarisés", ", non scolarisés"},
    {"GARNON", {'G', "NON"}, false, ", non scolarisés", ", non scolarisés"},
}};

bool Filtre::accepte(const EnregistrementStatistique& enregistrement) const {
    if (sexe && enregistrement.sexe() != sexe)
        return false;
    if (niveaux.empty())
        return true;
    const char initiale = enregistrement.initialeSituation();
    return initiale && niveaux.find(initiale) != std::string_view::npos;
}

std::size_t populationDe(const EnregistrementStatistique& enregistrement) {
    const char sexe = enregistrement.sexe();
    if (sexe != 'F' && sexe != 'G')
        return NombrePopulations;
    const char initiale = enregistrement.initialeSituation();
    std::size_t famille;
    switch (initiale) {
    case '4':
    case '3':
        famille = 0;
        break;
    case 'S':
    case 'P':
    case 'T':
        famille = 1;
        break;
    case 'N':
    case 'O':
        famille = 2;
        break;
    default:
        return NombrePopulations;
    }
    static constexpr std::size_t Table[2][3] = {{0, 1, 5}, {2, 3, 4}}; // [garçon, fille][43, SPT, NON]
    return Table[sexe == 'F'][famille];
}

std::string_view champ(std::string_view ligne) {
    std::size_t debut = 0;
    while (debut < ligne.size() && ligne[debut] == ' ')
        ++debut;
    ligne.remove_prefix(debut);
    const auto virgule = static_cast<const char*>(std::memchr(ligne.data(), ',', ligne.size()));
    return virgule ? ligne.substr(0, static_cast<std::size_t>(virgule - ligne.data())) : ligne;
}

std::size_t lireValeurs(std::string_view ligne, std::array<int, MaxValeurs>& valeurs) {
    const std::string_view texte = champ(ligne);
    const char* p = texte.data();
    const char* const fin = p + texte.size();
    std::size_t n = 0;
    while (p < fin && n < MaxValeurs) {
        // One piece: up to and including the next blank.
        const auto blanc = static_cast<const char*>(std::memchr(p, ' ', static_cast<std::size_t>(fin - p)));
        const char* const finPiece = blanc ? blanc + 1 : fin;
        const char* c = p;
        while (c < finPiece && (*c == ' ' || *c == '\t'))
            ++c;
        bool negatif = false;
        if (c < finPiece && (*c == '-' || *c == '+'))
            negatif = *c++ == '-';
        int valeur = 0;
        for (; c < finPiece && *c >= '0' && *c <= '9'; ++c)
            valeur = valeur < 100000000 ? valeur * 10 + (*c - '0') : valeur;
        valeurs[n++] = negatif ? -valeur : valeur;
        p = finPiece;
    }
    return n;
}

} // namespace oribel

#include "statistics/Populations.h"

#include <array>
#include <cstdint>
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

namespace {

// The family of a situation's first character: 0 collège (4, 3), 1 lycée (S, P, T), 2 not at school (N, O),
// 3 none. A table, not a switch: the situations of a file come in no order a branch could guess.
constexpr std::array<std::uint8_t, 256> FamilleSituation = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::uint8_t& famille : table)
        famille = 3;
    table['4'] = table['3'] = 0;
    table['S'] = table['P'] = table['T'] = 1;
    table['N'] = table['O'] = 2;
    return table;
}();

} // namespace

std::size_t populationDe(const EnregistrementStatistique& enregistrement) {
    const char sexe = enregistrement.sexe();
    const std::uint8_t famille = FamilleSituation[static_cast<unsigned char>(enregistrement.initialeSituation())];
    // [garçon, fille][collège, lycée, not at school, none]
    static constexpr std::size_t Table[2][4] = {{0, 1, 5, NombrePopulations}, {2, 3, 4, NombrePopulations}};
    const std::size_t population = Table[sexe == 'F'][famille];
    return sexe == 'F' || sexe == 'G' ? population : NombrePopulations;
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
    // One pass over the bytes: this runs for every line of files of a million records.
    const char* p = ligne.data();
    const char* const fin = p + ligne.size();
    while (p < fin && *p == ' ')
        ++p;
    std::size_t n = 0;
    while (p < fin && n < MaxValeurs && *p != ',') {
        // A piece runs up to and including the next blank; its number may follow tabs and a sign.
        const char* c = p;
        while (c < fin && *c == '\t')
            ++c;
        bool negatif = false;
        if (c < fin && (*c == '-' || *c == '+'))
            negatif = *c++ == '-';
        int valeur = 0;
        for (; c < fin && static_cast<unsigned char>(*c - '0') < 10; ++c)
            valeur = valeur < 100000000 ? valeur * 10 + (*c - '0') : valeur;
        valeurs[n++] = negatif ? -valeur : valeur;
        while (c < fin && *c != ' ' && *c != ',')
            ++c;
        p = c < fin && *c == ' ' ? c + 1 : c;
    }
    return n;
}

} // namespace oribel

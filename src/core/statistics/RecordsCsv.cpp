#include "statistics/RecordsCsv.h"

#include "statistics/Populations.h"
#include "storage/FileOps.h"
#include "storage/TextCodec.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>

namespace oribel {

namespace {

constexpr std::string_view FinLigne = "\r\n";

bool aCiter(std::string_view texte) {
    return texte.find_first_of(",\"\r\n") != std::string_view::npos;
}

bool ascii(std::string_view octets) {
    for (const char c : octets)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A field of the file (Windows-1252 bytes) appended after a separator.
void ajouterChamp(std::string& ligne, std::string_view octets) {
    ligne += ',';
    if (ascii(octets) && !aCiter(octets))
        ligne += octets;
    else
        ligne += champCsv(decodeWindows1252(octets));
}

// The words of a module line in at most `colonnes` cells, empty cells after them; true when some were left out.
bool ajouterValeurs(std::string& ligne, std::string_view module, std::size_t colonnes) {
    std::size_t ecrites = 0;
    bool coupees = false;
    std::size_t p = 0;
    while (p < module.size()) {
        if (module[p] == ' ' || module[p] == '\t') {
            ++p;
            continue;
        }
        std::size_t fin = p;
        while (fin < module.size() && module[fin] != ' ' && module[fin] != '\t')
            ++fin;
        if (ecrites < colonnes) {
            ajouterChamp(ligne, module.substr(p, fin - p));
            ++ecrites;
        } else {
            coupees = true;
        }
        p = fin;
    }
    ligne.append(colonnes - ecrites, ',');
    return coupees;
}

void colonnes(std::string& entete, std::string_view nom, std::size_t nombre) {
    for (std::size_t i = 1; i <= nombre; ++i)
        entete.append(",").append(nom).append(std::to_string(i));
}

} // namespace

std::string champCsv(std::string_view texte) {
    if (!aCiter(texte))
        return std::string(texte);
    std::string cite = "\"";
    for (const char c : texte) {
        if (c == '"')
            cite += '"';
        cite += c;
    }
    return cite += '"';
}

std::string enteteCsv() {
    std::string entete = "serie,sexe,famille,situation,satisfaction";
    colonnes(entete, "EPP", ColonnesEPP);
    colonnes(entete, "EVP", ColonnesEVP);
    colonnes(entete, "EAR", ColonnesEAR);
    colonnes(entete, "EPP5_", ColonnesEPP5);
    colonnes(entete, "ELA", ColonnesELA);
    colonnes(entete, "EAR5_", ColonnesEAR5);
    return entete.append(FinLigne);
}

std::string_view familleNiveau(char initialeSituation) {
    switch (initialeSituation) {
    case '4':
    case '3':
        return "43";
    case 'S':
    case 'P':
    case 'T':
        return "SPT";
    case 'N':
    case 'O':
        return "NON";
    default:
        return {};
    }
}

void ligneCsv(const EnregistrementStatistique& enregistrement, bool junior, LigneCsv& ligne) {
    std::string& texte = ligne.texte;
    texte.assign(junior ? "junior" : "principale");

    // marker;sex;00;situation;satisfaction
    const std::string_view entete = enregistrement.entete;
    std::string_view sexe;
    std::string_view situation;
    std::string_view satisfaction;
    const std::size_t apresMarque = entete.find(';');
    if (apresMarque != std::string_view::npos) {
        const std::size_t apresSexe = entete.find(';', apresMarque + 1);
        sexe = entete.substr(apresMarque + 1, apresSexe == std::string_view::npos ? std::string_view::npos
                                                                                  : apresSexe - apresMarque - 1);
        const std::size_t apresCode =
            apresSexe == std::string_view::npos ? std::string_view::npos : entete.find(';', apresSexe + 1);
        if (apresCode != std::string_view::npos) {
            const std::size_t dernier = entete.rfind(';');
            if (dernier > apresCode) {
                situation = entete.substr(apresCode + 1, dernier - apresCode - 1);
                satisfaction = entete.substr(dernier + 1);
            } else {
                situation = entete.substr(apresCode + 1);
            }
        }
    }
    ajouterChamp(texte, sexe);
    // The reference populations are those of the main series only.
    ajouterChamp(texte, junior ? std::string_view() : familleNiveau(enregistrement.initialeSituation()));
    ajouterChamp(texte, situation);
    ajouterChamp(texte, satisfaction);

    bool coupees = false;
    if (junior)
        texte.append(ColonnesEPP + ColonnesEVP + ColonnesEAR, ',');
    coupees |= ajouterValeurs(texte, enregistrement.ligne2, junior ? ColonnesEPP5 : ColonnesEPP);
    coupees |= ajouterValeurs(texte, enregistrement.ligne3, junior ? ColonnesELA : ColonnesEVP);
    coupees |= ajouterValeurs(texte, enregistrement.ligne4, junior ? ColonnesEAR5 : ColonnesEAR);
    if (!junior)
        texte.append(ColonnesEPP5 + ColonnesELA + ColonnesEAR5, ',');
    texte += FinLigne;
    ligne.valeursCoupees = coupees;
}

bool ExportCsv::lu() const {
    return principale != LectureStatus::Illisible && junior != LectureStatus::Illisible &&
           (principale == LectureStatus::Lue || junior == LectureStatus::Lue);
}

ExportCsv ecrireCsv(std::ostream& sortie, const std::vector<std::filesystem::path>& principale,
                    const std::vector<std::filesystem::path>& junior) {
    ExportCsv resultat;
    sortie << enteteCsv();
    LigneCsv ligne;
    const auto lire = [&](const std::vector<std::filesystem::path>& fichiers, bool serieJunior, std::uint64_t& compte) {
        const LectureSerie lecture = lireSerie(fichiers, [&](const EnregistrementStatistique& e) {
            ligneCsv(e, serieJunior, ligne);
            sortie.write(ligne.texte.data(), static_cast<std::streamsize>(ligne.texte.size()));
            if (ligne.valeursCoupees)
                ++resultat.enregistrementsCoupes;
        });
        compte = lecture.enregistrements;
        if (lecture.status == LectureStatus::Illisible)
            resultat.fichierEnDefaut = lecture.fichierEnDefaut;
        return lecture.status;
    };
    resultat.principale = lire(principale, false, resultat.enregistrementsPrincipale);
    if (resultat.principale != LectureStatus::Illisible)
        resultat.junior = lire(junior, true, resultat.enregistrementsJunior);
    sortie.flush();
    resultat.ecrit = static_cast<bool>(sortie);
    return resultat;
}

ExportCsv exporterCsv(const std::filesystem::path& destination, const std::vector<std::filesystem::path>& principale,
                      const std::vector<std::filesystem::path>& junior) {
    ExportCsv resultat;
    // Named as every temporary of the station: one left by a killed export is removed by a later one.
    std::optional<TemporaryFile> temporaire = TemporaryFile::create(destination);
    if (!temporaire)
        return resultat;
    {
        constexpr std::size_t TailleTampon = std::size_t{1} << 18;
        const auto tampon = std::make_unique<char[]>(TailleTampon);
        std::ofstream sortie;
        sortie.rdbuf()->pubsetbuf(tampon.get(), TailleTampon);
        sortie.open(temporaire->path(), std::ios::binary | std::ios::trunc);
        if (!sortie)
            return resultat;
        resultat = ecrireCsv(sortie, principale, junior);
        sortie.close();
        resultat.ecrit = resultat.ecrit && !sortie.fail();
    }
    resultat.ecrit = resultat.ecrit && resultat.lu() && temporaire->commit();
    return resultat;
}

} // namespace oribel

/*
 * Exports the records of the main and junior series as one CSV table. Both series share a single
 * set of columns: ligneCsv fills the groups of the record's own series and leaves the other's
 * empty, so its cell order must stay in step with enteteCsv. ecrireCsv streams the header and then
 * each record to any output, gathering read and write results in an ExportCsv. exporterCsv wraps
 * it in a temporary file that is committed only after a complete export.
 */
#include "statistics/RecordsCsv.h"

#include "station/IdentificationController.h"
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

// The length is passed explicitly because the array has no terminating zero.
bool aCiter(std::string_view texte, char separateur) {
    const char speciaux[] = {separateur, '"', '\r', '\n'};
    return texte.find_first_of(std::string_view(speciaux, std::size(speciaux))) != std::string_view::npos;
}

// Bytes below 0x80 mean the same in Windows-1252 and in UTF-8, so such text can be copied without
// decoding.
bool ascii(std::string_view octets) {
    for (const char c : octets)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A field of the file (Windows-1252 bytes) appended after a separator.
void ajouterChamp(std::string& ligne, std::string_view octets, char separateur) {
    // The separator comes before the value, so the row must already hold its first cell, as
    // ligneCsv ensures with the series name.
    ligne += separateur;
    if (ascii(octets) && !aCiter(octets, separateur))
        ligne += octets;
    else
        ligne += champCsv(decodeWindows1252(octets), separateur);
}

// The words of a module line in at most `colonnes` cells, empty cells after them; true when some were left out.
bool ajouterValeurs(std::string& ligne, std::string_view module, std::size_t colonnes, char separateur) {
    // With four columns and ';', the words "3 5" give ";3;5;;": two values, then two empty cells.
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
            ajouterChamp(ligne, module.substr(p, fin - p), separateur);
            ++ecrites;
        } else {
            // The extra words are dropped, but the caller learns of it; writing them would shift
            // the cells that follow.
            coupees = true;
        }
        p = fin;
    }
    // `ecrites` never passes `colonnes`, so the unsigned subtraction cannot wrap.
    ligne.append(colonnes - ecrites, separateur);
    return coupees;
}

void colonnes(std::string& entete, std::string_view nom, std::size_t nombre, char separateur) {
    for (std::size_t i = 1; i <= nombre; ++i)
        entete.append(1, separateur).append(nom).append(std::to_string(i));
}

// The situation boxes of an edition, their labels without the blanks that place them on the screen.
struct Situations {
    std::array<SituationBox, IdentificationController::BoxCount> boites;
    explicit Situations(bool belgique) : boites(boitesSituation(belgique)) {
        // A label of blanks only becomes empty: the search then returns npos, and erase removes
        // everything.
        for (SituationBox& boite : boites)
            boite.label.erase(0, boite.label.find_first_not_of(' '));
    }
};

} // namespace

std::string champCsv(std::string_view texte, char separateur) {
    if (!aCiter(texte, separateur))
        return std::string(texte);
    // Inner quotes are doubled and line ends kept as they are, so a"b becomes "a""b".
    std::string cite = "\"";
    for (const char c : texte) {
        if (c == '"')
            cite += '"';
        cite += c;
    }
    return cite += '"';
}

// Any change of order or number here needs the same change in ligneCsv, which writes its cells by
// position alone.
std::string enteteCsv(const FormatCsv& format) {
    const char s = format.separateur;
    std::string entete = "serie";
    for (const char* nom : {"sexe", "famille", "situation", "situation_en_clair", "satisfaction"})
        entete.append(1, s).append(nom);
    colonnes(entete, "EPP", ColonnesEPP, s);
    colonnes(entete, "EVP", ColonnesEVP, s);
    colonnes(entete, "EAR", ColonnesEAR, s);
    // The underscore parts the digit of the name from the column number: EPP5_1 cannot be taken
    // for column 51 of EPP.
    colonnes(entete, "EPP5_", ColonnesEPP5, s);
    colonnes(entete, "ELA", ColonnesELA, s);
    colonnes(entete, "EAR5_", ColonnesEAR5, s);
    return entete.append(FinLigne);
}

std::string_view situationEnClair(std::string_view situation, bool belgique) {
    // Built once, at the first call, and kept until the program ends, so the returned view into a
    // label stays valid.
    static const Situations editions[] = {Situations(false), Situations(true)};
    for (const SituationBox& boite : editions[belgique ? 1 : 0].boites)
        if (boite.code == situation)
            return boite.label;
    return {};
}

// The same grouping as the FamilleSituation table behind populationDe. The two must change
// together, or the export would name another family than the one the norms count.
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

void ligneCsv(const EnregistrementStatistique& enregistrement, bool junior, LigneCsv& ligne, const FormatCsv& format) {
    const char s = format.separateur;
    std::string& texte = ligne.texte;
    // assign replaces the previous record's text while the caller's string can keep its memory
    // from one row to the next.
    texte.assign(junior ? "junior" : "principale");

    // marker;sex;00;situation;satisfaction
    const std::string_view entete = enregistrement.entete;
    // These stay empty when the header line is cut short, and the row still gets all its cells. In
    // "X;F;00;S;3" the separators are at 1, 3, 6 and 8, which gives F, S and 3.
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
            // Searched from the end, so a situation that itself contains ';' stays whole and
            // satisfaction is what follows the last one.
            const std::size_t dernier = entete.rfind(';');
            if (dernier > apresCode) {
                situation = entete.substr(apresCode + 1, dernier - apresCode - 1);
                satisfaction = entete.substr(dernier + 1);
            } else {
                // Only three separators: the rest is the situation, and satisfaction stays empty.
                situation = entete.substr(apresCode + 1);
            }
        }
    }
    ajouterChamp(texte, sexe, s);
    // The reference populations are those of the main series only.
    ajouterChamp(texte, junior ? std::string_view() : familleNiveau(enregistrement.initialeSituation()), s);
    ajouterChamp(texte, situation, s);
    // The label is looked up with decoded text. An ASCII situation needs no decoding, and the
    // empty string then sends the lookup to the original bytes.
    const std::string decodee = ascii(situation) ? std::string() : decodeWindows1252(situation);
    texte += s;
    texte += champCsv(situationEnClair(decodee.empty() ? situation : decodee, format.belgique), s);
    ajouterChamp(texte, satisfaction, s);

    bool coupees = false;
    // Empty cells for the main series' three groups, which come first in the header; a main row
    // gets the junior ones after its values instead.
    if (junior)
        texte.append(ColonnesEPP + ColonnesEVP + ColonnesEAR, s);
    // |= makes each call run. A short-circuiting || would skip the cells of the later groups once
    // one had been cut.
    coupees |= ajouterValeurs(texte, enregistrement.ligne2, junior ? ColonnesEPP5 : ColonnesEPP, s);
    coupees |= ajouterValeurs(texte, enregistrement.ligne3, junior ? ColonnesELA : ColonnesEVP, s);
    coupees |= ajouterValeurs(texte, enregistrement.ligne4, junior ? ColonnesEAR5 : ColonnesEAR, s);
    if (!junior)
        texte.append(ColonnesEPP5 + ColonnesELA + ColonnesEAR5, s);
    texte += FinLigne;
    ligne.valeursCoupees = coupees;
}

// An absent series is accepted as long as the other was read; an unreadable one fails the whole
// export.
bool ExportCsv::lu() const {
    return principale != LectureStatus::Illisible && junior != LectureStatus::Illisible &&
           (principale == LectureStatus::Lue || junior == LectureStatus::Lue);
}

ExportCsv ecrireCsv(std::ostream& sortie, const std::vector<std::filesystem::path>& principale,
                    const std::vector<std::filesystem::path>& junior, const FormatCsv& format) {
    ExportCsv resultat;
    if (format.marqueOrdreOctets)
        sortie << MarqueOrdreOctets;
    sortie << enteteCsv(format);
    // One row buffer serves both series, each record overwriting the last.
    LigneCsv ligne;
    const auto lire = [&](const std::vector<std::filesystem::path>& fichiers, bool serieJunior, std::uint64_t& compte) {
        const LectureSerie lecture = lireSerie(fichiers, serieJunior, [&](const EnregistrementStatistique& e) {
            ligneCsv(e, serieJunior, ligne, format);
            sortie.write(ligne.texte.data(), static_cast<std::streamsize>(ligne.texte.size()));
            if (ligne.valeursCoupees)
                ++resultat.enregistrementsCoupes;
        });
        compte = lecture.enregistrements;
        // Added up over both series, unlike the record count, which is kept for each.
        resultat.endommages += lecture.endommages;
        if (lecture.status == LectureStatus::Illisible)
            resultat.fichierEnDefaut = lecture.fichierEnDefaut;
        return lecture.status;
    };
    resultat.principale = lire(principale, false, resultat.enregistrementsPrincipale);
    // After an unreadable main series the junior one is not read, and its status keeps its initial
    // value.
    if (resultat.principale != LectureStatus::Illisible)
        resultat.junior = lire(junior, true, resultat.enregistrementsJunior);
    // Pushes buffered bytes out first, so that a write error shows in the stream state tested
    // next. `ecrit` says nothing about the reading; lu() does.
    sortie.flush();
    resultat.ecrit = static_cast<bool>(sortie);
    return resultat;
}

ExportCsv exporterCsv(const std::filesystem::path& destination, const std::vector<std::filesystem::path>& principale,
                      const std::vector<std::filesystem::path>& junior, const FormatCsv& format) {
    ExportCsv resultat;
    // Named as every temporary of the station: one left by a killed export is removed by a later one.
    std::optional<TemporaryFile> temporaire = TemporaryFile::create(destination);
    if (!temporaire)
        return resultat;
    {
        constexpr std::size_t TailleTampon = std::size_t{1} << 18;
        // Declared before the stream, hence destroyed after it: the stream may still use this
        // memory while it closes.
        const auto tampon = std::make_unique<char[]>(TailleTampon);
        std::ofstream sortie;
        // Must precede open, since the standard library may ignore a buffer given to a file
        // already open.
        sortie.rdbuf()->pubsetbuf(tampon.get(), TailleTampon);
        // Binary mode, or Windows would turn each "\r\n" into "\r\r\n".
        sortie.open(temporaire->path(), std::ios::binary | std::ios::trunc);
        if (!sortie)
            return resultat;
        resultat = ecrireCsv(sortie, principale, junior, format);
        // Closing writes what is left in the buffer and can fail in its turn, so the state is
        // tested again afterwards.
        sortie.close();
        resultat.ecrit = resultat.ecrit && !sortie.fail();
    }
    // commit() comes last and runs only if the writing and the reading both succeeded; a partial
    // table is not put in place.
    resultat.ecrit = resultat.ecrit && resultat.lu() && temporaire->commit();
    return resultat;
}

} // namespace oribel

#include "storage/StatisticsRecords.h"

#include "storage/FileNames.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace oribel {

namespace {

// Small enough for the bytes just copied in to be still in the processor's cache when they are counted.
constexpr std::size_t TailleTranche = std::size_t{1} << 18;

// A file descriptor closed on every way out.
class Descripteur {
public:
    explicit Descripteur(int fd) : m_fd(fd) {}
    ~Descripteur() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The first '\n' of [depuis, limite), or nullptr. Records are short lines: sixty-four bytes are compared at
// once without a loop, so that a line ends in the first look and the branches stay predictable.
const char* finDeLigne(const char* depuis, const char* limite) {
#if defined(__SSE2__)
    const __m128i nl = _mm_set1_epi8('\n');
    while (limite - depuis >= 64) {
        const auto masque16 = [&](int i) {
            const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(depuis + 16 * i));
            return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, nl))));
        };
        const std::uint64_t masque = masque16(0) | masque16(1) << 16 | masque16(2) << 32 | masque16(3) << 48;
        if (masque)
            return depuis + __builtin_ctzll(masque);
        depuis += 64;
    }
#endif
    return static_cast<const char*>(std::memchr(depuis, '\n', static_cast<std::size_t>(limite - depuis)));
}

std::string_view sansRetourChariot(const char* debut, const char* fin) {
    if (fin > debut && fin[-1] == '\r')
        --fin;
    return {debut, static_cast<std::size_t>(fin - debut)};
}

// How the first line of a record of either series starts, and no other line of a record.
constexpr std::string_view DebutEntete = "ORIBEL";

bool commenceParEntete(const char* ligne, std::size_t longueur) {
    return longueur >= DebutEntete.size() && std::memcmp(ligne, DebutEntete.data(), DebutEntete.size()) == 0;
}

// How a series' first lines start, compared as one word where eight bytes are there to load.
class Marque {
public:
    explicit Marque(std::string_view texte) : m_texte(texte.substr(0, 8)) {
        char octets[8] = {};
        char masque[8] = {};
        std::memcpy(octets, m_texte.data(), m_texte.size());
        std::memset(masque, 0xFF, m_texte.size());
        std::memcpy(&m_octets, octets, 8);
        std::memcpy(&m_masque, masque, 8);
    }
    std::size_t size() const { return m_texte.size(); }
    // Whether the `disponibles` bytes at `p` start with the marker, or could still (fewer bytes than it).
    bool peutCommencer(const char* p, std::size_t disponibles) const {
        if (disponibles >= 8) {
            std::uint64_t mot;
            std::memcpy(&mot, p, 8);
            return ((mot ^ m_octets) & m_masque) == 0;
        }
        return std::memcmp(p, m_texte.data(), std::min(disponibles, m_texte.size())) == 0;
    }

private:
    std::string_view m_texte;
    std::uint64_t m_octets = 0;
    std::uint64_t m_masque = 0;
};

} // namespace

std::string_view marqueEnregistrement(bool junior) {
    return junior ? "ORIBELS;" : "ORIBEL;";
}

std::vector<std::string> lignesEnregistrementStatistique(bool junior, std::string_view sexe, std::string_view situation,
                                                         std::string_view appreciation, std::string_view ligne2,
                                                         std::string_view ligne3, std::string_view ligne4) {
    std::string entete(marqueEnregistrement(junior));
    entete.append(sexe).append(";00;").append(situation).append(";").append(appreciation);
    return {std::move(entete), std::string(ligne2), std::string(ligne3), std::string(ligne4)};
}

char EnregistrementStatistique::initialeSituation() const {
    // The separator stands a few characters further: a loop beats a search here.
    for (std::size_t i = 9; i + 1 < entete.size(); ++i)
        if (entete[i] == ';')
            return entete[i + 1];
    return '\0';
}

namespace {

// Where the reading of a run stands between two chunks.
struct Avancement {
    std::uint64_t nombre = 0;     // records visited
    std::uint64_t endommages = 0; // as LectureEnregistrements'
    // Inside damage already counted: the lines up to the next first line of a record go with it.
    bool aLaReprise = false;
    // Inside a line left out: the rest of it is passed over before the next line is looked at.
    bool dansLigne = false;
};

// A line of a record is at most this long, its line end aside: the bit test below depends on it being a
// power of two.
static_assert((LongueurMaxLigne & (LongueurMaxLigne - 1)) == 0);

// Visits the whole records of [debut, limite) and returns where the first incomplete one starts, or the
// first line at or after `arret` bytes from `debut`, which is not looked at. A record starts at a line that
// starts with `marque`, whatever came before it; one that a line starting with "ORIBEL" cuts short, or that
// holds a line of LongueurMaxLigne bytes or more, is damage, and so is a run of lines where a record should
// start. Damage is passed over line by line without being kept, whatever the chunks its lines fall in, and
// counted once.
const char* visiterEnregistrements(const char* debut, const char* limite, std::uint64_t arret, const Marque& marque,
                                   const VisiteEnregistrement& visite, Avancement& avancement) {
    EnregistrementStatistique enregistrement;
    std::string_view* lignes[4] = {&enregistrement.entete, &enregistrement.ligne2, &enregistrement.ligne3,
                                   &enregistrement.ligne4};
    const char* position = debut;
    for (;;) {
        if (avancement.dansLigne) {
            const char* const nl = position < limite ? finDeLigne(position, limite) : nullptr;
            if (!nl)
                return limite; // nothing of a line left out is kept
            position = nl + 1;
            avancement.dansLigne = false;
        }
        if (static_cast<std::uint64_t>(position - debut) >= arret)
            return position;
        const auto disponibles = static_cast<std::size_t>(limite - position);
        // A blank line between records (files joined by hand) carries nothing: passed over, not damage.
        if (!avancement.aLaReprise && disponibles > 0 && (*position == '\n' || *position == '\r')) {
            if (*position == '\n') {
                ++position;
                continue;
            }
            if (disponibles < 2)
                return position;
            if (position[1] == '\n') {
                position += 2;
                continue;
            }
        }
        if (!marque.peutCommencer(position, disponibles)) {
            // Not a record's first line: damage up to the next one.
            if (!avancement.aLaReprise)
                ++avancement.endommages;
            avancement.aLaReprise = true;
            avancement.dansLigne = true;
            continue;
        }
        if (disponibles < marque.size())
            return position; // the start of a first line, whose end is not there yet
        avancement.aLaReprise = false;
        const char* p = position;
        int completes = 0;
        // The lengths or'ed together: one test for the four lines.
        std::size_t longueurs = 0;
        bool coupe = false; // a later line starts a record: this one was cut short
        for (; completes < 4; ++completes) {
            const char* const nl = p < limite ? finDeLigne(p, limite) : nullptr;
            if (!nl) {
                // A record's first line, even without its end yet, cuts the one before it.
                coupe = completes > 0 && commenceParEntete(p, static_cast<std::size_t>(limite - p));
                break;
            }
            const std::string_view ligne = sansRetourChariot(p, nl);
            // A module line never starts with 'O': one byte tells it from a first line.
            if (*p == 'O' && completes > 0 && commenceParEntete(ligne.data(), ligne.size())) {
                coupe = true;
                break;
            }
            *lignes[completes] = ligne;
            longueurs |= ligne.size();
            p = nl + 1;
        }
        const bool resteTropLong = !coupe && completes < 4 && static_cast<std::size_t>(limite - p) > LongueurMaxLigne;
        if ((longueurs & ~(LongueurMaxLigne - 1)) != 0 || resteTropLong) {
            ++avancement.endommages;
            avancement.aLaReprise = true;
            avancement.dansLigne = resteTropLong;
            position = p;
            continue;
        }
        if (coupe) {
            ++avancement.endommages;
            position = p;
            continue;
        }
        if (completes < 4)
            return position; // not whole yet: a write may be in flight
        visite(enregistrement);
        ++avancement.nombre;
        position = p;
    }
}

constexpr std::uint64_t JusquAuBout = std::numeric_limits<std::uint64_t>::max();

struct Partie {
    std::uint64_t debut = 0;
    std::uint64_t arret = JusquAuBout; // where the next run starts
    LectureStatus status = LectureStatus::Lue;
    std::uint64_t enregistrements = 0;
    std::uint64_t endommages = 0;
    bool arreteeAuSuivant = false; // its last record ended exactly at `arret`
};

// Reads the records from `partie.debut`, in chunks of a fixed size with the record under way carried to the
// next one, so that memory stays flat whatever the size of the file: a record is carried only while its
// lines are short. It stops at `partie.arret`, where the next run starts a record; a run that does not
// stop there goes on to the end of the file. What follows the last whole record at the end of the file
// (a record being written) is not read. `lu` is told the bytes of each chunk.
void lirePartie(int fd, std::uint64_t taille, std::string_view marque, Partie& partie,
                const VisiteEnregistrement& visite, const std::function<void(std::uint64_t)>& lu) {
    // A small file gets a small buffer: counting a few records must not cost a whole chunk. Four lines of
    // the longest length fit in it, so it never needs to grow.
    std::vector<char> tampon(
        static_cast<std::size_t>(std::clamp<std::uint64_t>(taille + 1, 4 * (LongueurMaxLigne + 2), TailleTranche)));
    std::uint64_t base = partie.debut; // offset of tampon[0] in the file
    std::size_t rempli = 0;
    std::uint64_t arret = partie.arret;
    // Counted here, not in `partie`: the runs' records stand side by side and would share a cache line.
    Avancement avancement;
    const Marque premiereLigne(marque);
    const auto compte = [&] {
        partie.enregistrements = avancement.nombre;
        partie.endommages = avancement.endommages;
    };
    for (;;) {
        const ssize_t n =
            ::pread(fd, tampon.data() + rempli, tampon.size() - rempli, static_cast<off_t>(base + rempli));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            partie.status = LectureStatus::Illisible;
            compte();
            return;
        }
        const bool fin = n == 0;
        rempli += static_cast<std::size_t>(n);
        if (lu && n > 0)
            lu(static_cast<std::uint64_t>(n));
        const char* suite = tampon.data();
        for (;;) {
            const std::uint64_t decalage = static_cast<std::uint64_t>(suite - tampon.data());
            const std::uint64_t avantArret = arret == JusquAuBout ? JusquAuBout : arret - base - decalage;
            suite =
                visiterEnregistrements(suite, tampon.data() + rempli, avantArret, premiereLigne, visite, avancement);
            const std::uint64_t position = base + static_cast<std::uint64_t>(suite - tampon.data());
            if (arret == JusquAuBout || position < arret)
                break;
            if (position == arret && !avancement.dansLigne) {
                partie.arreteeAuSuivant = true;
                compte();
                return;
            }
            arret = JusquAuBout;
        }
        if (fin) {
            // Damage was counted where it began; a short record left there is not read yet.
            compte();
            return;
        }
        const std::size_t reste = static_cast<std::size_t>(tampon.data() + rempli - suite);
        base += static_cast<std::uint64_t>(suite - tampon.data());
        std::memmove(tampon.data(), suite, reste);
        rempli = reste;
    }
}

// Opens a regular file for reading without blocking on a pipe named like it.
LectureStatus ouvrir(const std::filesystem::path& fichier, int& fd, std::uint64_t& taille) {
    fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? LectureStatus::Absente : LectureStatus::Illisible;
    struct stat etat {};
    if (::fstat(fd, &etat) != 0 || !S_ISREG(etat.st_mode))
        return LectureStatus::Illisible;
    taille = static_cast<std::uint64_t>(etat.st_size);
    return LectureStatus::Lue;
}

// Where a run may start near `depuis`: just after the first line end followed by a record's first line
// (`marque`), looked for within a window.
std::optional<std::uint64_t> debutProbable(int fd, std::uint64_t depuis, std::uint64_t taille,
                                           std::string_view marque) {
    const std::string Marque = "\n" + std::string(marque);
    std::vector<char> fenetre(std::size_t{1} << 16);
    for (std::uint64_t offset = depuis; offset < taille;) {
        const ssize_t n = ::pread(fd, fenetre.data(), fenetre.size(), static_cast<off_t>(offset));
        if (n <= 0)
            return std::nullopt;
        const std::string_view lu(fenetre.data(), static_cast<std::size_t>(n));
        const std::size_t trouve = lu.find(Marque);
        if (trouve != std::string_view::npos)
            return offset + trouve + 1;
        if (lu.size() < Marque.size() || offset + lu.size() >= taille)
            return std::nullopt;
        offset += lu.size() - (Marque.size() - 1);
        if (offset - depuis > (std::uint64_t{1} << 20))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

LectureEnregistrements lireEnregistrements(const std::filesystem::path& fichier, bool junior,
                                           const VisiteEnregistrement& visite, const ProgressionLecture& progression) {
    LectureEnregistrements lecture;
    int brut = -1;
    std::uint64_t taille = 0;
    lecture.status = ouvrir(fichier, brut, taille);
    const Descripteur fd(brut);
    if (lecture.status != LectureStatus::Lue)
        return lecture;
    Partie partie;
    std::uint64_t lus = 0;
    lirePartie(fd.get(), taille, marqueEnregistrement(junior), partie, visite, [&](std::uint64_t n) {
        lus += n;
        if (progression)
            progression(lus, std::max(lus, taille));
    });
    lecture.status = partie.status;
    lecture.enregistrements = partie.enregistrements;
    lecture.endommages = partie.endommages;
    return lecture;
}

LectureEnParties lireEnregistrementsEnParties(const std::filesystem::path& fichier, bool junior,
                                              const std::vector<VisiteEnregistrement>& visites,
                                              const ProgressionLecture& progression,
                                              std::uint64_t tailleMinimalePartie) {
    LectureEnParties lecture;
    int brut = -1;
    std::uint64_t taille = 0;
    lecture.status = ouvrir(fichier, brut, taille);
    const Descripteur fd(brut);
    if (lecture.status != LectureStatus::Lue || visites.empty())
        return lecture;

    const std::string_view marque = marqueEnregistrement(junior);
    std::vector<Partie> parties(1);
    const std::uint64_t voulues =
        std::min<std::uint64_t>(visites.size(), taille / std::max<std::uint64_t>(tailleMinimalePartie, 1));
    for (std::uint64_t i = 1; i < voulues; ++i) {
        const std::optional<std::uint64_t> debut = debutProbable(fd.get(), taille / voulues * i, taille, marque);
        if (!debut || *debut <= parties.back().debut || *debut >= taille)
            break;
        parties.back().arret = *debut;
        parties.push_back(Partie{*debut});
    }

    std::atomic<std::uint64_t> lus{0};
    std::vector<std::thread> fils;
    std::size_t surPlace = parties.size(); // runs left to the calling thread when no thread can be started
    for (std::size_t i = 1; i < parties.size(); ++i) {
        try {
            fils.emplace_back([&, i] {
                lirePartie(fd.get(), taille, marque, parties[i], visites[i], [&](std::uint64_t n) { lus += n; });
            });
        } catch (const std::system_error&) {
            surPlace = i;
            break;
        }
    }
    lirePartie(fd.get(), taille, marque, parties[0], visites[0], [&](std::uint64_t n) {
        // Runs read a little past their end, and a run that does not count may have read for nothing.
        const std::uint64_t total = lus += n;
        if (progression)
            progression(std::min(total, taille), taille);
    });
    for (std::size_t i = surPlace; i < parties.size(); ++i)
        lirePartie(fd.get(), taille, marque, parties[i], visites[i], {});
    for (std::thread& f : fils)
        f.join();

    // The runs count up to the first one that did not stop where the next starts: that one read on to the
    // end, and what came after it is not used.
    lecture.parties = 0;
    for (const Partie& partie : parties) {
        ++lecture.parties;
        lecture.enregistrements += partie.enregistrements;
        lecture.endommages += partie.endommages;
        if (partie.status != LectureStatus::Lue)
            lecture.status = partie.status;
        if (!partie.arreteeAuSuivant)
            break;
    }
    if (progression && taille > 0)
        progression(taille, taille);
    return lecture;
}

namespace {

constexpr std::string_view PrefixePoste = "Resultat-";

std::string_view extension(bool junior) {
    return junior ? ".pa5" : ".par";
}

char minuscule(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool commencePar(std::string_view texte, std::string_view debut) {
    if (texte.size() < debut.size())
        return false;
    for (std::size_t i = 0; i < debut.size(); ++i)
        if (minuscule(texte[i]) != minuscule(debut[i]))
            return false;
    return true;
}

bool finitPar(std::string_view texte, std::string_view fin) {
    return texte.size() >= fin.size() && commencePar(texte.substr(texte.size() - fin.size()), fin);
}

} // namespace

std::string nomFichierPoste(std::string_view identite, bool junior) {
    return std::string(PrefixePoste).append(identite).append(extension(junior));
}

bool estFichierPoste(std::string_view nom, bool junior) {
    if (!commencePar(nom, PrefixePoste) || !finitPar(nom, extension(junior)))
        return false;
    // host-address: the host of letters, digits, '-' and '_', then at least twelve hexadecimal digits.
    const std::string_view identite = nom.substr(PrefixePoste.size(), nom.size() - PrefixePoste.size() - 4);
    const std::size_t tiret = identite.rfind('-');
    if (tiret == std::string_view::npos || tiret == 0 || identite.size() - tiret - 1 < 12)
        return false;
    for (std::size_t i = 0; i < identite.size(); ++i) {
        const char c = minuscule(identite[i]);
        const bool chiffre = c >= '0' && c <= '9';
        const bool hexa = chiffre || (c >= 'a' && c <= 'f');
        if (i > tiret ? !hexa : !(chiffre || (c >= 'a' && c <= 'z') || c == '-' || c == '_'))
            return false;
    }
    return true;
}

std::vector<std::filesystem::path> fichiersSerie(const std::filesystem::path& dossierCommun, bool junior) {
    std::vector<std::filesystem::path> fichiers{
        resolveNoCase(dossierCommun, junior ? FichierStatistiquesJunior : FichierStatistiques)};
    std::vector<std::filesystem::path> postes;
    std::error_code erreur;
    std::filesystem::directory_iterator it(dossierCommun, erreur);
    for (; !erreur && it != std::filesystem::directory_iterator(); it.increment(erreur))
        if (estFichierPoste(it->path().filename().string(), junior))
            postes.push_back(it->path());
    std::sort(postes.begin(), postes.end());
    fichiers.insert(fichiers.end(), postes.begin(), postes.end());
    return fichiers;
}

bool enregistrementsPresents(const std::filesystem::path& dossierCommun, bool junior) {
    const std::vector<std::filesystem::path> fichiers = fichiersSerie(dossierCommun, junior);
    std::error_code erreur;
    return fichiers.size() > 1 || std::filesystem::exists(fichiers.front(), erreur);
}

std::uint64_t tailleSerie(const std::vector<std::filesystem::path>& fichiers) {
    std::uint64_t taille = 0;
    for (const std::filesystem::path& fichier : fichiers) {
        std::error_code erreur;
        const std::uintmax_t octets = std::filesystem::file_size(fichier, erreur);
        if (!erreur)
            taille += octets;
    }
    return taille;
}

namespace {

// Adds the reading of one file of the series; false when it could not be read (the reading stops).
bool ajouterLecture(LectureSerie& serie, const std::filesystem::path& fichier, const LectureFichier& lecture) {
    serie.enregistrements += lecture.enregistrements;
    serie.endommages += lecture.endommages;
    if (lecture.status == LectureStatus::Illisible) {
        serie.status = LectureStatus::Illisible;
        serie.fichierEnDefaut = fichier;
        return false;
    }
    if (lecture.status == LectureStatus::Lue)
        serie.status = LectureStatus::Lue;
    else if (serie.status == LectureStatus::Absente && serie.fichierEnDefaut.empty())
        serie.fichierEnDefaut = fichier;
    return true;
}

} // namespace

LectureSerie lireSerieAvec(const std::vector<std::filesystem::path>& fichiers, const ProgressionLecture& progression,
                           const LireFichier& lire) {
    LectureSerie serie;
    const std::uint64_t totale = tailleSerie(fichiers);
    std::uint64_t avant = 0;
    for (const std::filesystem::path& fichier : fichiers) {
        // Told as the progression of the whole series: `avant` bytes of the files before it, `totale` in all.
        std::uint64_t lus = 0;
        const LectureFichier lecture = lire(fichier, [&](std::uint64_t n, std::uint64_t taille) {
            lus = n;
            if (progression)
                progression(avant + n, std::max(totale, avant + taille));
        });
        avant += lus;
        if (!ajouterLecture(serie, fichier, lecture))
            break;
    }
    return serie;
}

LectureSerie lireSerie(const std::vector<std::filesystem::path>& fichiers, bool junior,
                       const VisiteEnregistrement& visite, const ProgressionLecture& progression) {
    return lireSerieAvec(fichiers, progression,
                         [&visite, junior](const std::filesystem::path& fichier, const ProgressionLecture& suivi) {
                             const LectureEnregistrements lecture = lireEnregistrements(fichier, junior, visite, suivi);
                             return LectureFichier{lecture.status, lecture.enregistrements, lecture.endommages};
                         });
}

WriteStatus ajouterEnregistrement(const std::filesystem::path& dossierCommun, bool junior, std::string_view octets) {
    return appendLocked(resolveNoCase(dossierCommun, junior ? FichierStatistiquesJunior : FichierStatistiques), octets);
}

bool estFichierEnregistrements(const std::filesystem::path& dossierCommun, const std::filesystem::path& chemin) {
    std::error_code erreur;
    const std::string nom = chemin.filename().string();
    const bool nomDeFiches = equalsNoCase(nom, FichierStatistiques) || equalsNoCase(nom, FichierStatistiquesJunior) ||
                             estFichierPoste(nom, false) || estFichierPoste(nom, true);
    if (nomDeFiches && std::filesystem::equivalent(chemin.parent_path(), dossierCommun, erreur))
        return true;
    for (const bool junior : {false, true})
        for (const std::filesystem::path& fichier : fichiersSerie(dossierCommun, junior))
            if (std::filesystem::equivalent(chemin, fichier, erreur))
                return true;
    return false;
}

CopieEnregistrements copierEnregistrements(const std::filesystem::path& destination,
                                           const std::vector<std::filesystem::path>& fichiers, bool junior) {
    CopieEnregistrements copie;
    std::error_code erreur;
    const std::filesystem::file_status etat = std::filesystem::status(destination, erreur);
    if (std::filesystem::exists(etat) && !std::filesystem::is_regular_file(etat)) {
        copie.destinationRefusee = true;
        return copie;
    }
    for (const std::filesystem::path& fichier : fichiers)
        if (std::filesystem::equivalent(destination, fichier, erreur)) {
            copie.destinationRefusee = true;
            return copie;
        }
    std::optional<FileReplacement> sortie = FileReplacement::begin(destination);
    if (!sortie)
        return copie;
    std::string texte;
    bool ecrit = true;
    copie.lecture = lireSerie(fichiers, junior, [&](const EnregistrementStatistique& e) {
        texte.clear();
        for (const std::string_view ligne : {e.entete, e.ligne2, e.ligne3, e.ligne4})
            texte.append(ligne).append("\r\n");
        ecrit = sortie->write(texte) && ecrit;
    });
    copie.ecrit = copie.lecture.status == LectureStatus::Lue && ecrit && sortie->commit();
    return copie;
}

std::string echecLecture(LectureStatus status, const std::filesystem::path& fichier) {
    const std::string nom = fichier.lexically_normal().string();
    return status == LectureStatus::Absente ? "Le fichier " + nom + " n'existe pas"
                                            : "Impossible de lire le fichier " + nom;
}

std::string messageFichesIgnorees(std::uint64_t endommages) {
    if (endommages == 0)
        return {};
    return std::to_string(endommages) +
           (endommages == 1 ? " fiche abîmée a été ignorée." : " fiches abîmées ont été ignorées.");
}

} // namespace oribel

#include "storage/StatisticsRecords.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace oribel {

namespace {

constexpr std::size_t TailleTranche = std::size_t{1} << 20;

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

// The line ends of a span, in order, found sixty-four bytes at a time: records are short lines, and a
// search started at each line would cost more than the lines themselves.
class FinsDeLigne {
public:
    FinsDeLigne(const char* debut, const char* limite) : m_bloc(debut), m_limite(limite) { charger(); }

    // The next '\n' at or after `depuis`, or nullptr.
    const char* suivante(const char* depuis) {
        for (;;) {
            while (m_masque) {
                const char* const trouve = m_bloc + __builtin_ctzll(m_masque);
                m_masque &= m_masque - 1;
                if (trouve >= depuis)
                    return trouve;
            }
            m_bloc += 64;
            if (m_bloc >= m_limite)
                return nullptr;
            charger();
        }
    }

private:
    void charger() {
#if defined(__SSE2__)
        if (m_limite - m_bloc >= 64) {
            const __m128i nl = _mm_set1_epi8('\n');
            std::uint64_t masque = 0;
            for (int i = 0; i < 4; ++i) {
                const __m128i octets = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_bloc + 16 * i));
                masque |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(octets, nl))))
                          << (16 * i);
            }
            m_masque = masque;
            return;
        }
#endif
        m_masque = 0;
        const std::ptrdiff_t n = std::min<std::ptrdiff_t>(64, m_limite - m_bloc);
        for (std::ptrdiff_t i = 0; i < n; ++i)
            if (m_bloc[i] == '\n')
                m_masque |= std::uint64_t{1} << i;
    }

    const char* m_bloc;
    const char* m_limite;
    std::uint64_t m_masque = 0;
};

std::string_view sansRetourChariot(const char* debut, const char* fin) {
    if (fin > debut && fin[-1] == '\r')
        --fin;
    return {debut, static_cast<std::size_t>(fin - debut)};
}

} // namespace

std::vector<std::string> lignesEnregistrementStatistique(bool junior, std::string_view sexe,
                                                         std::string_view situation, std::string_view appreciation,
                                                         std::string_view ligne2, std::string_view ligne3,
                                                         std::string_view ligne4) {
    std::string entete = junior ? "ORIBELS;" : "ORIBEL;";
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

// Visits the complete records of [debut, limite) and returns where the first incomplete one starts. At the
// end of the file (`fin`) what is left is the last record, cut short.
const char* visiterEnregistrements(const char* debut, const char* limite, bool fin, const VisiteEnregistrement& visite,
                                   std::uint64_t& nombre) {
    EnregistrementStatistique enregistrement;
    std::string_view* lignes[4] = {&enregistrement.entete, &enregistrement.ligne2, &enregistrement.ligne3,
                                   &enregistrement.ligne4};
    FinsDeLigne fins(debut, limite);
    const char* position = debut;
    for (;;) {
        const char* p = position;
        int completes = 0;
        for (; completes < 4; ++completes) {
            const char* const nl = p < limite ? fins.suivante(p) : nullptr;
            if (!nl)
                break;
            *lignes[completes] = sansRetourChariot(p, nl);
            p = nl + 1;
        }
        if (completes == 4) {
            visite(enregistrement);
            ++nombre;
            position = p;
            continue;
        }
        if (fin && (completes > 0 || p < limite)) {
            if (p < limite)
                *lignes[completes++] = sansRetourChariot(p, limite);
            for (; completes < 4; ++completes)
                *lignes[completes] = {};
            visite(enregistrement);
            ++nombre;
            position = limite;
        }
        return position;
    }
}

} // namespace

LectureEnregistrements lireEnregistrements(const std::filesystem::path& fichier, const VisiteEnregistrement& visite,
                                           const ProgressionLecture& progression) {
    LectureEnregistrements lecture;
    // Not blocking on a pipe named like the file: only a regular file is read.
    const Descripteur fd(::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        lecture.status = errno == ENOENT ? LectureStatus::Absente : LectureStatus::Illisible;
        return lecture;
    }
    struct stat etat {};
    if (::fstat(fd.get(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
        lecture.status = LectureStatus::Illisible;
        return lecture;
    }
    const std::uint64_t taille = static_cast<std::uint64_t>(etat.st_size);
    lecture.status = LectureStatus::Lue;
    // Chunks of a fixed size, the record under way carried to the next one: memory stays flat whatever the
    // size of the file.
    std::vector<char> tampon(TailleTranche);
    std::size_t rempli = 0;
    std::uint64_t lus = 0;
    for (;;) {
        const ssize_t n = ::read(fd.get(), tampon.data() + rempli, tampon.size() - rempli);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            lecture.status = LectureStatus::Illisible;
            return lecture;
        }
        const bool fin = n == 0;
        rempli += static_cast<std::size_t>(n);
        lus += static_cast<std::uint64_t>(n);
        if (progression && n > 0)
            progression(lus, std::max(lus, taille));
        const char* const suite =
            visiterEnregistrements(tampon.data(), tampon.data() + rempli, fin, visite, lecture.enregistrements);
        if (fin)
            return lecture;
        rempli = static_cast<std::size_t>(tampon.data() + rempli - suite);
        std::memmove(tampon.data(), suite, rempli);
        if (rempli == tampon.size())
            tampon.resize(tampon.size() * 2);
    }
}

} // namespace oribel

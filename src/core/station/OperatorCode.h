// The operator code of Site.ini (CodeOperateur=): asked before the operator keys when it is set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oribel {

class Station;
struct SiteIdentity;

inline constexpr std::string_view PrefixeHachage = "pbkdf2-sha256$";
inline constexpr std::uint32_t IterationsCodeOperateur = 100000;
// Above this a stored value is refused rather than tying up the station for seconds.
inline constexpr std::uint32_t IterationsMaximum = 2000000;

// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" for this code and salt.
std::string hacherCodeOperateur(std::string_view code, std::string_view salt,
                                std::uint32_t iterations = IterationsCodeOperateur);
// The same with 16 random bytes of salt.
std::string nouveauCodeOperateur(std::string_view code);

// Whether `typed` is the code of the value of CodeOperateur=: a hashed form when it starts with
// PrefixeHachage in any case (a malformed one never matches), else the code itself. Constant time either way.
bool codeOperateurCorrect(std::string_view stored, std::string_view typed);

// Wrong codes in a row: from the third on, the next try is taken only after a wait that doubles each
// time (2 s, 4 s, 8 s... up to 30 s). Tries are refused meanwhile, never slept through, so the screen
// stays alive. Times are Clock::milliseconds().
class EssaisCodeOperateur {
public:
    static constexpr int EchecsSansAttente = 2;
    static constexpr std::int64_t PremiereAttente = 2000;
    static constexpr std::int64_t AttenteMaximum = 30000;

    // How long a try at `now` must still wait; 0 when it is taken.
    std::int64_t attente(std::int64_t now) const;
    // A wrong code at `now`; gives the wait it imposes on the next try (0 for none).
    std::int64_t echec(std::int64_t now);
    void reussite() { *this = {}; }

private:
    int m_echecs = 0;
    std::int64_t m_prochainEssai = 0;
};

// Why the operator keys of this site are locked, in French; empty when they are not.
std::string messageCodeOperateurBloque(const SiteIdentity& site);

// True when Site.ini sets no code, or the code typed in the masked box is right. A wrong code is told;
// a cancelled box is not. A Site.ini that locks the keys, or a try before the wait after wrong codes
// has passed, is told and asks nothing.
bool accesOperateur(Station& station);

} // namespace oribel

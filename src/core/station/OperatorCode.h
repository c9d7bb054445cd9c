// The operator code of Site.ini (CodeOperateur=): asked before the operator keys when it is set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace oribel {

class Station;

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
// PrefixeHachage (a malformed one never matches), else the code itself. Constant time either way.
bool codeOperateurCorrect(std::string_view stored, std::string_view typed);

// True when Site.ini sets no code, or the code typed in the masked box is right. A wrong code is told;
// a cancelled box is not.
bool accesOperateur(Station& station);

} // namespace oribel

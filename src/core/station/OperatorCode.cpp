#include "station/OperatorCode.h"

#include "station/Dialogs.h"
#include "station/Pbkdf2.h"
#include "station/Station.h"

#include <charconv>
#include <optional>
#include <random>
#include <vector>

namespace oribel {

namespace {

constexpr const char* TitreCode = "Code opérateur";
constexpr std::size_t TailleHachage = 32;
constexpr std::size_t TailleSel = 16;

struct Hachage {
    std::uint32_t iterations = 0;
    std::string sel;
    std::string hachage;
};

std::vector<std::string_view> fields(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('$', start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::optional<Hachage> lireHachage(std::string_view stored) {
    const std::vector<std::string_view> parts = fields(stored.substr(PrefixeHachage.size()));
    if (parts.size() != 3)
        return std::nullopt;
    Hachage h;
    const std::string_view count = parts[0];
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), h.iterations);
    if (count.empty() || error != std::errc() || end != count.data() + count.size() || h.iterations == 0 ||
        h.iterations > IterationsMaximum)
        return std::nullopt;
    auto sel = fromHex(parts[1]);
    auto hachage = fromHex(parts[2]);
    if (!sel || sel->empty() || !hachage || hachage->size() != TailleHachage)
        return std::nullopt;
    h.sel = std::move(*sel);
    h.hachage = std::move(*hachage);
    return h;
}

std::string_view asText(const Sha256Digest& digest) {
    return {reinterpret_cast<const char*>(digest.data()), digest.size()};
}

} // namespace

std::string hacherCodeOperateur(std::string_view code, std::string_view salt, std::uint32_t iterations) {
    return std::string(PrefixeHachage) + std::to_string(iterations) + "$" + toHex(salt) + "$" +
           toHex(pbkdf2HmacSha256(code, salt, iterations, TailleHachage));
}

std::string nouveauCodeOperateur(std::string_view code) {
    std::random_device device;
    std::string salt;
    while (salt.size() < TailleSel) {
        const unsigned int word = device();
        for (int i = 0; i < 4 && salt.size() < TailleSel; ++i)
            salt += static_cast<char>(word >> (8 * i));
    }
    return hacherCodeOperateur(code, salt);
}

bool codeOperateurCorrect(std::string_view stored, std::string_view typed) {
    if (stored.starts_with(PrefixeHachage)) {
        const std::optional<Hachage> h = lireHachage(stored);
        return h && constantTimeEqual(pbkdf2HmacSha256(typed, h->sel, h->iterations, TailleHachage), h->hachage);
    }
    // Digests of equal length, so that the time tells nothing of the code's length either.
    return !stored.empty() && constantTimeEqual(asText(sha256(stored)), asText(sha256(typed)));
}

bool accesOperateur(Station& station) {
    const std::string& stored = station.site.CodeOperateur;
    if (stored.empty())
        return true;
    Dialogs& dialogs = station.dialogs();
    const std::optional<std::string> typed = dialogs.secret("Tapez le code opérateur :", TitreCode);
    if (!typed)
        return false;
    if (codeOperateurCorrect(stored, *typed))
        return true;
    dialogs.message("Code incorrect.", TitreCode, MessageIcon::Warning, MessageButtons::Ok);
    return false;
}

} // namespace oribel

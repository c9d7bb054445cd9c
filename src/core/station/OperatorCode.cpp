/*
 * Guards the operator functions with a code kept either in plain form or as a salted PBKDF2 hash.
 * accesOperateur runs the whole check: lock, no code set, pending wait, masked box, comparison,
 * then the count of failures, whose state lives in the station and so lasts from one call to the
 * next. The hash writer and lireHachage share one format, so a change to either must be made to
 * both.
 */
#include "station/OperatorCode.h"

#include "station/Clock.h"
#include "station/Dialogs.h"
#include "station/Pbkdf2.h"
#include "station/SiteIdentity.h"
#include "station/Station.h"
#include "storage/FileNames.h"

#include <algorithm>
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

// An empty text gives one empty part and neighbouring separators give empty parts, so "a$$b" has
// three. The parts are views into `text` and must not outlive it.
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

// Expects `stored` to start with the prefix, whatever its case, as the caller has checked; the
// prefix ends in '$', so three parts remain.
std::optional<Hachage> lireHachage(std::string_view stored) {
    const std::vector<std::string_view> parts = fields(stored.substr(PrefixeHachage.size()));
    if (parts.size() != 3)
        return std::nullopt;
    Hachage h;
    const std::string_view count = parts[0];
    const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), h.iterations);
    // The number must fill its whole field: "12x" stops early, and a value beyond 32 bits sets
    // `error`. The cap is tested here, before any derivation starts.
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

// "1 seconde", "4 secondes": a wait rounded up to whole seconds.
std::string secondes(std::int64_t milliseconds) {
    // 1 to 1000 ms give 1 and 1001 ms gives 2, so the announced wait is never shorter than the
    // real one.
    const std::int64_t count = (milliseconds + 999) / 1000;
    return std::to_string(count) + (count > 1 ? " secondes" : " seconde");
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
        // Each random word gives four bytes, lowest first, so 16 bytes take four words.
        for (int i = 0; i < 4 && salt.size() < TailleSel; ++i)
            salt += static_cast<char>(word >> (8 * i));
    }
    return hacherCodeOperateur(code, salt);
}

bool codeOperateurCorrect(std::string_view stored, std::string_view typed) {
    // Whatever the case of its prefix, a hashed value is never taken for a plain code: that would make
    // the hash itself the code.
    if (equalsNoCase(stored.substr(0, PrefixeHachage.size()), PrefixeHachage)) {
        // A malformed value leaves `h` empty and ends in a refusal. Otherwise both sides are 32
        // bytes, so the comparison does not return early on their length.
        const std::optional<Hachage> h = lireHachage(stored);
        return h && constantTimeEqual(pbkdf2HmacSha256(typed, h->sel, h->iterations, TailleHachage), h->hachage);
    }
    // Digests of equal length, so that the time tells nothing of the code's length either.
    return !stored.empty() && constantTimeEqual(asText(sha256(stored)), asText(sha256(typed)));
}

std::int64_t EssaisCodeOperateur::attente(std::int64_t now) const {
    // Never longer than the longest wait, even if the clock was set back since.
    return now < m_prochainEssai ? std::min(m_prochainEssai - now, AttenteMaximum) : 0;
}

std::int64_t EssaisCodeOperateur::echec(std::int64_t now) {
    ++m_echecs;
    if (m_echecs <= EchecsSansAttente)
        return 0;
    // The doubling stops at the cap, however many wrong codes follow.
    std::int64_t wait = PremiereAttente;
    // Third failure: 2000 ms; fifth: two doublings, 8000; seventh: four, 32000, which the next
    // line brings down to 30000.
    for (int i = EchecsSansAttente + 1; i < m_echecs && wait < AttenteMaximum; ++i)
        wait *= 2;
    wait = std::min(wait, AttenteMaximum);
    m_prochainEssai = now + wait;
    return wait;
}

std::string messageCodeOperateurBloque(const SiteIdentity& site) {
    if (!site.codeOperateurBloque())
        return {};
    if (site.lignesCodeOperateur > 1)
        return "Site.ini contient plusieurs lignes CodeOperateur= : les touches de l'opérateur restent bloquées. "
               "Gardez-en une seule, puis relancez ORIBEL.";
    const char* why = site.echecLecture == ReadFailure::NotRegular ? "n'est pas un fichier ordinaire"
                      : site.echecLecture == ReadFailure::TooLarge ? "est trop volumineux"
                                                                   : "ne peut pas être lu";
    return std::string("Site.ini ") + why +
           " : les touches de l'opérateur restent bloquées. Faites-en un fichier texte de moins de 1 Mo lisible "
           "par la station, puis relancez ORIBEL.";
}

bool accesOperateur(Station& station) {
    Dialogs& dialogs = station.dialogs();
    // Tested before the empty code, which grants access: a locked site whose code is empty would
    // otherwise be let in.
    if (station.site.codeOperateurBloque()) {
        dialogs.message(messageCodeOperateurBloque(station.site), TitreCode, MessageIcon::Error, MessageButtons::Ok);
        return false;
    }
    const std::string& stored = station.site.CodeOperateur;
    if (stored.empty())
        return true;
    EssaisCodeOperateur& essais = station.essaisCodeOperateur;
    // A try refused here is not counted as a failure and does not lengthen the wait.
    if (const std::int64_t wait = essais.attente(station.clock().milliseconds()); wait > 0) {
        dialogs.message("Trop de codes incorrects : attendez encore " + secondes(wait) + " avant de réessayer.",
                        TitreCode, MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    const std::optional<std::string> typed = dialogs.secret("Tapez le code opérateur :", TitreCode);
    // Cancelling counts as neither failure nor success, so earlier failures stay counted.
    if (!typed)
        return false;
    if (codeOperateurCorrect(stored, *typed)) {
        essais.reussite();
        return true;
    }
    std::string text = "Code incorrect.";
    // echec() also records the failure, so it must run even when no wait follows. The clock is
    // read again because the box may have stayed open for long; the wait starts from the answer.
    if (const std::int64_t wait = essais.echec(station.clock().milliseconds()); wait > 0)
        text += " Attendez " + secondes(wait) + " avant de réessayer.";
    dialogs.message(text, TitreCode, MessageIcon::Warning, MessageButtons::Ok);
    return false;
}

} // namespace oribel

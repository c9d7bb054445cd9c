// The pupil's sex as the identification screen sets it and the station's files write it ("F", "G").
#pragma once

#include <string_view>

namespace oribel {

class Sexe {
public:
    enum Valeur : unsigned char { Inconnu, Fille, Garcon };

    constexpr Sexe(Valeur valeur = Inconnu) : m_valeur(valeur) {}

    // "F" or "G"; any other text, the empty one included, is an unknown sex.
    static constexpr Sexe depuisCode(std::string_view code) {
        return code == "F" ? Fille : code == "G" ? Garcon : Inconnu;
    }
    // "F", "G", or "" when unknown.
    constexpr std::string_view code() const { return m_valeur == Fille ? "F" : m_valeur == Garcon ? "G" : ""; }

    constexpr bool connu() const { return m_valeur != Inconnu; }
    constexpr bool operator==(const Sexe&) const = default;

private:
    Valeur m_valeur;
};

} // namespace oribel

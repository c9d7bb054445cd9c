// Checks on save names typed by pupils.
#include "storage/SaveNames.h"

#include "station/Station.h"
#include "station/TextFormat.h"
#include "storage/FileNames.h"
#include "storage/TextCodec.h"

#include <array>

namespace oribel {

namespace {

constexpr const char* Debut = "Ce nom ne peut pas servir de nom de fichier : ";
constexpr std::string_view Interdits = "/\\:*?\"<>|";

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

std::string refus(const std::string& pourquoi, const std::string& conseil) {
    return Debut + pourquoi + CrLf + conseil;
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The device name the system would read in `name` (the part before the first dot, any case), if any.
std::optional<std::string> nomPeripherique(std::string_view name) {
    std::string base(name.substr(0, name.find('.')));
    for (char& c : base)
        c = asciiUpper(c);
    static constexpr std::array<std::string_view, 4> simples = {"CON", "PRN", "AUX", "NUL"};
    for (std::string_view device : simples)
        if (base == device)
            return base;
    if (base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9')
        return base;
    return std::nullopt;
}

} // namespace

std::optional<std::string> motifRefusNom(std::string_view name) {
    if (name.empty())
        return std::nullopt;
    if (name == "." || name == "..")
        return refus("« " + std::string(name) + " » désigne un dossier.", "Donnez votre nom et prénom.");

    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t start = pos;
        const char32_t c = nextCodePoint(name, pos);
        if (isInvalidByteMarker(c))
            return refus("il contient un caractère illisible.", "Retapez votre nom et prénom.");
        if (isControl(c))
            return refus("il contient un caractère invisible (tabulation, retour à la ligne…).",
                         "Retapez votre nom et prénom avec seulement des lettres, des chiffres et des espaces.");
        if (c < 0x80 && Interdits.find(static_cast<char>(c)) != std::string_view::npos)
            return refus("il contient le caractère « " + std::string(name.substr(start, pos - start)) + " ».",
                         "Donnez votre nom et prénom sans ce caractère.");
    }

    if (name.front() == '.')
        return refus("il commence par un point.", "Donnez votre nom et prénom sans point au début.");
    if (name.back() == ' ')
        return refus("il se termine par un espace.", "Donnez votre nom et prénom sans espace à la fin.");
    if (name.back() == '.')
        return refus("il se termine par un point.", "Donnez votre nom et prénom sans point à la fin.");
    if (auto device = nomPeripherique(name))
        return refus("« " + *device + " » est un nom réservé par le système.", "Donnez votre nom et prénom.");
    if (name.size() > LongueurMaxNom)
        return std::string("Ce nom est trop long pour servir de nom de fichier.") + CrLf +
               "Donnez un nom plus court : votre nom et votre prénom suffisent.";
    return std::nullopt;
}

bool sauvegardeExiste(const Station& station, const std::string& name) {
    return findFileNoCase(station.cheminDossier(station.DossierResultats), name).has_value();
}

} // namespace oribel

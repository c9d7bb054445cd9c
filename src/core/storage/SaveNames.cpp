// Checks on save names typed by pupils.
#include "storage/SaveNames.h"

#include "storage/TextFormat.h"
#include "storage/FileNames.h"
#include "storage/StationFiles.h"
#include "storage/TextCodec.h"

#include <array>

namespace oribel {

namespace {

// Judges whether a name can become a file name, and shows odd names legibly. A typed name passes
// motifRefusNom, which decodes it code point by code point, then the looser test of existant; an
// operator's name meets only the latter. Both ways end in a NomSauvegarde, whose estPris then
// compares it with the reserved names and the results folder. printableName stands apart and
// shares the character tests, so widening one of them changes both what is refused and what is
// escaped.
constexpr const char* Debut = "Ce nom ne peut pas servir de nom de fichier : ";
constexpr std::string_view Interdits = "/\\:*?\"<>|";

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

// Unicode format characters (general category Cf): invisible, and some reverse the order in which
// the rest of the name is shown.
bool isFormat(char32_t c) {
    struct Range {
        char32_t first;
        char32_t last;
    };
    // Both bounds are inclusive. The zero-width joiner U+200D falls within 200B to 200F, so a name
    // holding one is refused.
    static constexpr Range formats[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const Range& range : formats)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

std::string refus(const std::string& pourquoi, const std::string& conseil) {
    return Debut + pourquoi + CrLf + conseil;
}

char asciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The device name the system would read in `name` (the part before the first dot, any case), if any.
std::optional<std::string> nomPeripherique(std::string_view name) {
    // The extension does not free a device name: "con.txt" is cut to "con", then compared as
    // "CON".
    std::string base(name.substr(0, name.find('.')));
    for (char& c : base)
        c = asciiUpper(c);
    static constexpr std::array<std::string_view, 6> simples = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (std::string_view device : simples)
        if (base == device)
            return base;
    if (!base.starts_with("COM") && !base.starts_with("LPT"))
        return std::nullopt;
    // Ports take a digit, 0 included, or a superscript one, two or three.
    const std::string_view number = std::string_view(base).substr(3);
    // "COM1" and "lpt0" are devices, while "COM" alone and "COM10" are ordinary names. The
    // superscripts take two bytes in UTF-8, hence the comparison of whole strings.
    if ((number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\u00B9" || number == "\u00B2" ||
        number == "\u00B3")
        return base;
    return std::nullopt;
}

} // namespace

std::optional<std::string> motifRefusNom(std::string_view name) {
    if (name.empty())
        return std::nullopt;
    // Tested before the leading dot below, which would otherwise catch both names and give a less
    // exact reason.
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
        if (isFormat(c))
            return refus("il contient un caractère de mise en forme invisible (espace sans largeur, changement du "
                         "sens d'écriture…).",
                         "Retapez votre nom et prénom avec seulement des lettres, des chiffres et des espaces.");
        // The bound keeps the cast exact: without it U+012F would shrink to 0x2F, the slash, and a
        // legitimate letter would be refused.
        if (c < 0x80 && Interdits.find(static_cast<char>(c)) != std::string_view::npos)
            return refus("il contient le caractère « " + std::string(name.substr(start, pos - start)) + " ».",
                         "Donnez votre nom et prénom sans ce caractère.");
    }

    if (name.front() == '.')
        return refus("il commence par un point.", "Donnez votre nom et prénom sans point au début.");
    // Windows drops spaces and dots at the end of a name, so "Dupont " and "Dupont." would both
    // land on "Dupont". Inside the name they are accepted.
    if (name.back() == ' ')
        return refus("il se termine par un espace.", "Donnez votre nom et prénom sans espace à la fin.");
    if (name.back() == '.')
        return refus("il se termine par un point.", "Donnez votre nom et prénom sans point à la fin.");
    if (auto device = nomPeripherique(name))
        return refus("« " + *device + " » est un nom réservé par le système.", "Donnez votre nom et prénom.");
    // Bytes are counted, not letters: sixty "é" make 120 bytes and pass, sixty-one make 122 and do
    // not.
    if (name.size() > LongueurMaxNom)
        return std::string("Ce nom est trop long pour servir de nom de fichier.") + CrLf +
               "Donnez un nom plus court : votre nom et votre prénom suffisent.";
    return std::nullopt;
}

std::optional<NomSauvegarde> NomSauvegarde::saisi(std::string_view texte, std::string* refus) {
    if (auto motif = motifRefusNom(texte)) {
        if (refus)
            *refus = *motif;
        return std::nullopt;
    }
    // An empty text has no reason for refusal but is turned down here, so the caller gets nullopt
    // with its `refus` string left untouched.
    return existant(texte);
}

std::optional<NomSauvegarde> NomSauvegarde::existant(std::string_view texte) {
    // The explicit length of 3 keeps the final NUL in the set; built from the bare literal, the
    // view would end before it. Names that pupils may no longer type, such as one with a leading
    // dot, still pass.
    if (texte.empty() || texte == "." || texte == ".." || texte.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return std::nullopt;
    return NomSauvegarde(texte);
}

bool NomSauvegarde::estPris(const std::filesystem::path& resultats) const {
    // Re-reading lists neither text reports nor files named like the station's own, and never reads them
    // back: a save under such a name would be lost. Its text report NAME.txt must not land on another
    // pupil's or on a station file either.
    const std::string textReport = fichierTexte();
    // These names count as taken even when the folder holds no such file.
    if (isNamedLikeStationFile(m_texte) || isStationFileName(textReport) || isTextReportName(m_texte))
        return true;
    return findFileNoCase(resultats, m_texte).has_value() || findFileNoCase(resultats, textReport).has_value();
}

bool isTextReportName(std::string_view name) {
    // The strict bound leaves out ".txt" alone, which has no name before its extension.
    return name.size() > 4 && equalsNoCase(name.substr(name.size() - 4), ".txt");
}

std::string printableName(std::string_view name) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t start = pos;
        const char32_t c = nextCodePoint(name, pos);
        // Doubling keeps the output unambiguous: a typed \x09 shows as \\x09, a real tab as \x09.
        if (c == U'\\') {
            shown += "\\\\";
        } else if (isInvalidByteMarker(c) || (c <= 0xFF && isControl(c))) {
            // An invalid byte is decoded as 0xDC00 plus its value, so 0xDCE9 gives back 0xE9,
            // shown as \xe9.
            const auto byte = isInvalidByteMarker(c) ? static_cast<unsigned>(c - 0xDC00) : static_cast<unsigned>(c);
            shown += "\\x";
            shown += Hex[byte >> 4];
            shown += Hex[byte & 0xF];
        } else if (isControl(c) || isFormat(c)) {
            shown += c > 0xFFFF ? "\\U" : "\\u";
            for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
                shown += Hex[(c >> shift) & 0xF];
        } else {
            shown.append(name.substr(start, pos - start));
        }
    }
    return shown;
}

} // namespace oribel

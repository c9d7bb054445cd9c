#include "speech/Pronunciation.h"

#include "storage/FileNames.h"

#include <array>
#include <optional>
#include <utility>

namespace oribel {

namespace {

// The voice says "cap" for CAP and reads "3ème" as "trois ème".
// clang-format off
constexpr std::array<Prononciation, 23> Table{{
    {"O.R.I.B.E.L.", "Oribel"},
    {"Bac pro", "bac pro"},
    {"Bacpro", "bac pro"},
    {"CAPa", "cé a pé agricole"},
    {"CAP", "cé a pé"},
    {"BEP", "bé e pé"},
    {"BTS", "bé té esse"},
    {"CFA", "cé èf a"},
    {"EPP5", "e pé pé cinq"},
    {"EAR5", "e a erre cinq"},
    {"E.P.P", "e pé pé"},
    {"EPP", "e pé pé"},
    {"EVP", "e vé pé"},
    {"EAR", "e a erre"},
    {"ELA", "e elle a"},
    {"3ème", "troisième"},
    {"3e", "troisième"},
    {"4ème", "quatrième"},
    {"4e", "quatrième"},
    {"5ème", "cinquième"},
    {"6ème", "sixième"},
    {"2nde", "seconde"},
    {"etc.", "et cetera."},
}};
// clang-format on

bool isWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || byte >= 0x80;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A sign quoted alone ("il contient le caractère « / »") is named, not read as a word.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> SignesNommes{{
    {"/", "barre oblique"},
    {"\\", "barre oblique inversée"},
    {":", "deux-points"},
    {"*", "astérisque"},
    {"?", "point d'interrogation"},
    {"\"", "guillemet"},
    {"<", "chevron ouvrant"},
    {">", "chevron fermant"},
    {"|", "barre verticale"},
    {".", "point"},
    {"..", "point point"},
}};

// "« sign »" at `pos`: the whole quotation and the sign's name.
std::optional<std::pair<std::size_t, std::string_view>> signeCiteA(std::string_view text, std::size_t pos) {
    constexpr std::string_view Ouvrant = "« ";
    constexpr std::string_view Fermant = " »";
    if (text.substr(pos, Ouvrant.size()) != Ouvrant)
        return std::nullopt;
    const std::size_t debut = pos + Ouvrant.size();
    const std::size_t fin = text.find(Fermant, debut);
    if (fin == std::string_view::npos)
        return std::nullopt;
    for (const auto& [signe, nom] : SignesNommes)
        if (text.substr(debut, fin - debut) == signe)
            return std::pair{fin + Fermant.size() - pos, nom};
    return std::nullopt;
}

// The table entry written at `pos` as a whole word, if any.
const Prononciation* entryAt(std::string_view text, std::size_t pos) {
    if (pos > 0 && isWordByte(text[pos - 1]))
        return nullptr;
    for (const Prononciation& entry : Table) {
        const std::size_t end = pos + entry.ecrit.size();
        if (end > text.size() || !equalsNoCase(text.substr(pos, entry.ecrit.size()), entry.ecrit))
            continue;
        // An entry ending with a dot ends a word by itself.
        if (end < text.size() && isWordByte(text[end]) && isWordByte(entry.ecrit.back()))
            continue;
        return &entry;
    }
    return nullptr;
}

// The nearest byte before `pos` and from `pos` on that is not a blank.
char previousNonBlank(std::string_view text, std::size_t pos) {
    while (pos > 0)
        if (!isBlank(text[--pos]))
            return text[pos];
    return '\0';
}

char nextNonBlank(std::string_view text, std::size_t pos) {
    for (; pos < text.size(); ++pos)
        if (!isBlank(text[pos]))
            return text[pos];
    return '\0';
}

void appendBlank(std::string& out) {
    if (!out.empty() && out.back() != ' ')
        out += ' ';
}

} // namespace

std::span<const Prononciation> tablePrononciation() {
    return Table;
}

std::string pourLaVoix(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (const auto cite = signeCiteA(text, pos)) {
            out += "« ";
            out += cite->second;
            out += " »";
            pos += cite->first;
        } else if (isBlank(c) || c == '<' || c == '>') {
            // The angle brackets round a button's name ("répondez <OUI>") are not said.
            appendBlank(out);
            ++pos;
        } else if (c == '/') {
            const bool nombres = isDigit(previousNonBlank(text, pos)) && isDigit(nextNonBlank(text, pos + 1));
            appendBlank(out);
            out += nombres ? "sur" : "ou";
            out += ' ';
            ++pos;
        } else if (isDigit(c) && (pos == 0 || !isWordByte(text[pos - 1]))) {
            // A number as a person says it: "08" is "8".
            std::size_t end = pos;
            while (end < text.size() && isDigit(text[end]))
                ++end;
            std::string_view number = text.substr(pos, end - pos);
            if (end == text.size() || !isWordByte(text[end]))
                while (number.size() > 1 && number.front() == '0')
                    number.remove_prefix(1);
            else if (const Prononciation* entry = entryAt(text, pos)) {
                out += entry->dit;
                pos += entry->ecrit.size();
                continue;
            }
            out += number;
            pos = end;
        } else if (const Prononciation* entry = entryAt(text, pos)) {
            out += entry->dit;
            pos += entry->ecrit.size();
        } else {
            out += c;
            ++pos;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out.substr(out.empty() || out.front() != ' ' ? 0 : 1);
}

} // namespace oribel

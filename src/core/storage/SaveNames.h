// Names typed by pupils for their saves: a save name becomes a file name in DossierResultats, which
// may be a network share, so names that a file system would reject or misread are refused.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oribel {

// Longest save name, in UTF-8 bytes.
inline constexpr std::size_t LongueurMaxNom = 120;

// nullopt when the name can be used as a file name; otherwise a French message (lines joined with
// CR LF) saying why it cannot and what to type instead. An empty name is accepted: it means no save.
std::optional<std::string> motifRefusNom(std::string_view name);

// True for a name ending in ".txt" (any case): a text report, never listed as a save.
bool isTextReportName(std::string_view name);

// The name as it can be shown on a terminal: each control character or invalid byte as \xNN, each other
// invisible character (line separators, direction marks) as \uNNNN, and a backslash doubled.
std::string printableName(std::string_view name);

// The name of a save: one entry of the results folder, never a path.
class NomSauvegarde {
public:
    // A name typed by a pupil: nullopt, with the message of motifRefusNom in `refus`, when it cannot
    // serve as a file name, or when it is empty.
    static std::optional<NomSauvegarde> saisi(std::string_view texte, std::string* refus = nullptr);
    // The name of an existing save, given by the operator: any name of a single entry of a folder.
    static std::optional<NomSauvegarde> existant(std::string_view texte);

    const std::string& texte() const { return m_texte; }
    // Its text report, NAME.txt.
    std::string fichierTexte() const { return m_texte + ".txt"; }

    // Taken when `resultats` holds an entry named NAME or NAME.txt, when NAME is named like one of the
    // station's own files (isNamedLikeStationFile) or NAME.txt is one, or when NAME itself ends in ".txt",
    // without regard to case. Wild cards are ordinary characters here.
    bool estPris(const std::filesystem::path& resultats) const;

private:
    explicit NomSauvegarde(std::string_view texte) : m_texte(texte) {}
    std::string m_texte;
};

} // namespace oribel

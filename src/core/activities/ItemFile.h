// The item files of the activities modules: the activity files Autodoc.txt and kiosque.txt of the EAR and
// the trades file Metiers.txt of the EAR5. Each holds a count line, free header lines, then one record of
// four lines per item: a free line, then three texts. Read in Windows-1252, every text through
// ConversionDos.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

// ItemActivite entries a file may fill, and ratings the questionnaire holds (NotesEAR).
inline constexpr int CapaciteItems = 100;
inline constexpr int CapaciteNotes = 60;

inline constexpr const char* NomFichierAutodoc = "Autodoc.txt";
inline constexpr const char* NomFichierKiosque = "kiosque.txt";
inline constexpr const char* NomFichierMetiers = "Metiers.txt";

// An activity of an activity file.
struct ItemActivite {
    std::string texte;     // the activity sentence
    std::string reference; // the Autodoc shelf or the Kiosque domain
    std::string conseil;   // the advice line
};

// A trade of the trades file.
struct Metier {
    std::string nom;
    std::string formation1; // the first line of its diplomas
    std::string formation2; // the second line
};

enum class ItemFileStatus {
    Loaded,
    Missing,  // absent, unreadable, or not a plain file of a sensible size
    Unusable, // declares no item, a negative count, or more items than the table holds
};

template <class Item> struct ItemFile {
    ItemFileStatus status = ItemFileStatus::Missing;
    // The count of line 1; 0 unless Loaded.
    int declared = 0;
    // `declared` entries; those past the end of a file cut short are empty.
    std::vector<Item> items;

    bool loaded() const { return status == ItemFileStatus::Loaded; }
    // The items the questionnaire rates: the first 60 at most.
    int questions() const { return declared < CapaciteNotes ? declared : CapaciteNotes; }
};

using FichierActivites = ItemFile<ItemActivite>;
using FichierMetiers = ItemFile<Metier>;

// "Autodoc.txt" for the documentation source 0, "kiosque.txt" for any other.
std::string_view nomFichierActivites(int sourceDocumentaire);

// Line 1, seven skipped lines, one field line, then the records: texte, reference, conseil.
FichierActivites chargerActivites(const std::filesystem::path& path);
// Line 1, six skipped lines, one field line, then the records: nom, formation1, formation2.
FichierMetiers chargerMetiers(const std::filesystem::path& path);

// The leading number of a count line's first field: "58" and "58 activités" give 58, "" and "x" give 0.
// Values beyond the range of int give nullopt.
std::optional<long> nombreEnTete(std::string_view field);

} // namespace oribel

// Oribel.Ini: eleven values, one per line, read and written in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

// What could be read from the file; a value left empty keeps the station's default.
struct ConfigurationValues {
    std::optional<std::string> policeNom;
    std::optional<int> policeTaille;
    std::optional<bool> policeGras;
    std::optional<bool> policeItalique;
    std::optional<std::string> dossierResultats;
    std::optional<std::string> dossierCommun;
    std::optional<int> modePassation;
    std::optional<int> sourceDocumentaire;
    std::optional<std::string> ligne9;
    std::optional<std::string> ligne10;
    std::optional<bool> stopAffiche;
};

struct ConfigurationLines {
    std::string policeNom;
    int policeTaille = 9;
    bool policeGras = false;
    bool policeItalique = false;
    std::string dossierResultats;
    std::string dossierCommun;
    int modePassation = 4;
    int sourceDocumentaire = 1;
    float ratioX = 1.0f;
    float ratioY = 1.0f;
    bool editionBelgique = false;
    bool stopAffiche = true;
};

inline constexpr const char* EditionBelgeMarker = "548";

// Splits the decoded file into values: a line end or a comma ends a value, a value between
// double quotes is taken without them, blanks around a value are dropped.
std::vector<std::string> splitConfigurationValues(std::string_view text);

ConfigurationValues parseConfiguration(std::string_view text);

// The eleven lines, without line ends.
std::vector<std::string> formatConfiguration(const ConfigurationLines& lines);

} // namespace oribel

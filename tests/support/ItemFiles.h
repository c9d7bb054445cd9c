// Activity and trades files as the station reads them, written by tests: the count line, the free header
// lines, the field line, then a free line and three texts per record; Windows-1252 with CR LF line ends.
#pragma once

#include "storage/TextFile.h"
#include "support/FileBytes.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace oribel::test {

using ItemRecord = std::array<std::string, 3>;

// `headerLines` free lines after line 1: 7 in an activity file, 6 in the trades file. `after` follows the
// records. Texts are UTF-8; U+201A and the like come out as the DOS bytes 0x82...
inline std::string itemFileBytes(const std::string& countLine, int headerLines, const std::vector<ItemRecord>& records,
                                 const std::vector<std::string>& after = {}) {
    std::vector<std::string> lines{countLine};
    for (int i = 1; i <= headerLines; ++i)
        lines.push_back("en-tête " + std::to_string(i));
    lines.push_back("------");
    int n = 0;
    for (const ItemRecord& record : records) {
        lines.push_back(std::to_string(++n));
        lines.insert(lines.end(), record.begin(), record.end());
    }
    lines.insert(lines.end(), after.begin(), after.end());
    return encodeLinesCrLf(lines);
}

inline void writeActivityFile(const std::filesystem::path& path, const std::vector<ItemRecord>& records,
                              std::string countLine = {}) {
    if (countLine.empty())
        countLine = std::to_string(records.size());
    writeBytes(path, itemFileBytes(countLine, 7, records));
}

inline void writeTradesFile(const std::filesystem::path& path, const std::vector<ItemRecord>& records,
                            std::string countLine = {}) {
    if (countLine.empty())
        countLine = std::to_string(records.size());
    writeBytes(path, itemFileBytes(countLine, 6, records));
}

// Four activities with Autodoc shelves; the shelf of the first has a DOS-coded "é".
inline const std::vector<ItemRecord>& quatreActivites() {
    static const std::vector<ItemRecord> records = {
        {"Soigner des animaux", "12 Animaux, b\u201Atail", "Voir les métiers du soin animalier"},
        {"Réparer des moteurs", "3 Mécanique", "Voir les métiers de la mécanique"},
        {"Dessiner des plans", "7 Bâtiment", "Voir les métiers du bâtiment"},
        {"Vendre en magasin", "20 Commerce", "Voir les métiers du commerce"},
    };
    return records;
}

// Four trades; the first diploma line of the second has a DOS-coded "é".
inline const std::vector<ItemRecord>& quatreMetiers() {
    static const std::vector<ItemRecord> records = {
        {"Boulanger", "CAP Boulanger", "BP Boulanger"},
        {"Vendeur", "CAP Employ\u201A de vente", "Bac pro Commerce"},
        {"Fleuriste", "CAP Fleuriste", "BP Fleuriste"},
        {"Peintre en bâtiment", "CAP Peintre", "BP Peintre"},
    };
    return records;
}

} // namespace oribel::test

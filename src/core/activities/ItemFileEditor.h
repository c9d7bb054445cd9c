// The item-file editor's logic: the whole text of an activity or trades file, after ConversionDos, and its
// saving. A save keeps the previous file beside it as NAME.bak, replaces the file atomically (Windows-1252,
// CR LF, one line break added at the end) and reloads it into the questionnaire that opened the editor.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace oribel {

class ItemFileEditor {
public:
    // Reads the file; a file that cannot be read opens as an empty text. `reload` runs after each save.
    ItemFileEditor(std::filesystem::path path, std::function<void()> reload);

    const std::filesystem::path& path() const { return m_path; }
    // The file's text, lines joined with CR LF.
    const std::string& texte() const { return m_text; }

    // Writes the text (lines ended by CR LF, LF or CR) followed by one line break, then reloads. False when
    // the file or its copy could not be written: the file is then as it was and nothing is reloaded.
    bool enregistrer(std::string_view texte);

    // "kiosque.txt" gives "kiosque.txt.bak".
    static std::filesystem::path copiePrecedente(const std::filesystem::path& path);

private:
    std::filesystem::path m_path;
    std::function<void()> m_reload;
    std::string m_text;
};

} // namespace oribel

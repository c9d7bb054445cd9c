/*
 * Loads an item file as editable text and saves it back. Reading decodes Windows-1252, unifies the
 * line ends and applies ConversionDos; saving copies the old bytes first, then replaces the file,
 * then updates m_text and calls the reload.
 */
#include "activities/ItemFileEditor.h"

#include "storage/ConversionDos.h"
#include "storage/FileOps.h"
#include "storage/TextCodec.h"
#include "storage/TextFormat.h"

namespace oribel {

namespace {

// The text with every line end as CR LF.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += CrLf;
            // A CR LF pair is one line end: without this skip its LF would add a second.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            out += CrLf;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

ItemFileEditor::ItemFileEditor(std::filesystem::path path, std::function<void()> reload)
    : m_path(std::move(path)), m_reload(std::move(reload)) {
    const FileContent content = readRegularFile(m_path, MaxDataFileSize);
    if (content.failure == ReadFailure::None)
        m_text = ConversionDos(withCrLf(decodeWindows1252(content.bytes)));
}

std::filesystem::path ItemFileEditor::copiePrecedente(const std::filesystem::path& path) {
    std::filesystem::path copy = path;
    copy += ".bak";
    return copy;
}

bool ItemFileEditor::enregistrer(std::string_view texte) {
    const FileContent previous = readRegularFile(m_path, MaxDataFileSize);
    if (previous.failure == ReadFailure::None) {
        // The copy is made from the raw bytes, before the file is touched. A missing file has
        // nothing to copy and the save goes on; any other read failure stops it.
        if (!replaceAtomically(copiePrecedente(m_path), previous.bytes))
            return false;
    } else if (previous.failure != ReadFailure::Missing) {
        return false;
    }
    std::string text = withCrLf(texte);
    text += CrLf;
    if (!replaceAtomically(m_path, encodeWindows1252(text)))
        return false;
    // Reached only once the file is written, so texte() never shows an unsaved text.
    m_text = std::move(text);
    if (m_reload)
        m_reload();
    return true;
}

} // namespace oribel

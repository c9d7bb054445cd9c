// Lists the saves of a results folder once, on a thread of its own, so that the station's cache knows every
// file before the re-reading window first opens: on a share, the first reading of ten thousand saves takes
// seconds, and the window then opens at about the cost of listing the folder's names.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

namespace oribel {

class SaveListWarmup {
public:
    SaveListWarmup();
    // Asks a listing still running to stop and waits a moment for it; one held up by a share that no longer
    // answers is left to end on its own.
    ~SaveListWarmup();
    SaveListWarmup(const SaveListWarmup&) = delete;
    SaveListWarmup& operator=(const SaveListWarmup&) = delete;

    // Starts listing dossierResultats with the cache of dossierStation (listerSauvegardes); false when a
    // listing was already started here or no thread could be had.
    bool start(std::filesystem::path dossierResultats, std::filesystem::path dossierStation);

    // Waits at most `timeout` for a started listing to end; true when it has ended.
    bool wait(std::chrono::milliseconds timeout) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace oribel

// Reading a saved visit (a named save, WORIBEL.SOS or WORIBELS.SOS) back into the Passation.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace oribel {

class Station;

struct SavedVisitHeader {
    bool junior = false;
    std::string sexe;
    std::string situation;
    std::optional<std::string> date; // only in headers of 25 characters or more
};

enum class SaveReadStatus {
    Loaded,
    Missing,
    NotASave,
    Unreadable,  // not a regular file, too large for a save, or a read error: see message
    StationFile, // named like one of the station's own files (isNamedLikeStationFile): see message
};

struct SaveRead {
    SaveReadStatus status = SaveReadStatus::Missing;
    std::string message; // Unreadable, StationFile: the French message naming the file
    SavedVisitHeader header;
    int sommeReponsesEPP = 0; // main series: an EPP is held when the answers add up to more than 0
};

// The message shown for a file that is not a save.
std::string messagePasUneSauvegarde(const std::string& name);

// Reads DossierResultats + name into the Passation: sex, situation, series, EPP answers 1..54 and the
// module lines of its series (the junior counters go to ComptesReponses). Module lines missing from a
// short file stay empty; every module line is emptied first.
SaveRead lireSauvegarde(Station& station, const std::string& name);

// The saves of a results folder, as the re-reading window lists them.
struct ListeSauvegardes {
    // Regular files whose first six bytes are those of the save tag, whatever dots their names hold, in
    // alphabetical order, then "Woribel.sos" and "Woribels.sos" when they exist. Text reports (".txt"),
    // hidden files and files named like the station's own are no saves.
    std::vector<std::string> noms;
    // Files that could have been saves but could not be read, in the same order.
    std::vector<std::string> illisibles;
    // The last-passation file found (the junior one when both are there): "WORIBEL.SOS", "WORIBELS.SOS"
    // or empty.
    std::string dernier;
};

// Costs about what listing the folder's names with their sizes and dates costs: what is known of each file
// is kept in the cache of dossierStation (SaveListCache) and trusted while its name, size and time stay; the
// other files are read many at a time. Nothing is ever written to dossierResultats: when it is the station's
// folder itself, or dossierStation is empty, no cache is kept. One listing runs at a time in a process: one
// asked for while another runs waits for it, then finds the cache it left. Once *arret is set no more
// files are read: the listing holds, and the cache keeps, only what was learnt by then.
ListeSauvegardes listerSauvegardes(const std::filesystem::path& dossierResultats,
                                   const std::filesystem::path& dossierStation,
                                   const std::atomic<bool>* arret = nullptr);

} // namespace oribel

// Producing the reports of saved visits: the loader behind the re-reading window's printing and
// text export, and behind oribel-admin.
#pragma once

#include <filesystem>
#include <string>

namespace oribel {

class PrintProgress;
class Station;

enum class SortieStatus {
    Produite,
    Absente, // no file of that name in DossierResultats
    PasUneSauvegarde,
    EcritureEchouee, // a text report could not be written
};

struct Sortie {
    SortieStatus status = SortieStatus::Absente;
    std::filesystem::path fichierTexte; // the text file, when the reports went to one
};

// ProduireSorties: loads the save `name` and produces the report of every module it holds, on the
// printer or, when the Passation's EditionTexte is set, in DossierResultats + NAME + ".txt" (any
// earlier file of that name is deleted first). Never writes statistics or last-passation records.
// A file that is not a save is reported through the station's dialogs.
Sortie ProduireSorties(Station& station, PrintProgress& progress, const std::string& name,
                       bool supprimerApresSortie = false);

} // namespace oribel

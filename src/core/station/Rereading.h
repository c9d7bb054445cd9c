// Saved visits read back: on screen, result screen after result screen (ChargerPourAffichage), or as
// reports (ProduireSorties, behind the re-reading window's printing and text export and oribel-admin).
// Neither ever writes statistics or last-passation records.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace oribel {

class Navigator;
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
// printer or, when the Passation's EditionTexte is set, in DossierResultats + NAME in capitals + ".txt":
// the reports are composed whole, then a new file takes the place of the earlier one in one rename, and
// the earlier reports whose names differ only in letter case are removed (regular files only). A symbolic
// link or anything but a regular file under that name is left alone, and a failure leaves the earlier
// file whole; both are told. Never writes statistics or last-passation records. A file that is not a
// save, or named like one of the station's own files, is reported through the station's dialogs.
Sortie ProduireSorties(Station& station, PrintProgress& progress, const std::string& name,
                       bool supprimerApresSortie = false);

// ChargerPourAffichage: loads the save `name` and shows the first result screen of its modules, in the
// order of ModuleRegistry::ordreSorties; the others follow through relectureSuivante. A file that is not
// a save, or a save without results, is reported and the home screen reloaded: false then.
bool ChargerPourAffichage(Station& station, Navigator& navigator, const std::string& name);

// Leaving the result screens of module `quitte` while re-reading: the first of `suivants` still to be
// shown, else any other module of the save still to be shown, else the home screen.
void relectureSuivante(Station& station, Navigator& navigator, std::string_view quitte,
                       std::initializer_list<std::string_view> suivants);

} // namespace oribel

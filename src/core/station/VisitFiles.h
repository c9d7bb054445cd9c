// The files a visit leaves behind: the anonymous statistics record appended to Resultat.par or
// Resultat.pa5, the last-passation file WORIBEL.SOS or WORIBELS.SOS, and the save named by the pupil.
// All are Windows-1252 text with CR LF line ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace oribel {

class Station;
struct Passation;

// The four lines of the statistics record, main or junior series by SerieJunior.
std::vector<std::string> lignesEnregistrement(const Passation& passation);

// The save layout: 59 lines for the main series, 6 for the junior series.
std::vector<std::string> lignesSauvegarde(const Passation& passation, const std::string& datePassation);

enum class SauvegardeStatus {
    Aucune, // no name given
    Ecrite,
    NomPris, // a file already stands for that name
    Echouee,
};

// Appends the statistics record of the Passation to DossierCommun: to the shared file of a local common
// folder, or to the station's own file through its spool (a share, another disk, a share that is away). True
// once the record is in the common folder or safe in the spool; false when it is in neither, or when the
// common folder, never written to before, cannot be reached (the record then waits in the spool).
bool ecrireEnregistrement(const Station& station);

// Creates the named save FichierSauvegarde in DossierResultats; never replaces an existing file.
SauvegardeStatus ecrireSauvegardeNommee(const Station& station);

// End of visit: creates the named save in DossierResultats when FichierSauvegarde is set, runs
// avantEnregistrement (the other local writes of the visit), then appends the statistics record to
// DossierCommun. When the name has been taken since it was chosen, autreNom (if given) sets a new
// FichierSauvegarde, empty for none, and the save is tried again. One message says what could not be
// written. Nothing is written for a visit loaded from a save.
void EcrireResultat(Station& station, const std::function<std::string()>& autreNom = {},
                    const std::function<void()>& avantEnregistrement = {});

// Replaces the last-passation file of the current series in DossierResultats. Nothing is written for
// a visit loaded from a save.
void EcrireDernierePassation(Station& station);

} // namespace oribel

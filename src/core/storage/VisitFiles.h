// The files a visit leaves behind: the anonymous statistics record appended to Resultat.par or
// Resultat.pa5, the last-passation file WORIBEL.SOS or WORIBELS.SOS, and the save named by the pupil.
// All are Windows-1252 text with CR LF line ends.
#pragma once

#include <string>
#include <vector>

namespace oribel {

class Station;
struct Passation;

// The four lines of the statistics record, main or junior series by SerieJunior.
std::vector<std::string> lignesEnregistrement(const Passation& passation);

// The save layout: 59 lines for the main series, 6 for the junior series.
std::vector<std::string> lignesSauvegarde(const Passation& passation, const std::string& datePassation);

// End of visit: appends the statistics record to DossierCommun, then creates the named save in
// DossierResultats when FichierSauvegarde is set. The two writes are independent; each failure is
// reported to the pupil once. Nothing is written for a visit loaded from a save.
void EcrireResultat(Station& station);

// Replaces the last-passation file of the current series in DossierResultats. Nothing is written for
// a visit loaded from a save.
void EcrireDernierePassation(Station& station);

} // namespace oribel

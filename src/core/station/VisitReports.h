// The text reports written at the end of a visit, when the pupil chose the text file.
#pragma once

namespace oribel {

class Station;

// Appends the text report of every module taken, in the order of the station's modules, to
// DossierResultats + NomPrenom + ".txt", a file that must not exist yet. Each report is written on its
// own: one that fails does not stop the others. A failure is told to the pupil in one message. Returns
// the number of reports that could not be written.
int EditionTexteVisite(Station& station);

} // namespace oribel

// What the screens of the EAR and the EAR5 read aloud.
#pragma once

namespace oribel {

class ScreenReadings;

void ajouterLecturesEar(ScreenReadings& readings);
void ajouterLecturesEar5(ScreenReadings& readings);

} // namespace oribel

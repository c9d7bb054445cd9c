// What the screens of the EVP and the ELA read aloud.
#pragma once

namespace oribel {

class ScreenReadings;

void ajouterLecturesEvp(ScreenReadings& readings);
void ajouterLecturesEla(ScreenReadings& readings);

} // namespace oribel

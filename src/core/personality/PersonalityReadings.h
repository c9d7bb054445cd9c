// What the screens of the EPP and the EPP5 read aloud.
#pragma once

namespace oribel {

class ScreenReadings;

void ajouterLecturesEpp(ScreenReadings& readings);
void ajouterLecturesEpp5(ScreenReadings& readings);

} // namespace oribel

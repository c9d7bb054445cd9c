// The station names its fonts as the screens were designed (Arial, Times New Roman...);
// these are mapped to the metric-compatible free fonts installed with the program.
#pragma once

namespace oribel {

void installFontSubstitutions();

} // namespace oribel

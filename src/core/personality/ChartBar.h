// A horizontal bar of a result picture of the personality modules.
#pragma once

#include "personality/EppBank.h"

namespace oribel {

// From x1 to x2 at height y, in twips.
struct ChartBar {
    double x1;
    double x2;
    double y;
    EppColour colour;
};

} // namespace oribel

// The ELA's eight places of work and its questions: the pair table read as place numbers, with places 1
// and 2 at question 1.
#pragma once

#include "values/TablePaires.h"

namespace oribel {

class ElaBank {
public:
    // Place 1..8: "DANS UN BUREAU" ... "DANS UN VEHICULE".
    static const PairItem& place(int p);
    static const PairItems& places();
    static const QuestionsPaires& questions();
};

} // namespace oribel

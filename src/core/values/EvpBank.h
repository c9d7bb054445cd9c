// The EVP's eight work values and its questions (the pair table as it stands).
#pragma once

#include "values/TablePaires.h"

namespace oribel {

class EvpBank {
public:
    // Value 1..8: "L'ARGENT" ... "LA SATISFACTION INTELLECTUELLE".
    static const PairItem& value(int v);
    static const PairItems& values();
    static const QuestionsPaires& questions() { return TablePaires; }
};

} // namespace oribel

// A progress window that counts how often it was shown and hidden.
#pragma once

#include "reports/PrinterReport.h"

namespace oribel::test {

struct RecordingProgress : PrintProgress {
    int shown = 0;
    int hidden = 0;
    void show() override { ++shown; }
    void hide() override { ++hidden; }
};

} // namespace oribel::test

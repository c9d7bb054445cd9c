// A terminal has no progress window.
#pragma once

#include "station/PrintProgress.h"

namespace oribel::admin {

class SilentProgress : public PrintProgress {
public:
    void show() override {}
    void hide() override {}
};

} // namespace oribel::admin

// A progress window that records its calls in order: "show", "hide".
#pragma once

#include "station/PrintProgress.h"

#include <string>
#include <vector>

namespace oribel::test {

struct RecordingProgress : PrintProgress {
    std::vector<std::string> calls;
    void show() override { calls.push_back("show"); }
    void hide() override { calls.push_back("hide"); }
};

} // namespace oribel::test

// The screen sizes schools have, from wide screens to old 4:3 and 5:4 ones: every screen must read well on each.
#pragma once

#include <QSize>

#include <vector>

namespace oribel::test {

inline std::vector<QSize> schoolScreenSizes() {
    return {QSize(1920, 1080), QSize(1600, 900), QSize(1440, 900), QSize(1366, 768),
            QSize(1280, 1024), QSize(1024, 768), QSize(800, 600)};
}

} // namespace oribel::test

// A station screen that tells the read-aloud what it shows: its texts in reading order, as they stand now.
#pragma once

#include <string>
#include <vector>

namespace oribel {

class EcranLu {
public:
    virtual std::vector<std::string> textesLus() const = 0;

protected:
    ~EcranLu() = default;
};

} // namespace oribel

// What reads texts aloud. The station's voice is the espeak-ng engine; tests record the calls.
#pragma once

#include <string>

namespace oribel {

class Voice {
public:
    virtual ~Voice() = default;

    // Queues the text after those already said; returns at once, the speaking goes on meanwhile.
    virtual void say(const std::string& text) = 0;
    // Silences what is being said and forgets what is queued.
    virtual void stop() = 0;
};

} // namespace oribel

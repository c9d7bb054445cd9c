// The French voice of espeak-ng, loaded from libespeak-ng.so.1 at run time (the station links no speech
// library: one that does not read never loads it). The library holds one synthesiser per process, so one
// engine at a time speaks, from one thread at a time.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace oribel {

// The text as the engine is given it: every control character a blank, the line ends included (C0, DEL and
// the C1 controls that undefined Windows-1252 codes decode to). The engine takes CTRL-A for the start of an
// embedded command: "\x01" "1A" in an item file would set the volume to 1 for every later text.
std::string texteSansControle(std::string_view utf8);

class EspeakEngine {
public:
    EspeakEngine() = default;
    ~EspeakEngine();
    EspeakEngine(const EspeakEngine&) = delete;
    EspeakEngine& operator=(const EspeakEngine&) = delete;

    // Loads the library and its French voice; false with a French reason when either is missing.
    bool charger(std::string& raison);
    // Samples per second of what synthetiser() gives, once loaded.
    int frequence() const { return m_rate; }

    // Receives the samples as they are synthesised (mono, 16 bits); returns false to stop the synthesis.
    using Samples = std::function<bool(const short* samples, std::size_t count)>;
    // Synthesises the UTF-8 text, through texteSansControle; false when it was stopped or failed.
    bool synthetiser(std::string_view texte, const Samples& samples);

    struct Library;

private:
    Library* m_library = nullptr;
    int m_rate = 0;
};

} // namespace oribel

// Where synthesised speech goes: the sound card through ALSA on a station, a recorder in the benchmark.
// Called from the voice's own thread only.
#pragma once

#include <cstddef>
#include <string>

namespace oribel {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Mono 16-bit samples at `rate` per second from now on; false with a French reason when no sound can go
    // out (no sound card, no sound server).
    virtual bool ouvrir(int rate, std::string& raison) = 0;
    // Plays the samples, blocking while the device's buffer is full.
    virtual void ecrire(const short* samples, std::size_t count) = 0;
    // Drops what is still buffered: the voice stops at once.
    virtual void couper() = 0;
};

// The default sound device through libasound.so.2, loaded when first opened. ALSA's own error messages are
// silenced: a station without a sound card says so in one line, from the voice.
class AlsaOutput : public AudioOutput {
public:
    AlsaOutput();
    ~AlsaOutput() override;

    bool ouvrir(int rate, std::string& raison) override;
    void ecrire(const short* samples, std::size_t count) override;
    void couper() override;

private:
    struct Library;
    Library* m_library = nullptr;
    void* m_pcm = nullptr;
};

} // namespace oribel

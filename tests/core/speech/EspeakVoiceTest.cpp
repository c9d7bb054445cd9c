// The real French voice: the first EPP5 statement synthesised into a WAV file that must hold speech, the same
// statement played through ALSA's default device (a file here, the sound card on a station), and the voice of
// a station without a usable sound output, which stays silent after one line.
#include "speech/EspeakVoice.h"
#include "personality/Epp5Bank.h"
#include "speech/EspeakEngine.h"
#include "speech/Pronunciation.h"
#include "support/FileBytes.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <sstream>
#include <vector>

namespace oribel::test {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t getLittleEndian(const std::string& in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

// A mono 16-bit PCM WAV file.
std::string wavBytes(const std::vector<short>& samples, int rate) {
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    putLittleEndian(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, 1, 2); // mono
    putLittleEndian(out, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(rate * 2), 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataSize, 4);
    for (short sample : samples)
        putLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

TEST(EspeakVoice, FirstEpp5StatementGivesAWavFileOfSpeech) {
    EspeakEngine engine;
    std::string raison;
    if (!engine.charger(raison))
        GTEST_SKIP() << "Moteur de voix espeak-ng absent (" << raison << ") : paquets libespeak-ng1 et espeak-ng-data.";
    std::vector<short> samples;
    const std::string text = pourLaVoix(Epp5Bank::questionText(1));
    ASSERT_TRUE(engine.synthetiser(text, [&samples](const short* chunk, std::size_t count) {
        samples.insert(samples.end(), chunk, chunk + count);
        return true;
    }));
    TempDir dir;
    const auto path = dir.path() / "question1.wav";
    writeBytes(path, wavBytes(samples, engine.frequence()));

    const std::string wav = readBytes(path);
    ASSERT_GT(wav.size(), 44u);
    ASSERT_EQ(wav.substr(0, 4), "RIFF");
    const std::uint32_t rate = getLittleEndian(wav, 24, 4);
    const std::size_t count = getLittleEndian(wav, 40, 4) / 2;
    ASSERT_GT(rate, 0u);
    // "Vous aimez savoir comment fonctionnent les appareils": seven words, two to five seconds when spoken.
    const double seconds = static_cast<double>(count) / rate;
    EXPECT_GT(seconds, 1.5);
    EXPECT_LT(seconds, 6.0);
    // Speech, not silence: a clear level over the whole, and most of the 50 ms windows not silent.
    double energy = 0;
    std::size_t loudWindows = 0;
    const std::size_t window = rate / 20;
    for (std::size_t start = 0; start + window <= count; start += window) {
        double windowEnergy = 0;
        for (std::size_t i = start; i < start + window; ++i) {
            const double sample = static_cast<std::int16_t>(getLittleEndian(wav, 44 + 2 * i, 2));
            windowEnergy += sample * sample;
        }
        energy += windowEnergy;
        if (std::sqrt(windowEnergy / window) > 300)
            ++loudWindows;
    }
    EXPECT_GT(std::sqrt(energy / count), 500);
    EXPECT_GT(loudWindows, count / window / 2);
}

// The station's whole path to the speakers, engine thread and ALSA included: ALSA's default device is made a
// file for this process, and the statement must reach it as speech.
TEST(EspeakVoice, FirstEpp5StatementReachesTheDefaultSoundDevice) {
    // The engine is the process's one: this test loads no engine of its own before the voice does.
    for (const char* library : {"libespeak-ng.so.1", "libasound.so.2"}) {
        void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            GTEST_SKIP() << library << " absente : paquets libespeak-ng1, espeak-ng-data et libasound2.";
        dlclose(handle);
    }
    TempDir dir;
    const auto played = dir.path() / "sortie.raw";
    writeBytes(dir.path() / "asound.conf", "pcm.!default {\n    type file\n    slave.pcm { type null }\n    file \"" +
                                               played.string() + "\"\n    format \"raw\"\n}\n");
    // Read once, when ALSA is first used in this process.
    ::setenv("ALSA_CONFIG_PATH", (dir.path() / "asound.conf").c_str(), 1);
    std::ostringstream errors;
    {
        EspeakVoice voice(nullptr, &errors);
        voice.say(pourLaVoix(Epp5Bank::questionText(1)));
        voice.attendreSilence();
    }
    ::unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(errors.str(), "");

    const std::string raw = readBytes(played);
    // espeak-ng's voices speak at 22,050 samples a second.
    const double seconds = static_cast<double>(raw.size()) / 2 / 22050;
    EXPECT_GT(seconds, 1.5);
    EXPECT_LT(seconds, 6.0);
    double energy = 0;
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2)
        energy += std::pow(static_cast<std::int16_t>(getLittleEndian(raw, i, 2)), 2);
    EXPECT_GT(std::sqrt(energy / std::max<std::size_t>(raw.size() / 2, 1)), 300.0) << "silence";
}

// An output with no device behind it.
struct NoSoundCard : AudioOutput {
    bool ouvrir(int, std::string& raison) override {
        raison = "aucune sortie son (No such file or directory)";
        return false;
    }
    void ecrire(const short*, std::size_t) override { ADD_FAILURE() << "samples written without an output"; }
    void couper() override {}
};

TEST(EspeakVoice, WithoutASoundOutputTheVoiceStaysSilentAfterOneLine) {
    std::ostringstream errors;
    {
        EspeakVoice voice(std::make_unique<NoSoundCard>(), &errors);
        for (int i = 0; i < 3; ++i)
            voice.say("Vous aimez vendre");
        voice.stop();
        voice.say("Vous êtes adroit de vos mains");
        voice.attendreSilence();
    }
    const std::string text = errors.str();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.rfind("ORIBEL : lecture à voix haute impossible, ", 0), 0u) << text;
}

} // namespace
} // namespace oribel::test

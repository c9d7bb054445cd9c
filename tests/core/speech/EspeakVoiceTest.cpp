// The real French voice: the first EPP5 statement synthesised into a WAV file that must hold speech, the same
// statement played through ALSA's default device (a file here, the sound card on a station), the voice of
// a station without a usable sound output, which stays silent after one line, and control characters, which
// never reach the engine.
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

// Control characters as the item files give them, decoded from Windows-1252.
const std::string CtrlA = "\x01";
const std::string Escape = "\x1B";
const std::string Del = "\x7F";
const std::string Nel = "\xC2\x85"; // U+0085, the undefined code 133
const std::string FirstC1 = "\xC2\x80";
const std::string LastC1 = "\xC2\x9F";

TEST(EspeakEngine, ControlCharactersReachTheEngineAsBlanks) {
    struct Case {
        const char* what;
        std::string text;
        std::string given;
    };
    const Case cases[] = {
        {"CTRL-A before a command", CtrlA + "1Agriculteur", " 1Agriculteur"},
        {"escape", "Vous" + Escape + "[0maimez", "Vous [0maimez"},
        {"DEL", "Vous" + Del + " aimez", "Vous  aimez"},
        {"NEL", "Vous" + Nel + "aimez", "Vous aimez"},
        {"first and last C1 controls", "a" + FirstC1 + "b" + LastC1 + "c", "a b c"},
        {"line ends and tab", "Vous\r\naimez\tvendre\n", "Vous  aimez vendre "},
        {"first and last C0 controls", std::string(1, '\0') + "a\x1F", " a "},
        // Not controls: a non-breaking space, letters and signs stay as they are.
        {"U+00A0, accents, ~", "100\xC2\xA0km, \xC3\xA9t\xC3\xA9 \xC2\xAB ~ \xC2\xBB",
         "100\xC2\xA0km, \xC3\xA9t\xC3\xA9 \xC2\xAB ~ \xC2\xBB"},
        {"markup read as text", "<voice gender=\"female\"> [[a]]", "<voice gender=\"female\"> [[a]]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texteSansControle(c.text), c.given) << c.what;
}

// What the voice sends to the sound card, text by text.
struct RecordingOutput : AudioOutput {
    explicit RecordingOutput(std::vector<short>& samples) : samples(samples) {}
    bool ouvrir(int, std::string&) override { return true; }
    void ecrire(const short* chunk, std::size_t count) override { samples.insert(samples.end(), chunk, chunk + count); }
    void couper() override {}
    std::vector<short>& samples;
};

double rms(const std::vector<short>& samples) {
    double energy = 0;
    for (short sample : samples)
        energy += static_cast<double>(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(energy / samples.size());
}

// espeak-ng keeps what an embedded command sets for the rest of the run: a control character of an item file
// must neither act nor silence what follows.
TEST(EspeakVoice, AControlCharacterInATextLeavesTheNextTextSpokenAsBefore) {
    {
        EspeakEngine engine;
        std::string raison;
        if (!engine.charger(raison))
            GTEST_SKIP() << "Moteur de voix espeak-ng absent (" << raison << ").";
    }
    std::vector<short> samples;
    std::ostringstream errors;
    EspeakVoice voice(std::make_unique<RecordingOutput>(samples), &errors);
    const auto said = [&](const std::string& text) {
        samples.clear();
        voice.say(text);
        voice.attendreSilence();
        return samples;
    };
    const std::string next = "Vous aimez vendre";
    const std::vector<short> before = said(next);
    ASSERT_GT(rms(before), 500) << errors.str();

    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"volume", CtrlA + "1Agriculteur"},
        {"speed", CtrlA + "20Serveur"},
        {"pitch", CtrlA + "90Peintre"},
        {"voice", CtrlA + "Vendeur"},
        {"escape, DEL and NEL", Escape + "1A" + Del + "20S" + Nel + "90P fleuriste"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_GT(rms(said(c.text)), 500);
        const std::vector<short> after = said(next);
        // The engine's own state after a text moves its length by some 5 %; a command moves it far more
        // (the volume to nothing, the speed 75 %, the pitch 20 % of level).
        EXPECT_NEAR(static_cast<double>(after.size()), static_cast<double>(before.size()), before.size() * 0.1);
        EXPECT_NEAR(rms(after), rms(before), rms(before) * 0.1);
    }
    EXPECT_EQ(errors.str(), "");
}

} // namespace
} // namespace oribel::test

#include "speech/EspeakEngine.h"

#include <dlfcn.h>

#if __has_include(<espeak-ng/speak_lib.h>)
#include <espeak-ng/speak_lib.h>
#define ORIBEL_WITH_ESPEAK 1
#endif

#include <atomic>
#include <mutex>
#include <string>

namespace oribel {

std::string texteSansControle(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F) {
            out += ' ';
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // U+0080 to U+009F, two bytes in UTF-8.
            out += ' ';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

#ifdef ORIBEL_WITH_ESPEAK

namespace {

// Samples handed over every 50 ms of speech: the first words reach the sound card soon after the screen.
constexpr int BufferMilliseconds = 50;
// A little slower than espeak's 175 words a minute, for pupils who read with effort.
constexpr int WordsPerMinute = 150;

// The library keeps one synthesiser per process, initialised once: espeak_Terminate can wait forever on the
// library's own thread, so it is never called, and the library stays loaded for the rest of the run.
std::mutex loading;
std::atomic<bool> engineInUse{false};
int loadedRate = 0;

struct Call {
    const EspeakEngine::Samples* samples;
    bool stopped = false;
};

int receive(short* wav, int count, espeak_EVENT* events) {
    auto* call = static_cast<Call*>(events->user_data);
    if (!call || call->stopped)
        return 1;
    if (wav && count > 0 && !(*call->samples)(wav, static_cast<std::size_t>(count))) {
        call->stopped = true;
        return 1;
    }
    return 0;
}

} // namespace

struct EspeakEngine::Library {
    decltype(&espeak_Synth) synth = nullptr;
};

namespace {

EspeakEngine::Library loadedLibrary;

template <class F> bool find(void* handle, F& function, const char* name) {
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

// Loads and initialises the library once; the sample rate, or 0 with the reason.
int loadOnce(std::string& raison) {
    std::lock_guard lock(loading);
    if (loadedRate > 0)
        return loadedRate;
    void* handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoice = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    if (!handle || !find(handle, initialize, "espeak_Initialize") ||
        !find(handle, setCallback, "espeak_SetSynthCallback") || !find(handle, setVoice, "espeak_SetVoiceByName") ||
        !find(handle, setParameter, "espeak_SetParameter") || !find(handle, loadedLibrary.synth, "espeak_Synth")) {
        raison = "moteur de voix libespeak-ng.so.1 absent";
        return 0;
    }
    // Without DONT_EXIT the library ends the process when its data is missing.
    const int rate = initialize(AUDIO_OUTPUT_SYNCHRONOUS, BufferMilliseconds, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        raison = "données de espeak-ng absentes";
        return 0;
    }
    if (setVoice("fr") != EE_OK) {
        raison = "voix française de espeak-ng absente";
        return 0;
    }
    setParameter(espeakRATE, WordsPerMinute, 0);
    setCallback(&receive);
    loadedRate = rate;
    return rate;
}

} // namespace

EspeakEngine::~EspeakEngine() {
    if (m_library)
        engineInUse = false;
}

bool EspeakEngine::charger(std::string& raison) {
    if (m_library)
        return true;
    if (engineInUse.exchange(true)) {
        raison = "moteur de voix déjà utilisé";
        return false;
    }
    m_rate = loadOnce(raison);
    if (m_rate <= 0) {
        engineInUse = false;
        return false;
    }
    m_library = &loadedLibrary;
    return true;
}

bool EspeakEngine::synthetiser(std::string_view texte, const Samples& samples) {
    if (!m_library)
        return false;
    const std::string text = texteSansControle(texte);
    Call call{&samples};
    const espeak_ERROR status =
        m_library->synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &call);
    return status == EE_OK && !call.stopped;
}

#else

struct EspeakEngine::Library {};

EspeakEngine::~EspeakEngine() = default;

bool EspeakEngine::charger(std::string& raison) {
    raison = "station construite sans espeak-ng";
    return false;
}

bool EspeakEngine::synthetiser(std::string_view, const Samples&) {
    return false;
}

#endif

} // namespace oribel

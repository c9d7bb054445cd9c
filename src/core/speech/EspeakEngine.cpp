#include "speech/EspeakEngine.h"

#include <dlfcn.h>

#if __has_include(<espeak-ng/speak_lib.h>)
#include <espeak-ng/speak_lib.h>
#define ORIBEL_WITH_ESPEAK 1
#endif

#include <atomic>
#include <string>

namespace oribel {

#ifdef ORIBEL_WITH_ESPEAK

namespace {

// Samples handed over every 50 ms of speech: the first words reach the sound card soon after the screen.
constexpr int BufferMilliseconds = 50;
// A little slower than espeak's 175 words a minute, for pupils who read with effort.
constexpr int WordsPerMinute = 150;

// The library keeps one synthesiser per process.
std::atomic<bool> engineInUse{false};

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
    void* handle = nullptr;
    decltype(&espeak_Initialize) initialize = nullptr;
    decltype(&espeak_SetSynthCallback) setCallback = nullptr;
    decltype(&espeak_SetVoiceByName) setVoice = nullptr;
    decltype(&espeak_SetParameter) setParameter = nullptr;
    decltype(&espeak_Synth) synth = nullptr;
    decltype(&espeak_Terminate) terminate = nullptr;

    template <class F> bool find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(handle, name));
        return function != nullptr;
    }
};

EspeakEngine::~EspeakEngine() {
    if (!m_library)
        return;
    if (m_rate > 0) {
        m_library->terminate();
        engineInUse = false;
    }
    // The library stays loaded: it registers exit handlers of its own.
    delete m_library;
}

bool EspeakEngine::charger(std::string& raison) {
    if (m_rate > 0)
        return true;
    if (engineInUse.exchange(true)) {
        raison = "moteur de voix déjà utilisé";
        return false;
    }
    auto* library = new Library;
    library->handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library->handle || !library->find(library->initialize, "espeak_Initialize") ||
        !library->find(library->setCallback, "espeak_SetSynthCallback") ||
        !library->find(library->setVoice, "espeak_SetVoiceByName") ||
        !library->find(library->setParameter, "espeak_SetParameter") ||
        !library->find(library->synth, "espeak_Synth") || !library->find(library->terminate, "espeak_Terminate")) {
        delete library;
        engineInUse = false;
        raison = "moteur de voix libespeak-ng.so.1 absent";
        return false;
    }
    m_library = library;
    // Without DONT_EXIT the library ends the process when its data is missing.
    const int rate =
        library->initialize(AUDIO_OUTPUT_SYNCHRONOUS, BufferMilliseconds, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
        engineInUse = false;
        raison = "données de espeak-ng absentes";
        return false;
    }
    if (library->setVoice("fr") != EE_OK) {
        library->terminate();
        engineInUse = false;
        raison = "voix française de espeak-ng absente";
        return false;
    }
    library->setParameter(espeakRATE, WordsPerMinute, 0);
    library->setCallback(&receive);
    m_rate = rate;
    return true;
}

bool EspeakEngine::synthetiser(std::string_view texte, const Samples& samples) {
    if (m_rate <= 0)
        return false;
    const std::string text(texte);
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

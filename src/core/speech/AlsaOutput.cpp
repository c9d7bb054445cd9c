#include "speech/AudioOutput.h"

#include <dlfcn.h>

namespace oribel {

// The few ALSA calls the voice needs, looked up in libasound.so.2 at run time: the station links no sound
// library, and a build machine needs no ALSA headers. Values from <alsa/pcm.h>, stable since ALSA 1.0.
namespace {

constexpr int StreamPlayback = 0;                // SND_PCM_STREAM_PLAYBACK
constexpr int FormatS16Le = 2;                   // SND_PCM_FORMAT_S16_LE
constexpr int AccessRwInterleaved = 3;           // SND_PCM_ACCESS_RW_INTERLEAVED
constexpr unsigned LatencyMicroseconds = 100000; // a stop is heard within a tenth of a second

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

void silentErrors(const char*, int, const char*, int, const char*, ...) {}

} // namespace

struct AlsaOutput::Library {
    void* handle = nullptr;
    int (*open)(void**, const char*, int, int) = nullptr;
    int (*setParams)(void*, int, int, unsigned, unsigned, int, unsigned) = nullptr;
    long (*writei)(void*, const void*, unsigned long) = nullptr;
    int (*recover)(void*, int, int) = nullptr;
    int (*drop)(void*) = nullptr;
    int (*prepare)(void*) = nullptr;
    int (*close)(void*) = nullptr;
    const char* (*strerror)(int) = nullptr;
    int (*setErrorHandler)(ErrorHandler) = nullptr;

    template <class F> bool find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(handle, name));
        return function != nullptr;
    }
};

AlsaOutput::AlsaOutput() = default;

AlsaOutput::~AlsaOutput() {
    if (m_pcm) {
        m_library->drop(m_pcm);
        m_library->close(m_pcm);
    }
    // libasound stays loaded: its configuration cache is shared with the speech engine.
    delete m_library;
}

bool AlsaOutput::ouvrir(int rate, std::string& raison) {
    if (!m_library) {
        auto library = new Library;
        library->handle = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library->handle || !library->find(library->open, "snd_pcm_open") ||
            !library->find(library->setParams, "snd_pcm_set_params") ||
            !library->find(library->writei, "snd_pcm_writei") || !library->find(library->recover, "snd_pcm_recover") ||
            !library->find(library->drop, "snd_pcm_drop") || !library->find(library->prepare, "snd_pcm_prepare") ||
            !library->find(library->close, "snd_pcm_close") || !library->find(library->strerror, "snd_strerror") ||
            !library->find(library->setErrorHandler, "snd_lib_error_set_handler")) {
            delete library;
            raison = "bibliothèque de son libasound.so.2 absente";
            return false;
        }
        library->setErrorHandler(&silentErrors);
        m_library = library;
    }
    if (m_pcm)
        return true;
    int status = m_library->open(&m_pcm, "default", StreamPlayback, 0);
    if (status >= 0)
        status = m_library->setParams(m_pcm, FormatS16Le, AccessRwInterleaved, 1, static_cast<unsigned>(rate), 1,
                                      LatencyMicroseconds);
    if (status < 0) {
        if (m_pcm)
            m_library->close(m_pcm);
        m_pcm = nullptr;
        raison = std::string("aucune sortie son (") + m_library->strerror(status) + ")";
        return false;
    }
    return true;
}

void AlsaOutput::ecrire(const short* samples, std::size_t count) {
    int failures = 0;
    while (m_pcm && count > 0) {
        const long written = m_library->writei(m_pcm, samples, count);
        if (written < 0) {
            // An underrun between two texts, or a suspended device: recover; a device that keeps failing loses
            // this chunk rather than hold the voice.
            if (++failures > 3 || m_library->recover(m_pcm, static_cast<int>(written), 1) < 0)
                return;
            continue;
        }
        samples += written;
        count -= static_cast<std::size_t>(written);
    }
}

void AlsaOutput::couper() {
    if (!m_pcm)
        return;
    m_library->drop(m_pcm);
    m_library->prepare(m_pcm);
}

} // namespace oribel

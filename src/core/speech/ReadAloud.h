// The read-aloud of the screens, when the centre turns it on (LectureVoix= of Site.ini): what the voice says
// when a screen comes to the front or its question changes, and when it falls silent. The window reports
// the screen in front after each change and each event, a click or a key (the pupil answers), and the
// "Écouter" button; the voice is created the first time there is something to say, so that a station that
// does not read never loads a speech engine.
#pragma once

#include "speech/LectureVoix.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace oribel {

class EcranLu;
class ModuleSession;
class ScreenReadings;
class Station;
class Voice;

class ReadAloud {
public:
    using VoiceFactory = std::function<std::unique_ptr<Voice>()>;

    ReadAloud(const Station& station, const ScreenReadings& readings, VoiceFactory voice);
    ~ReadAloud();

    // Whether the screens of the current visit are read, by Site.ini and the pupil's series, and never while
    // a screen reader speaks: two voices at once say nothing.
    bool active() const;
    // Asked whenever a screen comes to the front: whether a screen reader is running.
    void setScreenReaderRunning(std::function<bool()> running) { m_screenReaderRunning = std::move(running); }

    // The screen in front: read from the start when it is another screen or shows other texts (the next
    // question); nothing changes otherwise. A station screen that says its own texts (introduction,
    // identification, choice) gives them through `ecranStation`. Whether a screen is read is settled when it comes to
    // the front: the identification screen, where a pupil says he is of the junior series, is read to every pupil or to
    // none.
    void ecranDevant(std::string_view ecran, const ModuleSession* session, const EcranLu* ecranStation = nullptr);
    // A click or a key: the pupil answers, or the screen is about to change. The voice stops.
    void reponse();
    // "Écouter" or its key: the screen in front again, from the start.
    void repeter();
    // A message or input box opens over the screen: its texts are read when the screens are read to this
    // pupil, but not over the home screen, whose boxes are the operator's. While a box is open the screen
    // under it is not read; a screen that changed meanwhile is read once the box is closed.
    void boiteOuverte(const std::vector<std::string>& textes);
    void boiteFermee();

    // Another voice from now on (tests); the one in use is dropped.
    void changerVoix(VoiceFactory voice);

    // Whether the screen in front has texts to read (the "Écouter" button is shown only then).
    bool ecranLu() const { return !m_textes.empty(); }
    // The texts of the screen in front, as the screen shows them.
    const std::vector<std::string>& textes() const { return m_textes; }

private:
    void lire();
    void dire(const std::vector<std::string>& textes);

    const Station& m_station;
    const ScreenReadings& m_readings;
    VoiceFactory m_factory;
    std::function<bool()> m_screenReaderRunning;
    std::unique_ptr<Voice> m_voice;
    std::string m_ecran;
    bool m_ecranActif = false;
    int m_boitesOuvertes = 0;
    bool m_lireApresBoite = false;
    std::vector<std::string> m_textes;
};

} // namespace oribel

/*
 * Decides what is spoken for the screen in front and for the boxes over it. ecranDevant() keeps
 * the last screen and its texts, and reads only when one of them differs. While a box is open a
 * changed screen is just remembered, and boiteFermee() reads it once the count of boxes is back to
 * zero. Texts pass through pourLaVoix() on their way to the voice.
 */
#include "speech/ReadAloud.h"

#include "speech/Pronunciation.h"
#include "speech/ScreenReadings.h"
#include "speech/Voice.h"
#include "station/EcranLu.h"
#include "station/Navigator.h"
#include "station/Station.h"

namespace oribel {

ReadAloud::ReadAloud(const Station& station, const ScreenReadings& readings, VoiceFactory voice)
    : m_station(station), m_readings(readings), m_factory(std::move(voice)) {}

ReadAloud::~ReadAloud() = default;

bool ReadAloud::active() const {
    return lectureVoixPour(reglageVoix(m_station.site.LectureVoix), m_station.passation) &&
           !(m_screenReaderRunning && m_screenReaderRunning());
}

void ReadAloud::ecranDevant(std::string_view ecran, const ModuleSession* session, const EcranLu* ecranStation) {
    if (ecran != m_ecran)
        m_ecranActif = active();
    std::vector<std::string> textes;
    if (m_ecranActif)
        textes = ecranStation ? ecranStation->textesLus() : m_readings.texts(ecran, m_station, session);
    if (ecran == m_ecran && textes == m_textes)
        return;
    m_ecran = std::string(ecran);
    m_textes = std::move(textes);
    if (m_boitesOuvertes > 0) {
        m_lireApresBoite = true;
        return;
    }
    // say() only appends to what is queued, so the previous screen must be silenced first.
    reponse();
    lire();
}

void ReadAloud::reponse() {
    // The box in front is read to its end: what happens under it does not stop it.
    if (m_voice && m_boitesOuvertes == 0)
        m_voice->stop();
}

void ReadAloud::repeter() {
    reponse();
    lire();
}

void ReadAloud::boiteOuverte(const std::vector<std::string>& textes) {
    const bool lue = !m_ecran.empty() && m_ecran != Ecran::Accueil && active();
    // Must come before the count rises, because reponse() does nothing while a box is open.
    if (lue)
        reponse();
    ++m_boitesOuvertes;
    if (lue)
        dire(textes);
}

void ReadAloud::boiteFermee() {
    if (m_boitesOuvertes > 0)
        --m_boitesOuvertes;
    // Runs after the count falls: closing one of two boxes leaves 1 and the voice goes on, closing
    // the last cuts it.
    reponse();
    if (m_boitesOuvertes == 0 && m_lireApresBoite) {
        m_lireApresBoite = false;
        lire();
    }
}

void ReadAloud::changerVoix(VoiceFactory voice) {
    m_voice.reset();
    m_factory = std::move(voice);
}

void ReadAloud::lire() {
    dire(m_textes);
}

void ReadAloud::dire(const std::vector<std::string>& textes) {
    if (textes.empty())
        return;
    if (!m_voice && m_factory)
        m_voice = m_factory();
    if (!m_voice)
        return;
    for (const std::string& texte : textes) {
        const std::string dit = pourLaVoix(texte);
        // A text such as "< >" reduces to nothing and is not queued.
        if (!dit.empty())
            m_voice->say(dit);
    }
}

} // namespace oribel

/*
 * Carries out the steps that end a module's screens: closing them in the order given, then going
 * to the choice screen or, in re-reading, to relectureSuivante. Finishing the module and asking
 * about printing leave their outcome in the station's passation.
 */
#include "station/ScreenSession.h"

#include "station/Dialogs.h"
#include "station/Navigator.h"
#include "station/Rereading.h"
#include "station/Station.h"

namespace oribel {

void ScreenSession::retourAuChoix(std::initializer_list<std::string_view> ecrans) {
    for (std::string_view ecran : ecrans)
        m_navigator.close(ecran);
    m_navigator.show(Ecran::Choix);
}

void ScreenSession::quitterRelecture(std::initializer_list<std::string_view> ecrans, std::string_view code,
                                     std::initializer_list<std::string_view> suivants) {
    for (std::string_view ecran : ecrans)
        m_navigator.close(ecran);
    relectureSuivante(m_station, m_navigator, code, suivants);
}

void ScreenSession::terminer(int boite) {
    m_station.passation.ModuleTermine = true;
    m_navigator.moduleTermine(boite);
}

bool ScreenSession::impressionAcceptee(const std::string& texte, const std::string& titre) {
    if (m_station.dialogs().message(texte, titre, MessageIcon::Question, MessageButtons::YesNo) == DialogAnswer::Yes)
        return true;
    // Set on every answer but Yes; a Yes leaves the flag as it was.
    m_station.passation.NonImprime = true;
    return false;
}

} // namespace oribel

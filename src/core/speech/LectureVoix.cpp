/*
 * Turns the setting's text into a choice of pupils, then applies that choice to one visit.
 */
#include "speech/LectureVoix.h"

#include "station/Passation.h"
#include "storage/FileNames.h"
#include "storage/TextFormat.h"

namespace oribel {

ReglageVoix reglageVoix(std::string_view valeur) {
    const std::string texte = trimBlanks(valeur);
    if (texte == "1")
        return ReglageVoix::Tous;
    // Letter case and surrounding blanks do not matter: " Junior " matches, while "10" falls
    // through to Aucune.
    if (equalsNoCase(texte, "junior"))
        return ReglageVoix::Junior;
    return ReglageVoix::Aucune;
}

bool lectureVoixPour(ReglageVoix reglage, const Passation& passation) {
    // Tested before the setting, so it overrides even Tous.
    if (passation.EnRelecture)
        return false;
    switch (reglage) {
    case ReglageVoix::Tous:
        return true;
    case ReglageVoix::Junior:
        return passation.SerieJunior;
    case ReglageVoix::Aucune:
        break;
    }
    return false;
}

} // namespace oribel

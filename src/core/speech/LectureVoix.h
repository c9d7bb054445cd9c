// LectureVoix= of Site.ini: whom the station reads its screens aloud to.
#pragma once

#include <string_view>

namespace oribel {

struct Passation;

enum class ReglageVoix {
    Aucune, // empty, 0 or anything else: the default
    Junior, // "junior": the pupils of the junior series
    Tous,   // "1": every pupil
};

ReglageVoix reglageVoix(std::string_view valeur);

// Whether the screens of this visit are read aloud. A save shown again is the counsellor's, never read.
bool lectureVoixPour(ReglageVoix reglage, const Passation& passation);

} // namespace oribel

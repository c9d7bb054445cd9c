// The EAR of a visit: the activity file of the documentation source, each activity rated with its advice
// under it, the activities grouped by interest with their shelves or domains.
#pragma once

#include "activities/ItemFile.h"
#include "activities/RatingSession.h"

#include <string>

namespace oribel {

// The EAR among the rating modules.
extern const RatingDescription DescriptionEAR;

namespace Ecran {
inline constexpr std::string_view PreEAR = "Oribel_PreEAR";
inline constexpr std::string_view ResEAR = "Oribel_ResEAR";
} // namespace Ecran

class EarSession : public RatingSessionSur<FichierActivites, chargerActivites> {
public:
    EarSession(Station& station, Navigator& navigator, PrintProgress& progress)
        : RatingSessionSur(DescriptionEAR, station, navigator, progress) {}

    // The activity on display and its advice.
    std::string texteActivite() const;
    std::string conseilActivite() const;
    // 16 points times RatioY.
    double taillePoliceActivite() const;
};

} // namespace oribel

// The EAR5 of a visit: the trades of Metiers.txt rated one by one, the grouped result with the diplomas.
#pragma once

#include "activities/ItemFile.h"
#include "activities/RatingSession.h"

#include <string>
#include <string_view>
#include <vector>

namespace oribel {

namespace Ecran {
inline constexpr std::string_view PreEAR5 = "Oribel_PreEAR5";
inline constexpr std::string_view ResEar5 = "Oribel_ResEar5";
} // namespace Ecran

// The ratings of ReponsesEAR5 for the trades of the file: one per answer, no more than the file declares
// (none when the file is missing or unusable).
std::vector<int> notesEAR5(const FichierMetiers& file, std::string_view reponses);

// The EAR5 among the rating modules.
extern const RatingDescription DescriptionEAR5;

class Ear5Session : public RatingSessionSur<FichierMetiers, chargerMetiers> {
public:
    Ear5Session(Station& station, Navigator& navigator, PrintProgress& progress)
        : RatingSessionSur(DescriptionEAR5, station, navigator, progress) {}

    // A line break, then the trade's name.
    std::string texteMetier() const;
};

} // namespace oribel

// The activity files Autodoc.txt and kiosque.txt.
#include "FuzzSupport.h"

#include "activities/ItemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    const auto file = chargerActivites(fuzz::writeInput(NomFichierAutodoc, fuzz::bytesOf(data, size)));
    if (file.loaded()) {
        // A loaded file must declare from 1 to CapaciteItems items and hold exactly that many. The
        // range is checked first, so the cast on the next line never sees a negative count.
        fuzz::check(file.declared >= 1 && file.declared <= CapaciteItems);
        fuzz::check(file.items.size() == static_cast<std::size_t>(file.declared));
        fuzz::check(file.questions() >= 1 && file.questions() <= CapaciteNotes);
    } else {
        fuzz::check(file.declared == 0);
    }
    return 0;
}

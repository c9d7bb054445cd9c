// Saves and last-passation files read back into the Passation, and the list of a results folder. The
// first byte chooses the file's name.
#include "FuzzSupport.h"

#include "station/SaveFile.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    if (size == 0)
        return 0;
    static fuzz::ScratchStation scratch;
    static constexpr std::array<const char*, 3> Names{"WORIBEL.SOS", "WORIBELS.SOS", "Dupont"};
    for (const char* name : Names)
        std::filesystem::remove(fuzz::scratch() / name);
    const std::string name = Names[data[0] % Names.size()];
    fuzz::writeInput(name, fuzz::bytesOf(data + 1, size - 1));

    const SaveRead read = lireSauvegarde(scratch.station, name);
    fuzz::check(read.status != SaveReadStatus::Missing);
    if (read.status == SaveReadStatus::Loaded)
        fuzz::check(scratch.station.passation.SerieJunior == read.header.junior);
    // The station works in the results folder itself: no cache of saves is kept.
    listerSauvegardes(fuzz::scratch(), fuzz::scratch());
    return 0;
}

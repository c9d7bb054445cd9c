// The norms file ORIBEL.ETL: the EPP block and the values block of a population chosen by the first byte.
#include "FuzzSupport.h"

#include "personality/NormsFile.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    // An empty input has no byte to choose the population with, and size - 1 below would wrap
    // around.
    if (size == 0)
        return 0;
    static constexpr std::array<std::string_view, 2> Sexes{"F", "G"};
    static constexpr std::array<std::string_view, 4> Situations{"3ème", "Seconde", "Non scolarisé", "CM2"};
    const std::string_view sexe = Sexes[data[0] & 1];
    // Bit 0 picks the sex and the higher bits the situation: a first byte of 5 gives "G", then 5
    // >> 1 = 2, "Non scolarisé".
    const std::string_view situation = Situations[(data[0] >> 1) % Situations.size()];
    fuzz::writeInput(std::string(NormsFile::FileName), fuzz::bytesOf(data + 1, size - 1));

    const auto epp = NormsFile::loadEpp(fuzz::scratch(), sexe, situation);
    // Norms are present exactly when the status is Loaded, so a failure never comes with norms.
    fuzz::check(epp.norms.has_value() == (epp.status == NormsStatus::Loaded));
    if (epp.norms)
        for (int category = 1; category <= EppBank::CategoryCount; ++category)
            for (int score : {-1, 0, 7, 14, 28, 100}) {
                // A class from 1 to 5 is required for every score tried, even -1 and 100.
                const int normClass = epp.norms->classOf(category, score);
                fuzz::check(normClass >= 1 && normClass <= 5);
            }
    const auto values = NormsFile::loadValues(fuzz::scratch(), sexe, situation);
    fuzz::check(values.norms.has_value() == (values.status == NormsStatus::Loaded));
    return 0;
}

// Resultat.par and Resultat.pa5 exported as CSV; the first two bytes tell where the main file ends.
#include "FuzzSupport.h"

#include "statistics/RecordsCsv.h"

#include <algorithm>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace oribel;
    if (size < 2)
        return 0;
    const std::string_view bytes = fuzz::bytesOf(data + 2, size - 2);
    const std::size_t split = std::min<std::size_t>(bytes.size(), data[0] | (data[1] << 8));
    const auto principale = fuzz::writeInput(FichierStatistiques, bytes.substr(0, split));
    const auto junior = fuzz::writeInput(FichierStatistiquesJunior, bytes.substr(split));

    std::ostringstream out;
    const ExportCsv csv = ecrireCsv(out, {principale}, {junior});
    fuzz::check(csv.lu() && csv.ecrit);
    const std::string text = out.str();
    fuzz::check(text.rfind(enteteCsv(), 0) == 0);
    fuzz::check(csv.enregistrementsCoupes <= csv.enregistrementsPrincipale + csv.enregistrementsJunior);
    return 0;
}

// Resultat.par and Resultat.pa5 exported as CSV, in both forms; the first two bytes tell where the main file ends.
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

    // Both forms of the export: the comma form, and the spreadsheet's (";", byte order mark, CR LF).
    for (const FormatCsv& format : {FormatRfc4180, FormatTableur}) {
        std::ostringstream out;
        const ExportCsv csv = ecrireCsv(out, {principale}, {junior}, format);
        fuzz::check(csv.lu() && csv.ecrit);
        const std::string text = out.str();
        const std::string debut = std::string(format.marqueOrdreOctets ? MarqueOrdreOctets : "") + enteteCsv(format);
        fuzz::check(text.rfind(debut, 0) == 0);
        fuzz::check(csv.enregistrementsCoupes <= csv.enregistrementsPrincipale + csv.enregistrementsJunior);
    }
    return 0;
}

// The names of the station's own files: configuration, site identity, item files, norms, statistics
// records and last-passation files. A save name must never reach one of them, in any letter case.
#pragma once

#include <array>
#include <string_view>

namespace oribel {

inline constexpr std::array<std::string_view, 13> StationFileNames = {
    "Oribel.Ini",   "Site.ini",         "Autodoc.txt",        "kiosque.txt", "Metiers.txt",
    "ORIBEL.ETL",   "OribelFrance.etl", "oribelBelgique.etl", "Etalon.par",  "Resultat.par",
    "Resultat.pa5", "WORIBEL.SOS",      "WORIBELS.SOS",
};

} // namespace oribel

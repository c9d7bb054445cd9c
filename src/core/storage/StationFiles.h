// The names of the station's own files: configuration, site identity, item files, norms, statistics
// records, last-passation files and the cache of the listing of saves. A save name must never reach one
// of them, in any letter case.
#pragma once

#include <array>
#include <string_view>

namespace oribel {

// What the listing of saves learnt of the results folder, kept in the station's folder (SaveListCache).
inline constexpr std::string_view SaveListCacheName = ".oribel-sauvegardes.cache";

inline constexpr std::array<std::string_view, 14> StationFileNames = {
    "Oribel.Ini",   "Site.ini",         "Autodoc.txt",        "kiosque.txt",     "Metiers.txt",
    "ORIBEL.ETL",   "OribelFrance.etl", "oribelBelgique.etl", "Etalon.par",      "Resultat.par",
    "Resultat.pa5", "WORIBEL.SOS",      "WORIBELS.SOS",       SaveListCacheName,
};

// The record files of the stations of a network, beside Resultat.par and Resultat.pa5 (wild cards as in
// wildcardMatchNoCase).
inline constexpr std::array<std::string_view, 2> StationRecordFilePatterns = {"Resultat-*.par", "Resultat-*.pa5"};

// True when `name` is the name of one of the station's own files or of a record file, without regard to case.
bool isStationFileName(std::string_view name);

// True when `name` is that of a copy of one of the station's own files or record files: such a name (any
// letter case) followed by '.' or '~' and anything ("Site.ini.bak", "kiosque.txt~", "Resultat.par.old").
bool isStationFileCopyName(std::string_view name);

// True when `name` is named like one of the station's own files: isStationFileName for the name or for the
// name without its extension, against those names with or without theirs ("kiosque", "ORIBEL",
// "Etalon.bak", "resultat.PAR"). Such a name never stands for a save, bar the last-passation files.
bool isNamedLikeStationFile(std::string_view name);

// WORIBEL.SOS or WORIBELS.SOS, in any letter case: the saves of the last passation.
bool isLastPassationFileName(std::string_view name);

} // namespace oribel

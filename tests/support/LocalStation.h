// A local station's directory as tests set it up: its Oribel.Ini, and saves written as the station
// writes them.
#pragma once

#include "station/Passation.h"
#include "station/VisitFiles.h"
#include "storage/TextFile.h"
#include "support/FileBytes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace oribel::test {

// Lines joined with CR LF, each one ended.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

// What sets a local station's Oribel.Ini apart.
struct LocalIni {
    int mode = 4;                  // line 7: 4 full passation, 3 reduced
    bool belgian = false;          // line 10: "548" for the Belgian edition
    std::string commonDirectory{}; // line 6; empty: the station directory, as for the results
};

// An Oribel.Ini exactly as the station writes it for a local station in `directory` on a
// 1920 x 1080 screen.
inline std::vector<std::string> localIniLines(const std::filesystem::path& directory, const LocalIni& ini = {}) {
    const std::string own = directory.string() + "/";
    return {"Arial",
            " 9 ",
            " 0 ",
            " 0 ",
            own,
            ini.commonDirectory.empty() ? own : ini.commonDirectory,
            " " + std::to_string(ini.mode) + " ",
            " 1 ",
            " 3",
            ini.belgian ? "548" : " 2.25",
            "-1 "};
}

inline void writeLocalIni(const std::filesystem::path& directory, const LocalIni& ini = {}) {
    writeBytes(directory / "Oribel.Ini", crlf(localIniLines(directory, ini)));
}

// The save of `visit` passed on `date` ("dd/mm/yy"), in Windows-1252 with CR LF line ends.
inline void writeSave(const std::filesystem::path& path, const Passation& visit, const std::string& date) {
    writeBytes(path, encodeLinesCrLf(lignesSauvegarde(visit, date)));
}

} // namespace oribel::test

// A station over a temporary directory, with a fixed clock, scripted dialogs and a fake printer.
#pragma once

#include "Modules.h"
#include "station/Clock.h"
#include "station/Station.h"
#include "support/FakePrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace oribel::test {

// A 1920 x 1080 pixel screen at 15 twips per pixel.
inline constexpr ScreenSize FullHd{28800, 16200};

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Lines joined with CR LF, each one ended.
inline std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

class StationFixture : public ::testing::Test {
protected:
    StationFixture() : clock(Date{2026, 3, 9}) {
        station = std::make_unique<Station>(dir.path(), clock, dialogs, printer, modulesStation());
    }

    std::filesystem::path file(const std::string& name) const { return dir.path() / name; }
    std::string dirText() const { return dir.path().string(); }
    std::string ini() const { return readBytes(file("Oribel.Ini")); }
    void writeIni(const std::vector<std::string>& lines) { writeBytes(file("Oribel.Ini"), crlf(lines)); }

    // An Oribel.Ini exactly as the station writes it for a local station on the Full HD screen.
    std::vector<std::string> localIniLines() const {
        return {"Arial", " 9 ", " 0 ", " 0 ", dirText() + "/", dirText() + "/", " 4 ", " 1 ", " 3", " 2.25", "-1 "};
    }

    TempDir dir;
    FixedClock clock;
    ScriptedDialogs dialogs;
    FakePrinter printer;
    std::unique_ptr<Station> station;
};

} // namespace oribel::test

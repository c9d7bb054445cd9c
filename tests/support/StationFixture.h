// A station over a temporary directory, with a fixed clock, scripted dialogs and a fake printer.
#pragma once

#include "Modules.h"
#include "station/Clock.h"
#include "station/Station.h"
#include "support/FakePrinter.h"
#include "support/LocalStation.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace oribel::test {

// A 1920 x 1080 pixel screen at 15 twips per pixel.
inline constexpr ScreenSize FullHd{28800, 16200};

class StationFixture : public ::testing::Test {
protected:
    StationFixture() : clock(Date{2026, 3, 9}) {
        station = std::make_unique<Station>(dir.path(), clock, dialogs, printer, modulesStation());
    }

    std::filesystem::path file(const std::string& name) const { return dir.path() / name; }
    std::string dirText() const { return dir.path().string(); }
    std::string ini() const { return readBytes(file("Oribel.Ini")); }
    void writeIni(const std::vector<std::string>& lines) { writeBytes(file("Oribel.Ini"), crlf(lines)); }
    std::vector<std::string> entries() const { return entryNames(dir.path()); }

    // An Oribel.Ini exactly as the station writes it for a local station on the Full HD screen.
    std::vector<std::string> localIniLines(const LocalIni& options = {}) const {
        return test::localIniLines(dir.path(), options);
    }

    // Starts the station on the Full HD screen with these Oribel.Ini lines, as a pupil finds it: what
    // start-up said in dialogs is forgotten.
    void startWith(const std::vector<std::string>& iniLines) {
        writeIni(iniLines);
        station->Demarrer(FullHd);
        dialogs.clear();
    }
    // The same with the Oribel.Ini of a local station.
    void startLocal(const LocalIni& options = {}) { startWith(localIniLines(options)); }

    TempDir dir;
    FixedClock clock;
    ScriptedDialogs dialogs;
    FakePrinter printer;
    std::unique_ptr<Station> station;
};

} // namespace oribel::test

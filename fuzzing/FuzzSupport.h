// What the fuzz targets share: a scratch directory of their own, the input written as a file in it, and a
// station over that directory whose dialogs and printer do nothing.
#pragma once

#include "station/Clock.h"
#include "station/Dialogs.h"
#include "station/ModuleRegistry.h"
#include "station/PrinterService.h"
#include "station/Station.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace oribel::fuzz {

// A directory of this process under the system's temporary directory, created on first use.
inline const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "oribel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Writes the bytes as `name` in the scratch directory, replacing it, and returns its path.
inline std::filesystem::path writeInput(const std::string& name, std::string_view bytes) {
    const std::filesystem::path path = scratch() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        std::abort();
    return path;
}

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run when a property of the code under test does not hold: libFuzzer reports it as a crash.
inline void check(bool holds) {
    if (!holds)
        std::abort();
}

class NoDialogs : public Dialogs {
public:
    DialogAnswer message(const std::string&, const std::string&, MessageIcon, MessageButtons) override {
        return DialogAnswer::Ok;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> secret(const std::string&, const std::string&) override { return std::nullopt; }
};

class NoPrinter : public PrinterService {
public:
    void selectPrinter(const std::string&, const std::string&) override {}
    bool available() const override { return false; }
    void setFont(const PrinterFont&) override {}
    double printableWidth() const override { return 190; }
    double textWidth(const std::string& text) const override { return 2.0 * static_cast<double>(text.size()); }
    double averageCharWidth() const override { return 2; }
    double printableHeight() const override { return 277; }
    double lineHeight() const override { return 4; }
    double resolution() const override { return 600; }
    void beginDocument(const std::string&, const std::string&) override {}
    void printText(double, double, const std::string&) override {}
    void newPage() override {}
    void endDocument() override {}
};

// A station over the scratch directory, with no module; its results folder is that directory.
struct ScratchStation {
    FixedClock clock{Date{2026, 3, 9}};
    NoDialogs dialogs;
    NoPrinter printer;
    ModuleRegistry modules;
    Station station{scratch(), clock, dialogs, printer, modules};

    ScratchStation() {
        station.DossierResultats = scratch().string() + "/";
        station.DossierCommun = station.DossierResultats;
    }
};

} // namespace oribel::fuzz

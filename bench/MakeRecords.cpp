// make-records [--junior] [--seed S] FILE [N]: writes N statistics records (1,000,000 by default) to FILE,
// the same file for the same seed, for timing the readers of Resultat.par on a realistic file.
// make-records --station DIR [N]: DIR becomes a local station (its Oribel.Ini, its own directory as common
// directory) holding DIR/Resultat.par, for timing oribel-admin --station DIR build-norms.
#include "RecordsGenerator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    bool junior = false;
    bool station = false;
    std::uint64_t seed = 2026;
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--junior")
            junior = true;
        else if (arg == "--station")
            station = true;
        else if (arg == "--seed" && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else
            words.push_back(arg);
    }
    if (words.empty() || words.size() > 2 || words[0].starts_with("-")) {
        std::cerr << "usage: make-records [--junior] [--seed S] FILE [N]\n"
                     "       make-records --station DIR [N]\n";
        return 2;
    }
    const std::uint64_t count = words.size() == 2 ? std::strtoull(words[1].c_str(), nullptr, 10) : 1'000'000;
    std::filesystem::path file = words[0];
    if (station) {
        const std::filesystem::path dir = std::filesystem::absolute(file);
        std::filesystem::create_directories(dir);
        // Oribel.Ini of a local station on a 1920 x 1080 screen.
        const std::string own = dir.string() + "/";
        std::ofstream ini(dir / "Oribel.Ini", std::ios::binary | std::ios::trunc);
        for (const std::string& line :
             {std::string("Arial"), std::string(" 9 "), std::string(" 0 "), std::string(" 0 "), own, own,
              std::string(" 4 "), std::string(" 1 "), std::string(" 3"), std::string(" 2.25"), std::string("-1 ")})
            ini << line << "\r\n";
        file = dir / (junior ? "Resultat.pa5" : "Resultat.par");
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    oribel::bench::writeRecords(out, count, seed, junior);
    out.close();
    if (!out) {
        std::cerr << "make-records: cannot write " << file.string() << "\n";
        return 1;
    }
    return 0;
}

// Realistic statistics records for timing their readers: Resultat.par (or Resultat.pa5) content in
// Windows-1252 with CR LF, the same for the same seed on every machine.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace oribel::bench {

// A small generator of our own: std:: distributions differ between standard libraries.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
    bool chance(int percent) { return below(100) < static_cast<std::uint32_t>(percent); }

private:
    // splitmix64
    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t m_state;
};

// One record: sexes F and G (a few blank), the situations of the choice screens, a satisfaction 1..5 (a few
// missing); each module taken by most pupils, an empty line otherwise. About 115 bytes a record.
inline void appendRecord(std::string& out, Random& random, bool junior) {
    static constexpr std::array<std::string_view, 6> Situations = {"3\xE8me", "Seconde", "Terminal",
                                                                   "Non",     "3Vp",     "INS"};
    static constexpr std::array<std::string_view, 4> SituationsJunior = {"6\xE8me", "5\xE8me", "4\xE8me", "Segpa"};
    out += junior ? "ORIBELS;" : "ORIBEL;";
    const std::uint32_t sexe = random.below(100);
    out += sexe < 49 ? "F" : sexe < 98 ? "G" : "";
    out += ";00;";
    out +=
        junior ? SituationsJunior[random.below(SituationsJunior.size())] : Situations[random.below(Situations.size())];
    out += ';';
    if (!random.chance(4))
        out += static_cast<char>('1' + random.below(5));
    out += "\r\n";
    const auto digit = [&](std::uint32_t n) { out += static_cast<char>('0' + random.below(n)); };
    const auto twoDigits = [&](std::uint32_t n) {
        const std::uint32_t v = random.below(n);
        out += static_cast<char>('0' + v / 10);
        out += static_cast<char>('0' + v % 10);
    };
    if (random.chance(85)) {
        // EPP: twelve scores 0..28 each followed by a blank; EPP5: six " dd".
        for (int i = 0; i < (junior ? 6 : 12); ++i) {
            if (junior)
                out += ' ';
            twoDigits(29);
            if (!junior)
                out += ' ';
        }
    }
    out += "\r\n";
    if (random.chance(75)) // EVP, ELA: eight " d"
        for (int i = 0; i < 8; ++i) {
            out += ' ';
            digit(8);
        }
    out += "\r\n";
    if (random.chance(60)) { // EAR: 28 to 48 ratings " d" (EAR5: 20 to 30)
        const std::uint32_t n = junior ? 20 + random.below(11) : 28 + random.below(21);
        for (std::uint32_t i = 0; i < n; ++i) {
            out += ' ';
            digit(5);
        }
    }
    out += "\r\n";
}

// `count` records written to `out` in blocks.
inline void writeRecords(std::ostream& out, std::uint64_t count, std::uint64_t seed, bool junior = false) {
    Random random(seed);
    std::string block;
    for (std::uint64_t i = 0; i < count; ++i) {
        appendRecord(block, random, junior);
        if (block.size() > (1u << 20) || i + 1 == count) {
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
            block.clear();
        }
    }
}

} // namespace oribel::bench

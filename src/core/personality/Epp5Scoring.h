// EPP5 scoring: the six category scores, the ScoreEPP5 line, the ranking and the distribution of the
// statements' answers. Scores come from the answers of a live visit, or back from the ScoreEPP5 line of a
// save, which keeps no answers; both give the same results.
#pragma once

#include "personality/Epp5Bank.h"
#include "personality/EppScoring.h"

#include <array>
#include <string>
#include <string_view>

namespace oribel {

struct Passation;

// Counters of the statements answered 2 ("Oui vraiment"), 1 ("Sans plus") and 0 ("Pas du tout").
using Epp5Distribution = std::array<int, 3>;

struct Epp5Results {
    std::array<int, Epp5Bank::CategoryCount> scores{};  // index code - 1, 0..12
    std::array<int, Epp5Bank::CategoryCount> ranking{}; // category codes, highest score first
    Epp5Distribution ComptesReponses{};
    std::string ScoreEPP5;
};

class Epp5Scoring {
public:
    // Index of a statement's answer (2, 1 or 0) in the distribution counters.
    static constexpr std::size_t distributionIndex(int value) { return static_cast<std::size_t>(2 - value); }

    // Answers 1..30; an answer the question cannot take counts as nothing.
    static Epp5Results score(const EppAnswers& answers);
    // score() over the passation's answers; stores ScoreEPP5 and ComptesReponses[0..2] (the others set to 0).
    static Epp5Results scorePassation(Passation& passation);
    // The results a passation holds: its ScoreEPP5 line and its ComptesReponses, as a save gives them back.
    static Epp5Results fromPassation(const Passation& passation);

    // For codes 1 to 6, a blank and the score on two digits: " 03 12 00 07 08 11".
    static std::string formatScoreEPP5(const std::array<int, Epp5Bank::CategoryCount>& scores);
    // The scores at characters 2, 5, 8, 11, 14 and 17. A field that is missing or not a number reads 0, and a
    // number out of 0..12 is brought into it, so every category keeps its place in the ranking.
    static std::array<int, Epp5Bank::CategoryCount> readScoreEPP5(std::string_view line);
    // Highest scores first; equal scores in the order 1, 2, 3, 4, 6, 5. Scores are expected in 0..12.
    static std::array<int, Epp5Bank::CategoryCount> rank(const std::array<int, Epp5Bank::CategoryCount>& scores);
};

} // namespace oribel

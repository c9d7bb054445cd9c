// EPP scoring: stage 1 (group scores, the three selected groups, the distribution of questions 1-24)
// and the final stage (category adjustments and scores, the ScoreEPP line, norm classes, ranking).
// Both run from the answers alone, so a re-read passation scores exactly as the live one.
#pragma once

#include "personality/EppBank.h"
#include "personality/NormsFile.h"

#include <array>
#include <optional>
#include <string>

namespace oribel {

struct Passation;

// ReponsesEPP of the Passation: index = question number, 1..54 used by the EPP.
using EppAnswers = std::array<std::optional<int>, 61>;

// Answer distribution: counter i holds the statements answered 4 - i, that is "Oui vraiment" first
// and "Pas du tout" last.
using EppDistribution = std::array<int, 5>;

struct EppStage1 {
    std::array<int, EppBank::GroupCount> groupScores{}; // index group - 1, 0..20
    std::array<int, EppBank::SelectedGroupCount> selectedGroups{};
    EppDistribution distribution{}; // questions 1-24 only
};

struct EppResults {
    std::array<int, EppBank::GroupCount> groupScores{};
    std::array<int, EppBank::SelectedGroupCount> selectedGroups{};
    std::array<int, EppBank::CategoryCount> adjustments{}; // index category - 1
    std::array<int, EppBank::CategoryCount> scores{};      // index category - 1, 0..26
    std::array<int, EppBank::CategoryCount> classes{};     // index category - 1, 1..5
    std::array<int, EppBank::CategoryCount> ranking{};     // category numbers, highest score first
    // Category numbers in comparison order: class 5 first, class 1 last, category order within a class.
    std::array<int, EppBank::CategoryCount> comparisonOrder{};
    EppDistribution ComptesReponses{};                     // the 36 statements
    std::string ScoreEPP;
    // Norms the classes were placed against; without them the classes are neither shown nor printed.
    std::optional<EppNorms> norms;
};

class EppScoring {
public:
    // Index of an answer value in the distribution counters.
    static constexpr std::size_t distributionIndex(int value) { return static_cast<std::size_t>(4 - value); }

    // Answers outside 0..4 count as nothing: they add no points and fall in no counter.
    static EppStage1 stage1(const EppAnswers& answers);
    // Highest scores first; among equal scores the lower group number wins.
    static std::array<int, EppBank::SelectedGroupCount>
    selectGroups(const std::array<int, EppBank::GroupCount>& groupScores);

    // Both stages. A question 31-54 holding the not-asked mark (or no valid answer) contributes nothing.
    static EppResults score(const EppAnswers& answers, const std::optional<EppNorms>& norms);
    // score() over the passation's answers; stores ScoreEPP and ComptesReponses in the passation.
    static EppResults scorePassation(Passation& passation, const std::optional<EppNorms>& norms);

    // Twelve scores, each on two digits followed by a blank ("24 24 ... 20 ").
    static std::string formatScoreEPP(const std::array<int, EppBank::CategoryCount>& scores);
    // Categories from the highest score to the lowest; equal scores keep category order. Scores are
    // expected in 0..28; a category outside that range is left out and the remaining entries are 0.
    static std::array<int, EppBank::CategoryCount> rank(const std::array<int, EppBank::CategoryCount>& scores);
    // Categories from class 5 down to class 1; equal classes keep category order. A category outside
    // 1..5 is left out and the remaining entries are 0.
    static std::array<int, EppBank::CategoryCount>
    comparisonOrder(const std::array<int, EppBank::CategoryCount>& classes);
};

} // namespace oribel

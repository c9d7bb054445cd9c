// Counting and ranking the forced choices of EVP and ELA, and their score line: for items 1 to 8 in order,
// a blank and the item's count as one digit (" 4 5 4 4 3 3 3 2").
#pragma once

#include "values/PairQuestionnaire.h"

#include <array>
#include <string>
#include <string_view>

namespace oribel {

// The count of item v at index v - 1.
using PairCounts = std::array<int, PairItemCount>;

namespace PairScoring {

// How many of the answers 1..28 chose each item; an empty entry counts for none.
PairCounts countChoices(const ChoixPaires& choix);
// ScoreEVP or ScoreELA of these counts.
std::string scoreLine(const PairCounts& counts);
// The counts of a score line: item v's digit is character 2v (from 1); a missing or non-digit one reads as 0.
PairCounts readScoreLine(std::string_view line);
// Items 1..8 by decreasing count, equal counts in item order: all eight, whatever the counts.
std::array<int, PairItemCount> rankByCount(const PairCounts& counts);

} // namespace PairScoring

} // namespace oribel

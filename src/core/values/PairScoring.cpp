/*
 * Turns the answers of a walk into a count per item, packs the counts into a short text line,
 * reads such a line back and ranks the items. scoreLine() and readScoreLine() share one fixed
 * layout, so a change to either needs the same change in the other.
 */
#include "values/PairScoring.h"

#include <algorithm>

namespace oribel::PairScoring {

PairCounts countChoices(const ChoixPaires& choix) {
    PairCounts counts{};
    for (int q = 1; q <= PairQuestionCount; ++q)
        if (const auto& item = choix[static_cast<std::size_t>(q)]; item && *item >= 1 && *item <= PairItemCount)
            ++counts[static_cast<std::size_t>(*item - 1)];
    return counts;
}

std::string scoreLine(const PairCounts& counts) {
    std::string line;
    for (int count : counts) {
        line += ' ';
        // The clamp keeps each count to one character; a second digit would shift the items after
        // it.
        line += static_cast<char>('0' + std::clamp(count, 0, 9));
    }
    return line;
}

PairCounts readScoreLine(std::string_view line) {
    PairCounts counts{};
    for (std::size_t v = 1; v <= counts.size(); ++v) {
        // Item 3 gives index 5, which in " 4 5 4 4 3 3 3 2" holds its count, 4.
        const std::size_t at = 2 * v - 1;
        if (at < line.size() && line[at] >= '0' && line[at] <= '9')
            counts[v - 1] = line[at] - '0';
    }
    return counts;
}

// A stable sort lists every item, even one whose saved digit lies above the highest possible count.
std::array<int, PairItemCount> rankByCount(const PairCounts& counts) {
    std::array<int, PairItemCount> order{};
    for (int v = 1; v <= PairItemCount; ++v)
        order[static_cast<std::size_t>(v - 1)] = v;
    // The strict comparison leaves equal counts in item order: 4 5 4 4 3 3 3 2 ranks as 2, 1, 3,
    // 4, 5, 6, 7, 8.
    std::stable_sort(order.begin(), order.end(), [&counts](int a, int b) {
        return counts[static_cast<std::size_t>(a - 1)] > counts[static_cast<std::size_t>(b - 1)];
    });
    return order;
}

} // namespace oribel::PairScoring

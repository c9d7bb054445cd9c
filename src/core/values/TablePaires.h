// The forced choices shared by EVP and ELA: eight items (values or places) numbered 1 to 8, and the
// constant table of 28 pairs, one per question, each naming the item shown on the left and on the right.
#pragma once

#include "reports/ChartBar.h"

#include <array>
#include <string_view>

namespace oribel {

inline constexpr int PairQuestionCount = 28;
inline constexpr int PairItemCount = 8;

struct Paire {
    int gauche; // item 1..8 on the left
    int droite; // item 1..8 on the right
};

using QuestionsPaires = std::array<Paire, PairQuestionCount>;

// The EVP questions in order. The pairs 2-8 and 1-3 come twice, 1-8 and 2-3 never; every item is offered
// seven times.
inline constexpr QuestionsPaires TablePaires = {{
    {2, 8}, {4, 3}, {6, 5}, {8, 7}, {1, 3}, {6, 7}, {4, 5}, {3, 1}, {4, 2}, {3, 5}, {6, 4}, {7, 5}, {8, 6}, {1, 4},
    {5, 2}, {3, 6}, {7, 4}, {5, 8}, {1, 7}, {2, 6}, {7, 3}, {4, 8}, {1, 6}, {2, 7}, {3, 8}, {5, 1}, {2, 8}, {2, 1},
}};

// One item of a module: what its question box, result list, chart and reports show.
struct PairItem {
    std::string_view name;        // in the question box or on the button
    std::string_view resultLabel; // in the result list
    RgbColour colour;             // of its bar
    std::string_view definition;
    std::string_view reportLabel; // the report's own label, indent included
};

using PairItems = std::array<PairItem, PairItemCount>;

} // namespace oribel

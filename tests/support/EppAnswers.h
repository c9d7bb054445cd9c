// EPP answers shaped as the questionnaire leaves them, for the scoring and report tests.
#pragma once

#include "personality/EppBank.h"
#include "personality/EppQuestionnaire.h"
#include "personality/EppScoring.h"
#include "station/Passation.h"

#include <algorithm>
#include <functional>

namespace oribel::test {

// Questions 1-30 from `early`, questions 31-54 of the selected groups from `late`, the others marked
// not asked.
inline EppAnswers answersFor(const std::function<int(int)>& early, const std::function<int(int)>& late) {
    EppAnswers answers{};
    for (int n = 1; n <= 30; ++n)
        answers[static_cast<std::size_t>(n)] = early(n);
    const auto selected = EppScoring::stage1(answers).selectedGroups;
    for (int n = 31; n <= 54; ++n) {
        const bool asked = std::find(selected.begin(), selected.end(), EppBank::group(n)) != selected.end();
        answers[static_cast<std::size_t>(n)] = asked ? late(n) : EppBank::NotAskedMark;
    }
    return answers;
}

// Walks the whole EPP into the visit's answers, giving answer(i) to the i-th question shown (from 0).
inline void takeEpp(Passation& visit, const std::function<int(int)>& answer) {
    EppQuestionnaire walk(visit);
    walk.start();
    for (int i = 0; !walk.finished(); ++i)
        walk.answer(answer(i));
}

} // namespace oribel::test

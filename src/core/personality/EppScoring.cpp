// EPP scoring over the 54 answers of ReponsesEPP.
#include "personality/EppScoring.h"

#include "station/Passation.h"
#include "storage/TextFormat.h"

#include <algorithm>

namespace oribel {
namespace {

// Upper end of the score scans in selectGroups and rank. Neither would find a higher score.
constexpr int MaxScore = 28;

// Turns absent and out-of-range answers alike into no value, so callers need one test. The
// question number is the index itself and is not checked.
std::optional<int> validAnswer(const EppAnswers& answers, int question) {
    const auto& answer = answers[static_cast<std::size_t>(question)];
    if (answer && *answer >= 0 && *answer <= EppBank::MaxAnswer)
        return *answer;
    return std::nullopt;
}

// Points of an asked question 31-54 for its own category.
int ownCategoryPoints(int value) {
    // Indexed by the answer: 0 costs two points, 2 changes nothing and 4 brings three. The value
    // must have passed validAnswer.
    static constexpr std::array<int, 5> points{-2, -1, 0, 2, 3};
    return points[static_cast<std::size_t>(value)];
}

} // namespace

EppStage1 EppScoring::stage1(const EppAnswers& answers) {
    EppStage1 stage;
    for (int q = 1; q <= EppBank::SelectionQuestion; ++q) {
        const auto value = validAnswer(answers, q);
        if (!value)
            continue;
        // The answer counts as it is, so word lists add their number of words to the group. Only
        // statements enter the distribution below.
        stage.groupScores[static_cast<std::size_t>(EppBank::group(q) - 1)] += *value;
        if (EppBank::kind(q) == EppQuestionKind::Statement)
            ++stage.distribution[distributionIndex(*value)];
    }
    stage.selectedGroups = selectGroups(stage.groupScores);
    return stage;
}

// Scans the scores downwards and the groups upwards, so equal scores go to the lower group number:
// groups 2 and 5 at 20 and group 1 at 18 come out as 2, 5, 1, as far as there are places.
std::array<int, EppBank::SelectedGroupCount>
EppScoring::selectGroups(const std::array<int, EppBank::GroupCount>& groupScores) {
    std::array<int, EppBank::SelectedGroupCount> selected{};
    std::size_t count = 0;
    for (int s = MaxScore; s >= 0 && count < selected.size(); --s)
        for (int g = 1; g <= EppBank::GroupCount && count < selected.size(); ++g)
            if (groupScores[static_cast<std::size_t>(g - 1)] == s)
                selected[count++] = g;
    // Scores out of 0..28 cannot come from valid answers; fill up with the lowest groups not chosen.
    for (int g = 1; g <= EppBank::GroupCount && count < selected.size(); ++g)
        if (std::find(selected.begin(), selected.begin() + static_cast<long>(count), g) ==
            selected.begin() + static_cast<long>(count))
            selected[count++] = g;
    return selected;
}

// Repeats stage 1 from the same answers, then refines the group scores into category scores with
// the selected questions.
EppResults EppScoring::score(const EppAnswers& answers, const std::optional<EppNorms>& norms) {
    const EppStage1 stage = stage1(answers);
    EppResults results;
    results.groupScores = stage.groupScores;
    results.selectedGroups = stage.selectedGroups;
    results.ComptesReponses = stage.distribution;

    for (int q = EppBank::FirstSelectedQuestion; q <= EppBank::QuestionCount; ++q) {
        const auto value = validAnswer(answers, q);
        if (!value)
            continue; // not asked
        ++results.ComptesReponses[distributionIndex(*value)];
        const int category = EppBank::category(q);
        // Categories go in pairs, an odd one with the even one after it: 5 gives 6 and 6 gives 5.
        const int other = category % 2 == 1 ? category + 1 : category - 1;
        results.adjustments[static_cast<std::size_t>(category - 1)] += ownCategoryPoints(*value);
        // A clear yes also counts against the partner: an answer of 4 adds 3 to the category and
        // takes 1 from the other.
        if (*value >= 3)
            results.adjustments[static_cast<std::size_t>(other - 1)] -= 1;
    }

    for (int k = 1; k <= EppBank::CategoryCount; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const int group = EppBank::categoryInfo(k).group;
        // Categories of one group start from the same score and differ only by their adjustments.
        // A negative sum, such as 3 - 5, becomes 0, which rank can still find.
        const int score = results.groupScores[static_cast<std::size_t>(group - 1)] + results.adjustments[i];
        results.scores[i] = score < 0 ? 0 : score;
        results.classes[i] = norms ? norms->classOf(k, results.scores[i]) : normClass(results.scores[i], {});
    }
    results.ScoreEPP = formatScoreEPP(results.scores);
    results.ranking = rank(results.scores);
    results.comparisonOrder = comparisonOrder(results.classes);
    results.norms = norms;
    return results;
}

// Stores the score line and the distribution in the passation, replacing what was there; the rest
// is only in the returned results.
EppResults EppScoring::scorePassation(Passation& passation, const std::optional<EppNorms>& norms) {
    EppResults results = score(passation.ReponsesEPP, norms);
    passation.ScoreEPP = results.ScoreEPP;
    passation.ComptesReponses = results.ComptesReponses;
    return results;
}

// Two digits and a blank for each category, the last included: 7 and 12 give "07 12 ".
std::string EppScoring::formatScoreEPP(const std::array<int, EppBank::CategoryCount>& scores) {
    std::string line;
    for (int score : scores)
        line += zeroPadded(score, 2) + " ";
    return line;
}

// Ties keep category order. A score above MaxScore gets no place and leaves a 0 at the end.
std::array<int, EppBank::CategoryCount> EppScoring::rank(const std::array<int, EppBank::CategoryCount>& scores) {
    std::array<int, EppBank::CategoryCount> ranking{};
    std::size_t count = 0;
    for (int s = MaxScore; s >= 0; --s)
        for (int k = 1; k <= EppBank::CategoryCount; ++k)
            if (scores[static_cast<std::size_t>(k - 1)] == s)
                ranking[count++] = k;
    return ranking;
}

// Within a class the order is by category number, not by score. A class outside 1 to 5 is left
// out, again with zeros at the end.
std::array<int, EppBank::CategoryCount>
EppScoring::comparisonOrder(const std::array<int, EppBank::CategoryCount>& classes) {
    std::array<int, EppBank::CategoryCount> order{};
    std::size_t count = 0;
    for (int c = 5; c >= 1; --c)
        for (int k = 1; k <= EppBank::CategoryCount; ++k)
            if (classes[static_cast<std::size_t>(k - 1)] == c)
                order[count++] = k;
    return order;
}

} // namespace oribel

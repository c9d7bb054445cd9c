// EPP5 scoring over the 30 answers of ReponsesEPP.
#include "personality/Epp5Scoring.h"

#include "station/Passation.h"
#include "storage/TextFormat.h"

#include <algorithm>

namespace oribel {

// An unanswered question adds nothing to any total. An answer of 0 leaves the score alone too, but
// on a statement it is still counted in the distribution.
Epp5Results Epp5Scoring::score(const EppAnswers& answers) {
    Epp5Results results;
    for (int q = 1; q <= Epp5Bank::QuestionCount; ++q) {
        const auto& answer = answers[static_cast<std::size_t>(q)];
        if (!answer || !Epp5Bank::validAnswer(q, *answer))
            continue;
        results.scores[static_cast<std::size_t>(Epp5Bank::question(q).itemCode - 1)] += *answer;
        // Lists stay out of the counters: they may be answered 3 or 4, for which 2 - value is
        // negative and no index exists.
        if (q <= Epp5Bank::StatementCount)
            ++results.ComptesReponses[distributionIndex(*answer)];
    }
    results.ScoreEPP5 = formatScoreEPP5(results.scores);
    results.ranking = rank(results.scores);
    return results;
}

Epp5Results Epp5Scoring::scorePassation(Passation& passation) {
    Epp5Results results = score(passation.ReponsesEPP);
    passation.ScoreEPP5 = results.ScoreEPP5;
    // The passation's array is cleared first because the copy writes only the three counters of
    // this module.
    passation.ComptesReponses.fill(0);
    std::copy(results.ComptesReponses.begin(), results.ComptesReponses.end(), passation.ComptesReponses.begin());
    return results;
}

Epp5Results Epp5Scoring::fromPassation(const Passation& passation) {
    Epp5Results results;
    results.scores = readScoreEPP5(passation.ScoreEPP5);
    results.ranking = rank(results.scores);
    std::copy_n(passation.ComptesReponses.begin(), results.ComptesReponses.size(), results.ComptesReponses.begin());
    results.ScoreEPP5 = passation.ScoreEPP5;
    return results;
}

std::string Epp5Scoring::formatScoreEPP5(const std::array<int, Epp5Bank::CategoryCount>& scores) {
    std::string line;
    for (int score : scores)
        line += " " + zeroPadded(score, 2);
    return line;
}

std::array<int, Epp5Bank::CategoryCount> Epp5Scoring::readScoreEPP5(std::string_view line) {
    std::array<int, Epp5Bank::CategoryCount> scores{};
    for (std::size_t k = 0; k < scores.size(); ++k) {
        // Each field takes three characters, a blank and two digits, so k = 5 starts at index 16.
        // The length test matters because substr() throws when the start lies past the end of a
        // short line.
        const std::size_t at = 3 * k + 1;
        const std::string_view field = at < line.size() ? line.substr(at, 2) : std::string_view();
        const long value = parseInteger(field).value_or(0);
        scores[k] = static_cast<int>(std::clamp(value, 0L, static_cast<long>(Epp5Bank::MaxScore)));
    }
    return scores;
}

std::array<int, Epp5Bank::CategoryCount> Epp5Scoring::rank(const std::array<int, Epp5Bank::CategoryCount>& scores) {
    std::array<int, Epp5Bank::CategoryCount> ranking{};
    std::size_t count = 0;
    // Walks the scores from 12 down to 0 and takes the matching codes in TieOrder. Scores 3, 12,
    // 0, 7, 8, 11 rank as 2, 6, 5, 4, 1, 3. A score outside 0..12 would never match and leave a
    // code 0 in the ranking, which callers turn into index -1.
    for (int s = Epp5Bank::MaxScore; s >= 0; --s)
        for (int code : Epp5Bank::TieOrder)
            if (scores[static_cast<std::size_t>(code - 1)] == s && count < ranking.size())
                ranking[count++] = code;
    return ranking;
}

} // namespace oribel

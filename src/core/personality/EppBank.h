// The EPP item bank, built into the program: the 54 questions with their kind, item code and the
// masculine and feminine texts, the answer scales, and the twelve categories in six groups.
#pragma once

#include "reports/ChartBar.h"

#include <array>
#include <string>
#include <string_view>

namespace oribel {

enum class EppQuestionKind { Statement, WordList };

struct EppQuestion {
    int number;
    EppQuestionKind kind;
    // 1..6 (questions 1-30): the group fed; 11..62 (questions 31-54): group digit then category 1 or 2.
    int itemCode;
    std::string_view masculine;
    std::string_view feminine; // empty when both sexes read the masculine text
};

struct EppCategory {
    int number; // 1..12
    int itemCode;
    int group; // 1..6
    std::string_view heading;
    std::string_view chartLabel; // begins with a blank
    RgbColour colour;
    std::string_view description;
};

class EppBank {
public:
    static constexpr int QuestionCount = 54;
    static constexpr int AskedCount = 42;
    static constexpr int FirstSelectedQuestion = 31;
    static constexpr int SelectionQuestion = 30; // its answer fixes the selected groups
    static constexpr int GroupCount = 6;
    static constexpr int CategoryCount = 12;
    static constexpr int SelectedGroupCount = 3;
    static constexpr int MaxAnswer = 4;
    // Held by a question 31-54 that was not asked.
    static constexpr int NotAskedMark = 99;

    static constexpr std::string_view WordListLead = "Dans cette liste, combien de mots vous correspondent :";

    // Question 1..54; any other number is clamped into that range.
    static const EppQuestion& question(int number);
    static EppQuestionKind kind(int number) { return question(number).kind; }
    static int itemCode(int number) { return question(number).itemCode; }
    // The category group a question feeds (first digit of its item code).
    static int group(int number);
    // The category a question 31-54 feeds; 0 for questions 1-30.
    static int category(int number);

    // The text shown to a pupil of this sex: the feminine form for "F", the masculine one otherwise.
    // Word lists read the lead, CR LF, then the list (which begins with a blank).
    static std::string questionText(int number, std::string_view sexe);
    // Texts of questions 1..54 for one sex; index 0 is empty.
    static std::array<std::string, QuestionCount + 1> questionTexts(std::string_view sexe);

    // Category 1..12 (clamped).
    static const EppCategory& categoryInfo(int number);
    // The category of a group (1..6) and rank within it (1 or 2).
    static int categoryOf(int group, int rankInGroup) { return 2 * (group - 1) + rankInGroup; }

    // Caption of the answer button of value 0..4 ("Oui vraiment" .. "Pas du tout", "4 mots" .. "Pas de mot").
    static std::string_view answerLabel(EppQuestionKind kind, int value);
    // The five captions from left to right, that is for the values 4, 3, 2, 1, 0.
    static std::array<std::string_view, 5> answerLabels(EppQuestionKind kind);
};

} // namespace oribel

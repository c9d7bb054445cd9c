// The EPP5 item bank, built into the program: the 30 questions of the junior personality module (24
// statements, then 6 lists of four actions), their item codes, and the six categories.
#pragma once

#include "personality/EppBank.h"

#include <array>
#include <string>
#include <string_view>

namespace oribel {

enum class Epp5QuestionKind { Affirmation, ListeActions };

struct Epp5Question {
    int number;
    Epp5QuestionKind kind;
    int itemCode;             // the category fed, 1..6
    std::string_view text;    // a statement, or the lead of an action list
    std::string_view actions; // action lists only: the four actions shown under the lead
};

struct Epp5Category {
    int code;                    // 1..6
    std::string_view chartLabel; // result screen, padded to 24 characters
    RgbColour colour;
    std::string_view description;
    std::string_view reportLabel; // reports, two leading blanks, padded to 21 characters
};

class Epp5Bank {
public:
    static constexpr int QuestionCount = 30;
    static constexpr int StatementCount = 24; // questions 1-24; 25-30 are the action lists
    static constexpr int CategoryCount = 6;
    static constexpr int MaxStatementAnswer = 2;
    static constexpr int MaxActionAnswer = 4;
    static constexpr int MaxScore = 12; // four statements at 2 and one list at 4

    // Question 1..30; any other number is clamped into that range.
    static const Epp5Question& question(int number);
    static Epp5QuestionKind kind(int number) { return question(number).kind; }
    // A statement, or the lead of an action list, CR LF, and its four actions.
    static std::string questionText(int number);
    // Whether value is an answer that question can take: 0..2 for a statement, 0..4 for a list.
    static bool validAnswer(int number, int value);

    // Category 1..6 (clamped).
    static const Epp5Category& category(int code);
    // Categories in the order that breaks ties: manual, technical, care, social help, office work, sales.
    static constexpr std::array<int, CategoryCount> TieOrder{1, 2, 3, 4, 6, 5};

    struct AnswerButton {
        std::string_view caption;
        int value;
    };
    // The answer buttons of a kind, from left to right.
    static const std::array<AnswerButton, 3>& statementButtons();
    static const std::array<AnswerButton, 5>& actionButtons();
};

} // namespace oribel

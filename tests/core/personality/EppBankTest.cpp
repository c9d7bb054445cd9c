// Tests of the EPP item bank: sex forms, word-list texts, the scoring key and the category table.
#include "personality/EppBank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace oribel {
namespace {

// The feminine wording is used for "F" only; an empty sex gets the same text as "G". Question 1 is
// included as one whose wording has a single form, and word lists vary in the words while their
// lead stays fixed.
TEST(EppBank, QuestionTextFollowsThePupilsSex) {
    // Common to all the word lists. The line break belongs to the lead, and the words then start
    // with a space.
    const std::string lead = "Dans cette liste, combien de mots vous correspondent :\r\n";
    struct Case {
        int question;
        const char* sexe;
        std::string text;
    } cases[] = {
        {14, "F", "Si c'était possible, vous aimeriez ressembler à une femme d'affaires."},
        {14, "G", "Si c'était possible, vous aimeriez ressembler à un homme d'affaires."},
        {14, "", "Si c'était possible, vous aimeriez ressembler à un homme d'affaires."},
        {16, "F", "Si c'était possible, vous aimeriez être connue pour votre activité artistique."},
        {53, "F", "Vous êtes intéressée par un travail de secrétariat."},
        {53, "G", "Vous êtes intéressé par un travail de secrétariat."},
        {25, "F", lead + " Imaginative - Inventive - Artiste - Emotive"},
        {25, "G", lead + " Imaginatif - Inventif - Artiste - Emotif"},
        {30, "F", lead + " Bricoleuse - Ingénieuse - Adroite - Concrète"},
        {1, "F", "Vous aimez les activités où il faut réfléchir, raisonner, penser."},
        {47, "G", "Vous aimeriez une activité ou l'on soigne le corps des autres."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + " " + c.sexe);
        EXPECT_EQ(EppBank::questionText(c.question, c.sexe), c.text);
        // The whole set of texts is indexed by question number, so no shift is applied, and it
        // must agree with the single lookup.
        EXPECT_EQ(EppBank::questionTexts(c.sexe)[static_cast<std::size_t>(c.question)], c.text);
    }
}

TEST(EppBank, NineQuestionsHaveAFeminineForm) {
    // Both forms of every question are compared, which catches a variant added by mistake as well
    // as one that is missing. The six word lists all differ, along with statements 14, 16 and 53.
    std::vector<int> differing;
    for (int n = 1; n <= EppBank::QuestionCount; ++n)
        if (EppBank::questionText(n, "F") != EppBank::questionText(n, "G"))
            differing.push_back(n);
    EXPECT_EQ(differing, (std::vector<int>{14, 16, 25, 26, 27, 28, 29, 30, 53}));
}

TEST(EppBank, WordListsAreQuestions25To30WithTheirOwnCaptions) {
    for (int n = 1; n <= EppBank::QuestionCount; ++n) {
        const bool wordList = n >= 25 && n <= 30;
        EXPECT_EQ(EppBank::kind(n), wordList ? EppQuestionKind::WordList : EppQuestionKind::Statement) << n;
    }
    // Labels run from the strongest answer to the weakest, and the comparison depends on position.
    // For a word list, the label at index i stands for 4 - i words.
    EXPECT_EQ(EppBank::answerLabels(EppQuestionKind::Statement),
              (std::array<std::string_view, 5>{"Oui vraiment", "Oui ", "Sans plus", "Pas vraiment", "Pas du tout"}));
    EXPECT_EQ(EppBank::answerLabels(EppQuestionKind::WordList),
              (std::array<std::string_view, 5>{"4 mots", "3 mots", "2 mots", "1 mot", "Pas de mot"}));
}

// The key by group, as the questionnaire's documentation lists it for checking.
TEST(EppBank, EachGroupIsFedByFiveEarlyQuestionsAndEachCategoryByTwoLateOnes) {
    // Position in the list is the group number less one. Each group has four statements and one
    // word list, for instance 2, 7, 13, 20 and the list 30 for group 1, and the thirty questions
    // are each used once.
    const std::vector<std::set<int>> earlyByGroup = {
        {2, 7, 13, 20, 30},   {1, 6, 15, 22, 28}, {4, 9, 16, 24, 25},
        {10, 12, 17, 19, 26}, {3, 5, 14, 21, 29}, {8, 11, 18, 23, 27},
    };
    // Position is the category number less one. Twelve pairs cover questions 31 to 54 exactly
    // once, and two neighbouring categories make a group, so a selected group brings four late
    // questions.
    const std::vector<std::set<int>> lateByCategory = {
        {37, 50}, {32, 43}, {31, 45}, {36, 52}, {34, 46}, {39, 54},
        {40, 47}, {42, 49}, {35, 51}, {33, 44}, {41, 53}, {38, 48},
    };
    // Both tables are rebuilt from the bank by asking about each question in turn, so a question
    // filed in the wrong place shows up in two sets.
    std::vector<std::set<int>> early(6), late(12);
    for (int n = 1; n <= 30; ++n)
        early[static_cast<std::size_t>(EppBank::group(n) - 1)].insert(n);
    for (int n = 31; n <= EppBank::QuestionCount; ++n) {
        late[static_cast<std::size_t>(EppBank::category(n) - 1)].insert(n);
        // A late question can be reached through its category or its group. The two must agree, or
        // a question would be asked for one group and scored in another.
        EXPECT_EQ(EppBank::categoryInfo(EppBank::category(n)).group, EppBank::group(n)) << n;
    }
    EXPECT_EQ(early, earlyByGroup);
    EXPECT_EQ(late, lateByCategory);
}

TEST(EppBank, CategoriesCarryTheirHeadingLabelColourAndDescription) {
    // The two categories of a group share one colour.
    const struct {
        // The item code is the group followed by a rank of 1 or 2, while the category number runs
        // from 1 to 12. Code 42 is the second category of group 4, so its number is 3 x 2 + 2 = 8.
        int itemCode;
        int group;
        std::string heading;
        std::string chartLabel;
        RgbColour colour;
    } categories[] = {
        {11, 1, "CONCRET-MANUEL", " Concret manuel", {255, 0, 0}},
        {12, 1, "CONCRET-TECHNIQUE", " Concret technique", {255, 0, 0}},
        {21, 2, "INTELLECTUEL-SCIENCES", " Intellectuel sciences", {255, 255, 0}},
        {22, 2, "INTELLECTUEL-LETTRES", " Intellectuel lettres", {255, 255, 0}},
        {31, 3, "ART-PLASTIQUE", " Artiste plastique", {0, 255, 0}},
        {32, 3, "ART-SPECTACLE", " Artiste spectacle", {0, 255, 0}},
        {41, 4, "SOCIAL-SOIN", " Social soins", {0, 0, 0}},
        {42, 4, "SOCIAL-AIDE", " Social aide contact", {0, 0, 0}},
        {51, 5, "COMMERCE", " Commerce", {0, 0, 255}},
        {52, 5, "COMMANDEMENT", " Commandement", {0, 0, 255}},
        {61, 6, "BUREAU-ADMINISTRATION", " Bureau administration", {255, 0, 255}},
        {62, 6, "BUREAU-GESTION", " Bureau gestion", {255, 0, 255}},
    };
    for (int k = 1; k <= EppBank::CategoryCount; ++k) {
        // The table starts at index 0 and the categories at 1.
        const auto& expected = categories[k - 1];
        const EppCategory& c = EppBank::categoryInfo(k);
        SCOPED_TRACE(k);
        EXPECT_EQ(c.number, k);
        EXPECT_EQ(c.itemCode, expected.itemCode);
        // Splitting the code gives back its two parts: 42 / 10 = 4 and 42 % 10 = 2, which must
        // lead to category 8 again.
        EXPECT_EQ(EppBank::categoryOf(expected.itemCode / 10, expected.itemCode % 10), k);
        EXPECT_EQ(c.group, expected.group);
        EXPECT_EQ(c.heading, expected.heading);
        EXPECT_EQ(c.chartLabel, expected.chartLabel);
        EXPECT_EQ(c.colour, expected.colour);
        // Each description opens with its own heading, so a text attached to the wrong category
        // fails here.
        EXPECT_TRUE(c.description.starts_with(expected.heading + " : ")) << c.description;
    }
    // One description is checked in full, the others by their opening only.
    EXPECT_EQ(EppBank::categoryInfo(7).description,
              "SOCIAL-SOIN : l'atmosphère des salles de soins, le contact avec la maladie ne vous gènent pas. Vous "
              "vous proposez de soulager la douleur, vous ne répugnez pas au contact du corps de l'autre. Avez-vous "
              "le dynamisme nécessaire ?");
}

} // namespace
} // namespace oribel

// The EPP module across its screens: walk, scoring, result texts, navigation and the end of the module.
#include "personality/EppSession.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"

#include <filesystem>
#include <set>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// Drives one EppSession through its public calls and checks what it leaves in the station, the
// navigator, the progress display, the dialogs and the printer.
class EppSessionTest : public StationFixture {
protected:
    void SetUp() override {
        startLocal();
        Passation& p = station->passation;
        // Sex and situation decide which norms apply: a girl in Seconde is compared with the
        // FILSPT population. They also appear in the first line of the saved file.
        p.Sexe = Sexe::Fille;
        p.Situation = "Seconde";
        module = std::make_unique<EppSession>(*station, navigator, progress);
    }
    // Answers every question shown with `value` until the walk is complete.
    void answerAll(int value) {
        module->commencer();
        // 42 answers complete a walk: questions 1-30, then the twelve questions of the three
        // selected groups. Scoring and the move to the results screen follow from the last one.
        for (int i = 0; i < 42; ++i)
            module->repondre(value);
    }
    // Call this before the walk, so that the norms are in place when the last answer triggers the
    // scoring. copy_file refuses to overwrite, so a second call in the same test would throw.
    void shipNorms() {
        std::filesystem::copy_file(std::filesystem::path(ORIBEL_SOURCE_DATA) / "OribelFrance.etl", file("ORIBEL.ETL"));
    }

    RecordingNavigator navigator;
    RecordingProgress progress;
    // Declared after the navigator and the progress display it works with, so it is destroyed
    // before them.
    std::unique_ptr<EppSession> module;
};

} // namespace

TEST_F(EppSessionTest, PresentationStartsTheQuestionnaire) {
    EXPECT_EQ(module->textesPresentation()[2],
              "Faites lire votre bilan à votre entourage, discutez-le en famille, discutez-en surtout avec la ou le "
              "Psychologue de l'Education Nationale (spécialité éducation, développement et conseil en orientation "
              "scolaire et professionnelle).");
    // Enter, space and S in either case start the questionnaire. The calls are cleared on every
    // turn so that each key is judged alone.
    for (char32_t key : {U'\r', U' ', U'S', U's'}) {
        navigator.calls.clear();
        module->presentationCharacter(key);
        EXPECT_EQ(navigator.calls, Strings{"show oribel_Epp"});
    }
    navigator.calls.clear();
    module->presentationCharacter(U'x');
    EXPECT_TRUE(navigator.calls.empty());
    // Four starts in a row still leave the pupil on the first question.
    EXPECT_EQ(module->questionnaire().counterText(), " 1 /42");
}

TEST_F(EppSessionTest, CompleteWalkScoresAndWritesTheLastPassation) {
    answerAll(4);
    EXPECT_EQ(navigator.calls.back(), "show ORIBEL_ResEpp");
    EXPECT_EQ(station->passation.ScoreEPP, "24 24 24 24 24 24 20 20 20 20 20 20 ");
    // Groups 1 to 3 tie first: the second stage asks their twelve questions, the others are marked 99.
    Strings save = {"WORIBEL;F;00;Seconde;09/03/26;"};
    // The twelve questions from 31 on that belong to groups 1, 2 and 3, four per group.
    const std::set<int> asked = {31, 32, 34, 36, 37, 39, 43, 45, 46, 50, 52, 54};
    for (int n = 1; n <= 54; ++n)
        save.push_back(n <= 30 || asked.contains(n) ? " 4 " : " 99 ");
    save.insert(save.end(), {"", "", "", ""});
    // The comparison is byte for byte, line ends included: one header line, 54 answer lines and
    // the four closing lines.
    EXPECT_EQ(readBytes(file("WORIBEL.SOS")), crlf(save));
}

TEST_F(EppSessionTest, RankedListAndBarsStandLevel) {
    answerAll(4);
    const Strings lines = module->lignesClassement();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "");
    // The list is indexed by rank from 1, while the bars below count from 0: lines[1] and bars[0]
    // are the same category.
    EXPECT_EQ(lines[1], " Concret manuel         24"); // the score at column 25
    EXPECT_EQ(lines[12], " Bureau gestion         20");
    const auto bars = module->barresClassement(2.25);
    ASSERT_EQ(bars.size(), 12u);
    EXPECT_DOUBLE_EQ(bars[0].x1, 10);
    // A bar ends at 200 units per point times the scale: 200 * 24 * 2.25 = 10800. The left edge
    // stays at 10 whatever the scale, and rows are 165 units apart before scaling.
    EXPECT_DOUBLE_EQ(bars[0].x2, 200 * 24 * 2.25);
    EXPECT_DOUBLE_EQ(bars[0].y, 190 * 2.25);
    EXPECT_DOUBLE_EQ(bars[11].y, (190 + 165 * 11) * 2.25);
    EXPECT_EQ(bars[0].colour.red, 255);
    // The ranking equals the category order here, 24 for categories 1-6 and 20 for 7-12, so
    // bars[6] is category 7.
    EXPECT_EQ(bars[6].colour.red, 0); // social: black
}

TEST_F(EppSessionTest, ComparisonNeedsTheNorms) {
    answerAll(2);
    // shipNorms was not called, so there are no classes to compare with and the next screen is
    // Oribel_ResEpp2, without a stop at Oribel_EtlEpp.
    EXPECT_FALSE(module->comparaisonDisponible());
    navigator.calls.clear();
    module->suiteResultats(true);
    EXPECT_EQ(navigator.calls, Strings{"show Oribel_ResEpp2"});
    EXPECT_TRUE(station->passation.ModuleTermine);
}

TEST_F(EppSessionTest, ComparisonRowsGoFromTheHighestClass) {
    shipNorms();
    answerAll(3);
    ASSERT_TRUE(module->comparaisonDisponible());
    // Scores 17 in categories 1-6 and 15 in 7-12, placed by the limits of the girls in lycée.
    EXPECT_EQ(module->resultats().classes, (std::array<int, 12>{5, 5, 4, 4, 5, 5, 4, 3, 5, 4, 4, 4}));
    // Classes come first, scores do not matter: Commerce, with 15 points in class 5, stands before
    // Intellectuel sciences, with 17 points in class 4. The same 15 gives class 5, 4 or 3 because
    // the limits differ from one category to another.
    EXPECT_EQ(module->ordreComparaison(), (std::array<int, 12>{1, 2, 5, 6, 9, 3, 4, 7, 10, 11, 12, 8}));
    EXPECT_EQ(module->lignesComparaison(),
              (Strings{"", "", "", "", " Concret manuel         17 cat: 5", " Concret technique      17 cat: 5",
                       " Artiste plastique      17 cat: 5", " Artiste spectacle      17 cat: 5",
                       " Commerce               15 cat: 5", " Intellectuel sciences  17 cat: 4",
                       " Intellectuel lettres   17 cat: 4", " Social soins           15 cat: 4",
                       " Commandement           15 cat: 4", " Bureau administration  15 cat: 4",
                       " Bureau gestion         15 cat: 4", " Social aide contact    15 cat: 3"}));
    const auto bars = module->barresComparaison(1.0);
    ASSERT_EQ(bars.size(), 12u);
    // Length shows the class and not the score: 1000 units per class at scale 1, so 5000, 4000 and
    // 3000 for classes 5, 4 and 3.
    EXPECT_DOUBLE_EQ(bars[0].x2, 5000);
    EXPECT_DOUBLE_EQ(bars[0].y, 730);
    EXPECT_DOUBLE_EQ(bars[5].x2, 4000);
    EXPECT_DOUBLE_EQ(bars[11].x2, 3000);
    EXPECT_DOUBLE_EQ(bars[11].y, 730 + 165 * 11);
    EXPECT_EQ(module->texteComparaison(),
              "(Répartition dans chaque catégorie        1: 10%    2: 20%     3: 40%    4: 20%    5: 10% de la "
              "population)\r\nVous êtes comparée à des filles, élèves de lycée (étalonnage de démonstration - "
              "France)");

    navigator.calls.clear();
    // With norms at hand, true leads to the comparison screen and false goes on to Oribel_ResEpp2.
    module->suiteResultats(true);
    module->suiteResultats(false);
    EXPECT_EQ(navigator.calls, (Strings{"show Oribel_EtlEpp", "show Oribel_ResEpp2"}));
}

TEST_F(EppSessionTest, DescriptionsFollowTheRanking) {
    answerAll(0);
    // The argument is the rank of the first text wanted. With answers of 0 all scores tie, so the
    // ranking is the category order: 1 starts at category 1, and index 5 from rank 7 is category
    // 12.
    const auto first = module->descriptions(1);
    const auto last = module->descriptions(7);
    EXPECT_EQ(first[0].substr(0, 16), "CONCRET-MANUEL :");
    EXPECT_EQ(last[5].substr(0, 16), "BUREAU-GESTION :");
}

// With mode 0 the pupil is asked whether to print the results and, after a yes, whether to add the
// answers page. Mode 1 asks nothing and prints nothing, yet leaves NonImprime false.
TEST_F(EppSessionTest, EndOfModuleAsksToPrintAndReturnsToTheChoice) {
    struct Case {
        int mode;
        std::vector<DialogAnswer> answers;
        std::size_t asked;
        bool nonImprime;
        bool imprimerReponses;
        std::size_t documents; // the results, then the answers page
    } cases[] = {
        {0, {DialogAnswer::Yes, DialogAnswer::Yes}, 2, false, true, 2},
        {0, {DialogAnswer::Yes, DialogAnswer::No}, 2, false, false, 1},
        {0, {DialogAnswer::No}, 1, true, false, 0},
        {1, {}, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        station->passation.ModeImpression = c.mode;
        station->passation.NonImprime = false;
        // Starts at the opposite of the expected value, so the check below passes only if
        // finModule has set it.
        station->ImprimerReponses = !c.imprimerReponses;
        station->EditionComplete = false;
        answerAll(3);
        dialogs.clear();
        for (DialogAnswer answer : c.answers)
            dialogs.answerMessage(answer);
        // The walk itself records navigator calls, so the records are emptied just before the call
        // under test.
        navigator.calls.clear();
        progress.calls.clear();
        printer.documents.clear();
        module->finModule();
        EXPECT_EQ(printer.documents.size(), c.documents);
        EXPECT_EQ(progress.calls, (c.documents ? Strings{"show", "hide"} : Strings{}));
        ASSERT_EQ(dialogs.asked().size(), c.asked);
        if (c.asked > 0) {
            EXPECT_EQ(dialogs.asked()[0].title, "Impression Oribel EPP");
            EXPECT_EQ(dialogs.asked()[0].text,
                      "Vos résultats peuvent s'imprimer\r\nVérifiez l'imprimante et cliquez sur OUI\r\n\r\nSi vous "
                      "n'avez pas d'imprimante connectée \r\nou si vous ne souhaitez pas imprimer vos résultats, "
                      "cliquez sur NON");
        }
        if (c.asked > 1) {
            EXPECT_EQ(dialogs.asked()[1].title, "Impression des réponses");
            // Set once the second question has been put, even when the answer to it is no.
            EXPECT_TRUE(station->EditionComplete);
            EXPECT_EQ(station->ImprimerReponses, c.imprimerReponses);
        }
        EXPECT_EQ(station->passation.NonImprime, c.nonImprime);
        EXPECT_TRUE(station->passation.ModuleTermine);
        // The screens close from the last one back to the questionnaire before the choice screen
        // is shown. This order is the same whether or not anything was printed.
        EXPECT_EQ(navigator.calls, (Strings{"termine 0", "close Oribel_ResEpp3", "close Oribel_ResEpp2", "close Oribel_EtlEpp",
                                            "close ORIBEL_ResEpp", "close oribel_Epp", "show Oribel_choix"}));
        // The questionnaire is back at its start, which lets the same session serve the next case
        // of the loop.
        EXPECT_EQ(module->questionnaire().currentQuestion(), 1);
    }
}

TEST_F(EppSessionTest, StopAbandonsAndTheNextEppStartsAgain) {
    module->commencer();
    for (int i = 0; i < 27; ++i)
        module->repondre(3);
    // After 27 answers question 28 is on screen; r goes back one question, to 27.
    module->questionnaireCharacter(U'r');
    EXPECT_EQ(module->questionnaire().currentQuestion(), 27);
    navigator.calls.clear();
    module->questionnaireCharacter(U'S');
    EXPECT_EQ(navigator.calls, (Strings{"close oribel_Epp", "show Oribel_choix"}));
    // Stopping wipes the answers already given, not just the position in the walk.
    for (int q = 1; q <= 54; ++q)
        EXPECT_FALSE(station->passation.ReponsesEPP[q]) << q;
    module->commencer();
    EXPECT_EQ(module->questionnaire().counterText(), " 1 /42");
    EXPECT_EQ(module->questionnaire().captionKind(), EppQuestionKind::Statement);
    // Abandoning before the end writes no save file.
    EXPECT_FALSE(std::filesystem::exists(file("WORIBEL.SOS")));
}

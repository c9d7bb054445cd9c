// The EPP module across its screens: walk, scoring, result texts, navigation and the end of the module.
#include "personality/EppSession.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"

#include <filesystem>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

class EppSessionTest : public StationFixture {
protected:
    void SetUp() override {
        startLocal();
        Passation& p = station->passation;
        p.Sexe = Sexe::Fille;
        p.Situation = "Seconde";
        module = std::make_unique<EppSession>(*station, navigator, progress);
    }
    // Answers every question shown with `value` until the walk is complete.
    void answerAll(int value) {
        module->commencer();
        for (int i = 0; i < 42; ++i)
            module->repondre(value);
    }
    void shipNorms() {
        std::filesystem::copy_file(std::filesystem::path(ORIBEL_SOURCE_DATA) / "OribelFrance.etl", file("ORIBEL.ETL"));
    }

    RecordingNavigator navigator;
    RecordingProgress progress;
    std::unique_ptr<EppSession> module;
};

} // namespace

TEST_F(EppSessionTest, PresentationStartsTheQuestionnaire) {
    EXPECT_EQ(module->textesPresentation()[2],
              "Faites lire votre bilan à votre entourage, discutez-le en famille, discutez-en surtout avec " +
                  station->Interlocuteur + ".");
    for (char32_t key : {U'\r', U' ', U'S', U's'}) {
        navigator.calls.clear();
        module->presentationCharacter(key);
        EXPECT_EQ(navigator.calls, Strings{"show oribel_Epp"});
    }
    navigator.calls.clear();
    module->presentationCharacter(U'x');
    EXPECT_TRUE(navigator.calls.empty());
    EXPECT_EQ(module->questionnaire().counterText(), " 1 /42");
}

TEST_F(EppSessionTest, CompleteWalkScoresAndWritesTheLastPassation) {
    answerAll(4);
    EXPECT_EQ(navigator.calls.back(), "show ORIBEL_ResEpp");
    EXPECT_EQ(station->passation.ScoreEPP, "24 24 24 24 24 24 20 20 20 20 20 20 ");
    const std::string saved = readBytes(file("WORIBEL.SOS"));
    EXPECT_EQ(saved.substr(0, 31), "WORIBEL;F;00;Seconde;09/03/26;\r");
    EXPECT_NE(saved.find("\r\n 4 \r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\n 99 \r\n"), std::string::npos);
}

TEST_F(EppSessionTest, RankedListAndBarsStandLevel) {
    answerAll(4);
    const Strings lines = module->lignesClassement();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], " Concret manuel         24"); // the score at column 25
    EXPECT_EQ(lines[12], " Bureau gestion         20");
    const auto bars = module->barresClassement(2.25);
    ASSERT_EQ(bars.size(), 12u);
    EXPECT_DOUBLE_EQ(bars[0].x1, 10);
    EXPECT_DOUBLE_EQ(bars[0].x2, 200 * 24 * 2.25);
    EXPECT_DOUBLE_EQ(bars[0].y, 190 * 2.25);
    EXPECT_DOUBLE_EQ(bars[11].y, (190 + 165 * 11) * 2.25);
    EXPECT_EQ(bars[0].colour.red, 255);
    EXPECT_EQ(bars[6].colour.red, 0); // social: black
}

TEST_F(EppSessionTest, ComparisonNeedsTheNorms) {
    answerAll(2);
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
    const auto order = module->ordreComparaison();
    const auto& classes = module->resultats().classes;
    for (std::size_t r = 1; r < order.size(); ++r) {
        const int previous = classes[order[r - 1] - 1];
        const int current = classes[order[r] - 1];
        EXPECT_TRUE(previous > current || (previous == current && order[r - 1] < order[r])) << r;
    }
    const Strings lines = module->lignesComparaison();
    ASSERT_EQ(lines.size(), 16u);
    const int first = order[0];
    EXPECT_EQ(lines[4].substr(lines[4].size() - 7), " cat: " + std::to_string(classes[first - 1]));
    const auto bars = module->barresComparaison(1.0);
    EXPECT_DOUBLE_EQ(bars[0].x2, 1000.0 * classes[first - 1]);
    EXPECT_DOUBLE_EQ(bars[0].y, 730);
    const std::string comparison = module->texteComparaison();
    EXPECT_EQ(comparison.substr(comparison.find("\r\n") + 2), "Vous êtes comparée à" + module->normes().norms->title);

    navigator.calls.clear();
    module->suiteResultats(true);
    module->suiteResultats(false);
    EXPECT_EQ(navigator.calls, (Strings{"show Oribel_EtlEpp", "show Oribel_ResEpp2"}));
}

TEST_F(EppSessionTest, DescriptionsFollowTheRanking) {
    answerAll(0);
    const auto first = module->descriptions(1);
    const auto last = module->descriptions(7);
    EXPECT_EQ(first[0].substr(0, 16), "CONCRET-MANUEL :");
    EXPECT_EQ(last[5].substr(0, 16), "BUREAU-GESTION :");
}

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
        station->ImprimerReponses = !c.imprimerReponses;
        station->EditionComplete = false;
        answerAll(3);
        dialogs.clear();
        for (DialogAnswer answer : c.answers)
            dialogs.answerMessage(answer);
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
            EXPECT_TRUE(station->EditionComplete);
            EXPECT_EQ(station->ImprimerReponses, c.imprimerReponses);
        }
        EXPECT_EQ(station->passation.NonImprime, c.nonImprime);
        EXPECT_TRUE(station->passation.ModuleTermine);
        EXPECT_EQ(navigator.calls, (Strings{"termine 0", "close Oribel_ResEpp3", "close Oribel_ResEpp2", "close Oribel_EtlEpp",
                                            "close ORIBEL_ResEpp", "close oribel_Epp", "show Oribel_choix"}));
        EXPECT_EQ(module->questionnaire().currentQuestion(), 1);
    }
}

TEST_F(EppSessionTest, StopAbandonsAndTheNextEppStartsAgain) {
    module->commencer();
    for (int i = 0; i < 27; ++i)
        module->repondre(3);
    module->questionnaireCharacter(U'r');
    EXPECT_EQ(module->questionnaire().currentQuestion(), 27);
    navigator.calls.clear();
    module->questionnaireCharacter(U'S');
    EXPECT_EQ(navigator.calls, (Strings{"close oribel_Epp", "show Oribel_choix"}));
    for (int q = 1; q <= 54; ++q)
        EXPECT_FALSE(station->passation.ReponsesEPP[q]) << q;
    module->commencer();
    EXPECT_EQ(module->questionnaire().counterText(), " 1 /42");
    EXPECT_EQ(module->questionnaire().captionKind(), EppQuestionKind::Statement);
    EXPECT_FALSE(std::filesystem::exists(file("WORIBEL.SOS")));
}

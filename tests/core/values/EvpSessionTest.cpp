// The EVP module across its screens: mouse and keyboard answers with the look of the boxes, back and STOP,
// the scoring with the last-passation file, the result screen and the end of the module.
#include "values/EvpSession.h"
#include "station/ModuleRegistry.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"
#include "values/EvpModule.h"

#include <filesystem>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// Same arrangement as for the ELA module, with the passation of a girl in Seconde and without the
// junior series.
class EvpSessionTest : public StationFixture {
protected:
    void SetUp() override {
        startLocal();
        Passation& p = station->passation;
        p.Sexe = Sexe::Fille;
        p.Situation = "Seconde";
        module = std::make_unique<EvpSession>(*station, navigator, progress);
    }
    // Plays a whole run from a fresh start. The 28th click gives the scores, so the result methods
    // can be called straight afterwards.
    void answerAllByMouse(Cote cote) {
        module->commencer();
        for (int q = 1; q <= 28; ++q)
            module->cliquer(cote);
    }

    RecordingNavigator navigator;
    RecordingProgress progress;
    std::unique_ptr<EvpSession> module;
};

TEST_F(EvpSessionTest, PresentationKeysStartQuestionOneWithTheFirstPair) {
    station->Interlocuteur = "la conseillère d'orientation";
    const Strings texts = module->textesPresentation();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Ce module part du principe suivant :");
    EXPECT_NE(texts[1].find("des VALEURS.\r\n\r\nLes VALEURS que vous allez explorer"), std::string::npos);
    EXPECT_EQ(texts[2], "Ce module comporte 28 questions.\r\nL'ordinateur vous permettra de les classer par ordre de "
                        "préférence. Vous connaîtrez ainsi votre propre SYSTEME DE VALEURS ...\r\nLors de la rencontre "
                        "avec la conseillère d'orientation, vous pourrez discuter de vos VALEURS et voir si certains "
                        "métiers peuvent y répondre plus que d'autres.");
    // S starts the questions here, although on the question screen the same key stops the module.
    // The calls are cleared for each key so that each must show the screen by itself.
    for (char32_t key : {U'\r', U' ', U'S', U's'}) {
        navigator.calls.clear();
        module->presentationCharacter(key);
        EXPECT_EQ(navigator.calls, Strings{"show oribel_Evp"});
    }
    navigator.calls.clear();
    module->presentationCharacter(U'x');
    EXPECT_TRUE(navigator.calls.empty());

    // Right after a start the counter reads "1 / 28"; once an answer or a step back has moved it,
    // the spacing changes to " 2 /28".
    EXPECT_EQ(module->compteur(), "1 / 28");
    // The names begin with a line break, which is part of the text to compare.
    EXPECT_EQ(module->nomCase(Cote::Gauche), "\r\nLA SECURITE");
    EXPECT_EQ(module->nomCase(Cote::Droite), "\r\nLA SATISFACTION INTELLECTUELLE");
    EXPECT_EQ(module->definitionCase(Cote::Gauche), "SECURITE : tendance à rechercher un emploi stable.");
    EXPECT_EQ(EvpSession::texteQuestion(),
              "\r\nVoici deux valeurs\r\nChoisissez celle que vous attendez d'un métier en priorité.");
}

TEST_F(EvpSessionTest, MouseAnswersMoveOnWithTheCounterAndBackStopsAtOne) {
    module->commencer();
    module->cliquer(Cote::Droite);
    // choix() holds the number of the value, not the side: question 1 offers value 2 on the left
    // and value 8 on the right.
    EXPECT_EQ(module->choix()[1], 8);
    EXPECT_EQ(module->compteur(), " 2 /28");
    EXPECT_EQ(module->nomCase(Cote::Gauche), "\r\nL'ALTRUISME");
    // Eleven answers, for questions 2 to 12, lead to question 13.
    for (int q = 2; q <= 12; ++q)
        module->cliquer(Cote::Gauche);
    EXPECT_EQ(module->compteur(), " 13 /28");
    module->retour();
    EXPECT_EQ(module->compteur(), " 12 /28");
    // Eleven steps are enough to go from question 12 to 1; the other four must have no effect.
    for (int i = 0; i < 15; ++i)
        module->retour();
    EXPECT_EQ(module->compteur(), " 1 /28");
    EXPECT_EQ(module->nomCase(Cote::Droite), "\r\nLA SATISFACTION INTELLECTUELLE");
    // Moving between questions asks nothing of the navigator; the screen was shown once, at the
    // start.
    EXPECT_EQ(navigator.calls, Strings{"show oribel_Evp"});
}

TEST_F(EvpSessionTest, KeyboardSelectsWithArrowsAndAnswersWithEnterOnly) {
    module->commencer();
    // The default AspectCase is the look of a box at rest, and the boxes must come back to it
    // after an answer by keyboard.
    const AspectCase repos{};
    EXPECT_EQ(module->aspect(Cote::Gauche), repos);

    // Enter before any arrow does nothing but make the boxes opaque.
    module->touche(ToucheEvp::Entree);
    EXPECT_EQ(module->questionCourante(), 1);
    EXPECT_TRUE(module->aspect(Cote::Gauche).opaque);
    EXPECT_FALSE(module->choix()[1].has_value());

    module->touche(ToucheEvp::Gauche);
    module->touche(ToucheEvp::Gauche); // stays on the left
    // The chosen side turns yellow with black ink and the other dark. Pressing the same arrow
    // twice does not toggle them.
    EXPECT_EQ(module->aspect(Cote::Gauche), (AspectCase{true, FondCase::Jaune, EncreCase::Noir}));
    EXPECT_EQ(module->aspect(Cote::Droite).fond, FondCase::Sombre);
    module->touche(ToucheEvp::Entree);
    // Value 2 is the left box of question 1, the same numbering as for an answer by mouse.
    EXPECT_EQ(module->choix()[1], 2);
    EXPECT_EQ(module->compteur(), " 2 /28");
    EXPECT_EQ(module->aspect(Cote::Gauche), repos);
    EXPECT_EQ(module->aspect(Cote::Droite), repos);

    // After an answer the selection must be made again; the side is back on the right.
    module->touche(ToucheEvp::Entree);
    // The earlier arrow no longer counts: Enter alone leaves question 2 unanswered, so a repeated
    // Enter cannot run through the questions.
    EXPECT_EQ(module->questionCourante(), 2);
    module->touche(ToucheEvp::Droite);
    module->touche(ToucheEvp::Droite);
    module->touche(ToucheEvp::Entree);
    // Question 2 has value 3 on the right and value 4 on the left, which the click further down
    // will choose.
    EXPECT_EQ(module->choix()[2], 3);

    // toucheDe turns a typed character into a key of the session; r steps back from question 3 to
    // question 2.
    module->touche(EvpSession::toucheDe(U'r'));
    EXPECT_EQ(module->compteur(), " 2 /28");
    EXPECT_EQ(module->aspect(Cote::Gauche), (AspectCase{false, FondCase::Sarcelle, EncreCase::Blanc}));
    EXPECT_EQ(module->choix()[2], 3) << "kept until answered again";
    // A click answers at once, without a selection, and replaces the 3 given by keyboard.
    module->cliquer(Cote::Gauche);
    EXPECT_EQ(module->choix()[2], 4);
    EXPECT_EQ(module->aspect(Cote::Gauche).encre, EncreCase::BordureInactive);

    navigator.calls.clear();
    module->touche(EvpSession::toucheDe(U'S'));
    EXPECT_EQ(navigator.calls, (Strings{"close oribel_Evp", "show Oribel_choix"}));
    // Two answers are not a full run, so stopping writes no score.
    EXPECT_EQ(station->passation.ScoreEVP, "");
    EXPECT_EQ(EvpSession::toucheDe(U'x'), ToucheEvp::Autre);
}

TEST_F(EvpSessionTest, TheLastAnswerByKeyboardScoresAndWritesTheLastPassationFile) {
    module->commencer();
    for (int q = 1; q <= 28; ++q) {
        // The arrow is pressed again for each question, because an answer drops the selection.
        module->touche(ToucheEvp::Gauche);
        module->touche(ToucheEvp::Entree);
    }
    // Eight scores in order of value number, 28 points in all. Value 2 has the 5, so the first
    // score is not the highest here.
    EXPECT_EQ(station->passation.ScoreEVP, " 4 5 4 4 3 3 3 2");
    // The question screen is not closed when the results appear; finModule closes both.
    EXPECT_EQ(navigator.calls, (Strings{"show oribel_Evp", "show Oribel_ResValeur"}));
    const std::string last = readBytes(file("WORIBEL.SOS"));
    // The line breaks on both sides make sure that the scores stand alone on their line of the
    // file.
    EXPECT_NE(last.find("\r\n 4 5 4 4 3 3 3 2\r\n"), std::string::npos);
    // Keys and clicks that come after the end change nothing.
    module->touche(ToucheEvp::Entree);
    module->cliquer(Cote::Droite);
    EXPECT_EQ(station->passation.ScoreEVP, " 4 5 4 4 3 3 3 2");
}

TEST_F(EvpSessionTest, ResultScreenRanksTheValuesWithTheirBarsAndDefinitions) {
    answerAllByMouse(Cote::Gauche);
    // The names are padded to 30 characters so that the scores line up: the longest has 27 and
    // gets three spaces. Sécurité, value 2, moves ahead of Argent, value 1, because 5 beats 4.
    EXPECT_EQ(module->lignesClassement(),
              (Strings{"Sécurité                      5 ", "Argent                        4 ",
                       "Indépendance                  4 ", "Altruisme                     4 ",
                       "Autorité                      3 ", "Création                      3 ",
                       "Prestige                      3 ", "Satisfaction intellectuelle   2 "}));
    // The first factor scales the bar lengths and the row step, the second only the top margin.
    // The first bar ends at 600 * 5 * 2 = 6000 and lies at 170 * 1.5 = 255; the eighth lies at 255
    // + 7 * 230 * 2 = 3475.
    const auto bars = module->barresClassement(2.0, 1.5);
    ASSERT_EQ(bars.size(), 8u);
    EXPECT_EQ(bars[0].colour, (RgbColour{0, 255, 0}));
    EXPECT_DOUBLE_EQ(bars[0].x2, 600 * 5 * 2.0);
    EXPECT_DOUBLE_EQ(bars[0].y, 170 * 1.5);
    EXPECT_DOUBLE_EQ(bars[7].y, 170 * 1.5 + 7 * 230 * 2.0);
    EXPECT_EQ(bars[7].colour, (RgbColour{255, 128, 0}));
    const Strings definitions = EvpSession::lignesDefinitions();
    // Eight definitions after an empty first entry, so the index is the number of the value: 1 for
    // ARGENT, 7 for PRESTIGE.
    ASSERT_EQ(definitions.size(), 9u);
    EXPECT_EQ(definitions[0], "");
    EXPECT_EQ(definitions[1],
              " ARGENT : rechercher les satisfactions procurées par l'argent, en gagner le plus possible.");
    EXPECT_EQ(definitions[7], " PRESTIGE : rechercher l'admiration des autres, vouloit être le meilleur.");

    // A short saved line: the values without a digit show 0, and a 0 draws back to x = 0.
    station->passation.ScoreEVP = " 3 7";
    // The ranking is worked out again from the passation at each call. The line " 3 7" gives 3 to
    // value 1 and 7 to value 2, so Sécurité leads.
    EXPECT_EQ(module->lignesClassement()[0], "Sécurité                      7 ");
    EXPECT_EQ(module->lignesClassement()[7], "Satisfaction intellectuelle   0 ");
    EXPECT_DOUBLE_EQ(module->barresClassement(1, 1)[7].x2, 0);
    EXPECT_DOUBLE_EQ(module->barresClassement(1, 1)[7].x1, 10);
}

TEST_F(EvpSessionTest, SuiteAsksToPrintUnlessPrintingIsDeferredAndReturnsToTheChoice) {
    const struct {
        bool deferred;
        DialogAnswer answer;
        bool printed;
    } cases[] = {
        {false, DialogAnswer::Yes, true},
        {false, DialogAnswer::No, false},
        {true, DialogAnswer::Yes, false},
    };
    for (const auto& c : cases) {
        // A new station and session for each case. The recorders belong to the fixture and are
        // emptied by hand.
        SetUp();
        navigator.calls.clear();
        printer.documents.clear();
        Passation& p = station->passation;
        p.NonImprime = false;
        p.ImpressionDifferee = c.deferred;
        answerAllByMouse(Cote::Droite);
        // Emptied after the run and before the answer is prepared, so that what is counted below
        // comes from finModule.
        dialogs.clear();
        dialogs.answerMessage(c.answer);
        // Removes the screens shown during the 28 questions; only the calls of finModule are
        // compared.
        navigator.calls.clear();
        module->finModule();
        // The 1 is the box number that EvpModule gives. Both the result screen and the question
        // screen beneath it are closed before the choice is shown.
        EXPECT_EQ(navigator.calls,
                  (Strings{"termine 1", "close Oribel_ResValeur", "close oribel_Evp", "show Oribel_choix"}));
        EXPECT_TRUE(p.ModuleTermine);
        // Also guards the reading of the first dialog below.
        ASSERT_EQ(dialogs.asked().size(), c.deferred ? 0u : 1u);
        if (!c.deferred) {
            EXPECT_EQ(dialogs.asked()[0].title, "Impression Oribel EVP");
            EXPECT_EQ(dialogs.asked()[0].text,
                      "Vos résultats vont s'imprimer\r\nVérifiez l'imprimante et cliquez sur OUI pour imprimer\r\nSi "
                      "vous n'avez pas d'imprimante connectée\r\nou si vous ne souhaitez pas l'impression, cliquez "
                      "sur NON");
        }
        EXPECT_EQ(printer.documents.size(), c.printed ? 1u : 0u);
        // Deferred printing is not a refusal: the flag is set only when the question was asked and
        // answered No.
        EXPECT_EQ(p.NonImprime, !c.deferred && !c.printed);
        // The finished session can be started again and is back at question 1, with the counter in
        // its first form.
        module->commencer();
        EXPECT_EQ(module->compteur(), "1 / 28");
    }
}

TEST_F(EvpSessionTest, WhileRereadingSuiteGoesOnToTheNextModuleOfTheSaveOrHome) {
    Passation& p = station->passation;
    p.EnRelecture = true;
    p.ScoreEVP = " 4 5 4 4 3 3 3 2";
    // The next screen follows a fixed order, EAR, then EAR5, then ELA, and not the order of the
    // list: in the second case ELA stands before EAR5, and yet EAR5 is shown.
    const struct {
        Strings restants;
        const char* next;
    } cases[] = {
        {{"EVP", "EAR", "ELA", "EAR5"}, "show Oribel_ResEAR"},
        // Without activities the places and trades of the save are still shown.
        {{"EVP", "ELA", "EAR5"}, "show Oribel_ResEar5"},
        {{"EVP", "ELA"}, "show Oribel_ResValeur5"},
        {{"EVP"}, "reload"},
    };
    for (const auto& c : cases) {
        p.ModulesARelire = c.restants;
        navigator.calls.clear();
        module->finModule();
        // While rereading, the result screen is the only one closed, and no end of module is
        // reported to the navigator.
        EXPECT_EQ(navigator.calls, (Strings{"close Oribel_ResValeur", c.next}));
    }
    EXPECT_FALSE(p.ModuleTermine);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST(EvpModule, HeldWhenItsLineIsNotBlankAndOpensBoxTwoForBothSeries) {
    const Module& evp = EvpModule;
    Passation p;
    EXPECT_FALSE(evp.tenuePar(p));
    p.ScoreEVP = "                ";
    EXPECT_FALSE(evp.tenuePar(p));
    // A line of zeros counts as taken; the sixteen spaces above, just as long, do not, so the test
    // looks at the content and not at the length.
    p.ScoreEVP = " 0 0 0 0 0 0 0 0";
    EXPECT_TRUE(evp.tenuePar(p));
    EXPECT_EQ(evp.code(), "EVP");
    // Counted from 0, so box two has number 1.
    EXPECT_EQ(evp.boite(), 1);
    EXPECT_EQ(evp.serie(), Serie::Principale);
    EXPECT_FALSE(evp.reserveASaSerie());
    EXPECT_EQ(evp.ecranPresentation(), "Oribel_PreEVP");
    EXPECT_EQ(evp.premierEcranResultat(), "Oribel_ResValeur");
}

} // namespace

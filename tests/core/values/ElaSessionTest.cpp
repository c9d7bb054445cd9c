// The ELA module across its screens: the two buttons, back by button or key, STOP, the scoring, the result
// screen and the end of the module.
#include "values/ElaSession.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"
#include "values/ElaModule.h"

#include <algorithm>
#include <filesystem>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// Runs an ElaSession on a local station with recorders for navigation and progress. The tests
// drive the session by calls and then read the screens it asked for from navigator.calls.
class ElaSessionTest : public StationFixture {
protected:
    void SetUp() override {
        // Must come before the rest: the passation filled in below and the session both need the
        // station.
        startLocal();
        Passation& p = station->passation;
        p.Sexe = Sexe::Garcon;
        p.Situation = "Segpa";
        p.SerieJunior = true;
        module = std::make_unique<ElaSession>(*station, navigator, progress);
    }

    RecordingNavigator navigator;
    RecordingProgress progress;
    // Declared last and so destroyed first, before the navigator and the progress recorder it was
    // built with.
    std::unique_ptr<ElaSession> module;
};

TEST_F(ElaSessionTest, PresentationStartsAFreshQuestionScreenOnPlacesOneAndTwo) {
    // The name is set before the texts are asked for, and it reappears inside the third one.
    station->Interlocuteur = "le conseiller";
    const Strings texts = module->textesPresentation();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], "Ce module comporte 28 questions.\r\nL'ordinateur vous permettra de les classer par ordre de "
                        "préférence. Vous connaîtrez ainsi vos lieux de travail préférés...\r\n\r\nLors de la "
                        "rencontre avec le conseiller vous pourrez discuter de vos REPONSES et voir si certains "
                        "métiers y correspondent assez bien.");
    module->presentationCharacter(U' ');
    // The question screen is closed before it is shown, so a start does not find an older one
    // open.
    EXPECT_EQ(navigator.calls, (Strings{"close oribel_Evp5", "show oribel_Evp5"}));
    // Question 1 shows its bare number; the total appears from question 2 on, as " 2 / 28".
    EXPECT_EQ(module->compteur(), " 1");
    EXPECT_EQ(module->nomBouton(Cote::Gauche), "DANS UN BUREAU");
    EXPECT_EQ(module->nomBouton(Cote::Droite), "SUR UN CHANTIER");
    EXPECT_EQ(module->definitionBouton(Cote::Droite),
              "Sur un chantier : construction de maisons, de routes, de barrages etc.");
}

TEST_F(ElaSessionTest, ButtonsAndBackSetTheirCountersAndArrowsDoNothing) {
    module->commencer();
    module->choisir(Cote::Droite);
    // choix() is indexed by the question number, from 1, and holds the number of the chosen place:
    // the right button of question 1 is place 2.
    EXPECT_EQ(module->choix()[1], 2);
    EXPECT_EQ(module->compteur(), " 2 / 28");
    EXPECT_EQ(module->nomBouton(Cote::Gauche), "DANS UNE COLLECTIVITE");
    // This answer moves on to question 3, and the step back returns to question 2, hence the same
    // counter as before.
    module->choisir(Cote::Gauche);
    module->retour();
    EXPECT_EQ(module->compteur(), " 2 / 28");
    module->questionnaireCharacter(U'r');
    EXPECT_EQ(module->compteur(), " 1");
    EXPECT_EQ(module->nomBouton(Cote::Droite), "SUR UN CHANTIER") << "question 1 shows places 1 and 2 again";
    // At question 1 a further step back has no effect.
    module->questionnaireCharacter(U'R');
    EXPECT_EQ(module->questionCourante(), 1);
    module->questionnaireCharacter(U'\r');
    EXPECT_EQ(module->questionCourante(), 1);
    module->choisir(Cote::Gauche);
    EXPECT_EQ(module->choix()[1], 1);
    EXPECT_FALSE(module->choix()[2].has_value()) << "answering question 1 cleared question 2";
}

TEST_F(ElaSessionTest, StopThenANewStartClearsTheAnswers) {
    module->commencer();
    for (int q = 1; q <= 15; ++q)
        module->choisir(Cote::Gauche);
    // Drops the close and show recorded by commencer, so that only the calls caused by the key are
    // compared.
    navigator.calls.clear();
    module->questionnaireCharacter(U's');
    EXPECT_EQ(navigator.calls, (Strings{"close oribel_Evp5", "show Oribel_choix"}));
    // The score line is filled in after the last answer only, so stopping at question 16 leaves it
    // empty.
    EXPECT_EQ(station->passation.ScoreELA, "");
    module->commencer();
    EXPECT_EQ(module->questionCourante(), 1);
    // The same session object is started again, so the 15 answers have to be cleared by commencer
    // itself.
    EXPECT_FALSE(module->choix()[15].has_value());
}

TEST_F(ElaSessionTest, TheLastChoiceScoresWithoutWritingTheLastPassationFile) {
    module->commencer();
    for (int q = 1; q <= 28; ++q)
        module->choisir(Cote::Gauche);
    // Eight scores, a space and a digit for each place in order of number. They add up to 28, one
    // point per question.
    EXPECT_EQ(station->passation.ScoreELA, " 5 4 4 4 3 3 3 2");
    EXPECT_EQ(navigator.calls.back(), "show Oribel_ResValeur5");
    EXPECT_FALSE(std::filesystem::exists(file("WORIBELS.SOS")));
    EXPECT_FALSE(std::filesystem::exists(file("WORIBEL.SOS")));
    EXPECT_EQ(module->lignesClassement(), (Strings{"Bureau 5 ", "Chantier 4 ", "Atelier 4 ", "Collectivité 4 ",
                                                   "Magasin 3 ", "Plein air 3 ", "Laboratoire 3 ", "Véhicule 2 "}));
    // Two different factors show which one applies where: the top margin of 75 takes the second,
    // giving 150, while the row step of 230 and the length of 600 per point take the first. The
    // second bar is thus at 150 + 345 = 495, and the first ends at 4500.
    const auto bars = module->barresClassement(1.5, 2.0);
    EXPECT_DOUBLE_EQ(bars[0].y, 75 * 2.0);
    EXPECT_DOUBLE_EQ(bars[1].y, 75 * 2.0 + 230 * 1.5);
    EXPECT_DOUBLE_EQ(bars[0].x2, 600 * 5 * 1.5);
    EXPECT_EQ(bars[6].colour, (RgbColour{128, 0, 128}));
    EXPECT_EQ(ElaSession::lignesDefinitions()[8],
              " Dans un véhicule : cabine étroite, isolement, vibrations, bruit, circulation importante...");
}

TEST_F(ElaSessionTest, PlaceOneChosenAtItsEightQuestionsComesFirst) {
    module->commencer();
    for (int q = 1; q <= 28; ++q) {
        // The pair is read before choisir, which moves on to the next question.
        const Paire p = module->paire();
        module->choisir(p.droite == 1 ? Cote::Droite : Cote::Gauche);
    }
    // The first two characters are the score of place 1, so 8 means that it was offered in eight
    // questions.
    EXPECT_EQ(station->passation.ScoreELA.substr(0, 2), " 8");
    EXPECT_EQ(module->lignesClassement()[0], "Bureau 8 ");
}

TEST_F(ElaSessionTest, SuiteAsksToPrintAfterEachModuleOnly) {
    const struct {
        int mode;
        DialogAnswer answer;
        bool printed;
    } cases[] = {{0, DialogAnswer::Yes, true}, {0, DialogAnswer::No, false}, {1, DialogAnswer::Yes, false}};
    for (const auto& c : cases) {
        // SetUp is run again by hand for a new station and session. The recorders outlive it,
        // which is why the calls, documents and dialogs are cleared separately.
        SetUp();
        printer.documents.clear();
        Passation& p = station->passation;
        p.NonImprime = false;
        p.ModeImpression = c.mode;
        p.ScoreELA = " 5 4 4 4 3 3 3 2";
        // The answer is prepared beforehand, because finModule asks its question and goes on
        // within the same call.
        dialogs.answerMessage(c.answer);
        module->finModule();
        // The 3 is the box number that ElaModule gives.
        EXPECT_EQ(navigator.calls,
                  (Strings{"termine 3", "close Oribel_ResValeur5", "close oribel_Evp5", "show Oribel_choix"}));
        // An ASSERT, because the lines below read the first dialog.
        ASSERT_EQ(dialogs.asked().size(), c.mode == 0 ? 1u : 0u);
        if (c.mode == 0) {
            EXPECT_EQ(dialogs.asked()[0].title, "Impression Rezuzov 6-5");
            EXPECT_EQ(dialogs.asked()[0].text, "Vos résultats vont s'impimer\r\nVérifiez l'imprimante\r\net cliquez "
                                               "sur OUI\r\nSi vous n'avez pas d'imprimante connectée,\r\ncliquez sur "
                                               "annuler");
        }
        EXPECT_EQ(printer.documents.size(), c.printed ? 1u : 0u);
        // NonImprime records a refusal: it is set when the question was asked and answered No, and
        // stays false in mode 1, where nothing is asked or printed.
        EXPECT_EQ(p.NonImprime, c.mode == 0 && !c.printed);
        EXPECT_TRUE(p.ModuleTermine);
        navigator.calls.clear();
        dialogs.clear();
    }
}

TEST_F(ElaSessionTest, WhileRereadingSuiteGoesOnToTheSavesTradesThenActivitiesOrHome) {
    Passation& p = station->passation;
    p.EnRelecture = true;
    const struct {
        Strings restants;
        const char* next;
    } cases[] = {
        {{"ELA"}, "reload"},
        {{"ELA", "EAR5", "EAR"}, "show Oribel_ResEar5"},
        // A junior save without trades still shows its activities.
        {{"ELA", "EAR"}, "show Oribel_ResEAR"},
    };
    for (const auto& c : cases) {
        // The list still holds ELA; finModule removes it and then picks the next screen from what
        // is left, trades (EAR5) before activities (EAR).
        p.ModulesARelire = c.restants;
        navigator.calls.clear();
        module->finModule();
        EXPECT_EQ(navigator.calls, (Strings{"close Oribel_ResValeur5", c.next}));
        EXPECT_EQ(std::count(p.ModulesARelire.begin(), p.ModulesARelire.end(), "ELA"), 0);
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST(ElaModule, HeldWhenItsLineIsNotBlankAndOpensBoxFourForBothSeries) {
    const Module& ela = ElaModule;
    Passation p;
    EXPECT_FALSE(ela.tenuePar(p));
    p.ScoreELA = "   ";
    EXPECT_FALSE(ela.tenuePar(p));
    // Zeros are a result like any other; only an empty line or one made of spaces means that the
    // module was not taken.
    p.ScoreELA = " 0 0 0 0 0 0 0 0";
    EXPECT_TRUE(ela.tenuePar(p));
    EXPECT_EQ(ela.code(), "ELA");
    // Boxes are numbered from 0, so the fourth has number 3.
    EXPECT_EQ(ela.boite(), 3);
    EXPECT_EQ(ela.serie(), Serie::Junior);
    EXPECT_FALSE(ela.reserveASaSerie());
    EXPECT_EQ(ela.ecranPresentation(), "Oribel_PreEVp5");
    EXPECT_EQ(ela.premierEcranResultat(), "Oribel_ResValeur5");
}

} // namespace

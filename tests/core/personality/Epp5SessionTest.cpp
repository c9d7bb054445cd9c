// The EPP5 module across its screens: the question walk, scoring, result texts, the end of the module
// with its printing questions, and the end of a junior visit.
#include "personality/Epp5Session.h"
#include "station/EndController.h"
#include "station/IdentificationController.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"
#include "support/StubModule.h"

#include <filesystem>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

class Epp5SessionTest : public StationFixture {
protected:
    // Also called by hand inside a test loop, where it replaces the module with one that starts
    // afresh for the next case.
    void SetUp() override {
        startLocal();
        Passation& p = station->passation;
        p.Sexe = Sexe::Garcon;
        p.Situation = "Segpa";
        p.SerieJunior = true;
        module = std::make_unique<Epp5Session>(*station, navigator, progress);
    }
    // Starts the questionnaire and answers questions 1..30 with answer(q).
    void answerAll(const std::function<int(int)>& answer) {
        // The start must come first because it puts the walk on question 1. The thirtieth call to
        // repondre then triggers the scoring, so callers find the results ready when this returns.
        module->commencer();
        for (int q = 1; q <= 30; ++q)
            module->repondre(answer(q));
    }
    // The highest answer each kind of question accepts, which brings all six categories to 12.
    static int top(int q) { return q <= 24 ? 2 : 4; }

    // Declared before the module, which keeps using it after construction; members are destroyed
    // in reverse order, so the module goes first.
    RecordingNavigator navigator;
    RecordingProgress progress;
    std::unique_ptr<Epp5Session> module;
};

} // namespace

TEST_F(Epp5SessionTest, PresentationStartsTheQuestionnaireOnQuestionOne) {
    // The name of the person to talk to is inserted into the text when it is asked for, so it can
    // be set after the module is built.
    station->Interlocuteur = "la conseillère";
    const auto texts = module->textesPresentation();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].rfind("On va vous poser 30 questions sur les métiers", 0), 0u);
    EXPECT_NE(texts[0].find("etc.\r\n\r\nOn va donc"), std::string::npos);
    EXPECT_EQ(texts[2], "Faites lire votre bilan à votre entourage, discutez-le en famille, discutez-en avec la "
                        "conseillère...");
    // Enter, space and either case of S start the questionnaire. Each start records its own call,
    // so the list is emptied on every turn.
    for (char32_t key : {U'\r', U' ', U'S', U's'}) {
        navigator.calls.clear();
        module->presentationCharacter(key);
        EXPECT_EQ(navigator.calls, Strings{"show oribel_epp5"});
    }
    navigator.calls.clear();
    // Any other key is ignored, and the counter still shows question 1 after the four starts
    // above.
    module->presentationCharacter(U'x');
    EXPECT_TRUE(navigator.calls.empty());
    EXPECT_EQ(module->compteur(), " 1 / 30");
    EXPECT_EQ(module->texteQuestion(), "\r\nVous aimez savoir comment fonctionnent les appareils");
}

TEST_F(Epp5SessionTest, TheWalkShowsEachKindWithItsFontAndGoesBackWithoutChangingAnswers) {
    // The two ratios differ so that a size scaled by the wrong one shows up: 24 is 16 x 1.5 and
    // 19.5 is 13 x 1.5, the action lists being set smaller than the statements.
    station->ratios = {1.5f, 1.2f};
    module->commencer();
    EXPECT_EQ(module->genreQuestion(), Epp5QuestionKind::Affirmation);
    EXPECT_DOUBLE_EQ(module->taillePoliceQuestion(), 24.0);
    for (int q = 1; q <= 24; ++q)
        module->repondre(q % 3);
    EXPECT_EQ(module->questionCourante(), 25);
    EXPECT_EQ(module->compteur(), " 25 / 30");
    EXPECT_EQ(module->genreQuestion(), Epp5QuestionKind::ListeActions);
    EXPECT_DOUBLE_EQ(module->taillePoliceQuestion(), 19.5);
    EXPECT_EQ(module->texteQuestion(),
              "\r\nDe ces 4 actions que l'on peut faire sur un appareil, combien vous plaisent?   \r\n"
              "DEMONTER -  REPARER   -  NETTOYER   - MESURER          ");
    // The last answer is the one given to question 24, and 24 % 3 = 0. It is a real answer of 0,
    // not an absent one.
    EXPECT_EQ(module->derniereReponse(), 0);

    module->retour();
    EXPECT_EQ(module->questionCourante(), 24);
    EXPECT_EQ(module->genreQuestion(), Epp5QuestionKind::Affirmation);
    EXPECT_EQ(station->passation.ReponsesEPP[24], 0);
    // Both cases of R go back one question, here from 24 to 22. The answer found there is still 22
    // % 3 = 1.
    module->questionnaireCharacter(U'r');
    module->questionnaireCharacter(U'R');
    EXPECT_EQ(module->compteur(), " 22 / 30");
    EXPECT_EQ(station->passation.ReponsesEPP[22], 1);

    // A statement takes 0..2 only, an action list 0..4.
    module->repondre(3);
    // A refused answer neither moves the walk nor replaces the stored 1.
    EXPECT_EQ(module->questionCourante(), 22);
    module->repondre(2);
    EXPECT_EQ(station->passation.ReponsesEPP[22], 2);
    // The accepted answer moved the walk on to 23, so 22 steps back land exactly on question 1.
    for (int i = 0; i < 22; ++i)
        module->retour();
    EXPECT_EQ(module->questionCourante(), 1);
    // Only the start goes through the navigator; moving between questions stays on the same
    // screen.
    EXPECT_EQ(navigator.calls, Strings{"show oribel_epp5"});
}

TEST_F(Epp5SessionTest, TheThirtiethAnswerScoresAndOpensTheResults) {
    answerAll([](int q) { return q <= 24 ? 1 : 2; });
    EXPECT_EQ(navigator.calls, (Strings{"show oribel_epp5", "show ORIBEL_ResEpp5"}));
    const Passation& p = station->passation;
    // Each category has four statements at 1 and a list at 2, giving 6. All 24 statements fall in
    // the second counter, and the two counters the EPP5 does not use are 0.
    EXPECT_EQ(p.ScoreEPP5, " 06 06 06 06 06 06");
    EXPECT_EQ(p.ComptesReponses, (std::array<int, 5>{0, 24, 0, 0, 0}));
    // The junior series writes its files at the end of the visit only.
    EXPECT_FALSE(std::filesystem::exists(file("WORIBELS.SOS")));
    // Answering again goes on from question 1, never to a question 31.
    EXPECT_EQ(module->questionCourante(), 1);
}

TEST_F(Epp5SessionTest, StopLeavesTheBoxOpenAndTheNextStartClearsTheAnswers) {
    module->commencer();
    for (int q = 1; q <= 27; ++q)
        module->repondre(top(q));
    // Question 27 is a list, so top stored a 4 there. That value serves below to tell when the old
    // answers are dropped.
    navigator.calls.clear();
    module->questionnaireCharacter(U's');
    EXPECT_EQ(navigator.calls, (Strings{"close oribel_epp5", "show Oribel_choix"}));
    // Scoring happens on the thirtieth answer, so stopping after 27 leaves neither a score line
    // nor a finished module.
    EXPECT_EQ(station->passation.ScoreEPP5, "");
    EXPECT_FALSE(station->passation.ModuleTermine);

    // Starting again moves the walk back to question 1 but does not touch the stored answers. It
    // is the answer to question 1 that clears the rest, so a pupil who starts and stops at once
    // has lost nothing yet.
    module->commencer();
    EXPECT_EQ(module->questionCourante(), 1);
    EXPECT_EQ(module->genreQuestion(), Epp5QuestionKind::Affirmation);
    EXPECT_EQ(station->passation.ReponsesEPP[27], 4) << "kept until question 1 is answered";
    module->repondre(0);
    EXPECT_EQ(station->passation.ReponsesEPP[27], std::nullopt);
    EXPECT_EQ(station->passation.ReponsesEPP[1], 0);

    navigator.calls.clear();
    // The capital letter stops the walk as the small one does, this time after a single answer.
    module->questionnaireCharacter(U'S');
    EXPECT_EQ(navigator.calls, (Strings{"close oribel_epp5", "show Oribel_choix"}));
}

TEST_F(Epp5SessionTest, ResultScreensShowTheRankingItsBarsAndTheFirstFourDescriptions) {
    // Care highest (12), office and sales tied (7), manual 1.
    answerAll([](int q) {
        // Care gets 4 x 2 + 4 = 12, the two tied categories 4 x 1 + 3 = 7 each, and question 2
        // gives the manual category its 1.
        const int code = Epp5Bank::question(q).itemCode;
        if (code == 3)
            return q <= 24 ? 2 : 4;
        if (code == 5 || code == 6)
            return q <= 24 ? 1 : 3;
        return q == 2 ? 1 : 0;
    });
    // An empty line precedes each category, which makes twelve entries for six categories. The
    // labels are padded to one width so that the two-digit scores line up in a column.
    EXPECT_EQ(module->lignesClassement(),
              (Strings{"", " Soins corporels        12", "", " Travail de bureau      07", "",
                       " Vente                  07", "", " Manuel                 01", "", " Technique              00",
                       "", " Social-aide            00"}));
    // The right end of a bar is 400 x score x ratio, so 12 points at 1.5 reach 7200 and 7 points
    // reach 4200. Rows are 295 x ratio apart, but the starting 500 is not scaled: the sixth bar
    // lies at 500 + 295 x 5 x 1.5 = 2712.5. Bars follow the ranking, and each takes the colour of
    // its category.
    const auto bars = module->barresClassement(1.5);
    ASSERT_EQ(bars.size(), 6u);
    EXPECT_DOUBLE_EQ(bars[0].x1, 10);
    EXPECT_DOUBLE_EQ(bars[0].x2, 400 * 12 * 1.5);
    EXPECT_DOUBLE_EQ(bars[0].y, 500);
    EXPECT_EQ(bars[0].colour, (RgbColour{0, 255, 0}));
    EXPECT_DOUBLE_EQ(bars[1].x2, 400 * 7 * 1.5);
    EXPECT_EQ(bars[1].colour, (RgbColour{0, 0, 0}));
    EXPECT_DOUBLE_EQ(bars[5].y, 500 + 295 * 5 * 1.5);
    EXPECT_DOUBLE_EQ(bars[5].x2, 0);

    station->Interlocuteur = "la conseillère";
    EXPECT_EQ(
        module->texteAttention(),
        "\r\nATTENTION: Vous ne trouverez dans vos résultats que ce que vous y avez mis...\r\nVous trouverez peut "
        "être des affirmations contradictoires. Ne vous inquiétez pas ces contradictions peuvent être très "
        "riches.Il vous faudra certainement rencontrer la conseillère pour mieux comprendre toute la complexité "
        "des résultats.");
    navigator.calls.clear();
    // Going on to the second result screen is what marks the module as finished, before finModule
    // is called.
    module->suiteResultats();
    EXPECT_TRUE(station->passation.ModuleTermine);
    EXPECT_EQ(navigator.calls, Strings{"show Oribel_ResEpp25"});

    // Descriptions follow the ranking too, so on the tie at 7 office work comes ahead of sales.
    // The last two categories get no description.
    const auto texts = module->descriptions();
    EXPECT_EQ(texts[0].rfind("SOINS : ", 0), 0u);
    EXPECT_EQ(texts[1].rfind("TRAVAIL DE BUREAU: ", 0), 0u);
    EXPECT_EQ(texts[2].rfind("VENTE : ", 0), 0u);
    EXPECT_EQ(texts[3].rfind("MANUEL : ", 0), 0u);
}

TEST_F(Epp5SessionTest, AllAnswersAtTheTopShowTheFirstFourCategoriesInTieOrder) {
    answerAll(top);
    const auto texts = module->descriptions();
    // With six scores of 12 only the tie order decides, so the categories with codes 6 and 5 are
    // the two left out.
    const Strings starts{"MANUEL : ", "TECHNIQUE : ", "SOINS : ", "SOCIAL-AIDE : "};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(texts[i].rfind(starts[i], 0), 0u) << texts[i];
}

TEST_F(Epp5SessionTest, EndOfTheModuleAsksToPrintWhenResultsArePrintedAfterEachModule) {
    const std::string printQuestion = "Vos résultats vont s'impimer\r\nVérifiez l'imprimante\r\net cliquez sur OUI\r\n"
                                      "Si vous n'avez pas d'imprimante connectée,\r\ncliquez sur NON";
    const std::string answersQuestion = "Souhaitez vous imprimer\r\nl'ensemble de vos réponses ?\r\n\r\n"
                                        "Si oui, cliquez sur le bouton OUI\r\n\r\nN'hésitez pas à répondre OUI";
    // In mode 0 the first dialog decides whether anything is printed, and the second adds the
    // answers as a second document. A No to the first skips the second and sets NonImprime. In
    // mode 1 nothing is asked and NonImprime stays false, since printing is only put off.
    struct Case {
        const char* what;
        int mode;
        std::vector<DialogAnswer> answers;
        Strings questions; // titles
        std::size_t documents;
        bool nonImprime;
    } cases[] = {
        {"printed with the answers",
         0,
         {DialogAnswer::Yes, DialogAnswer::Yes},
         {"Impression Rezuzov 6-5", "Impression des réponses"},
         2,
         false},
        {"printed without the answers",
         0,
         {DialogAnswer::Yes, DialogAnswer::No},
         {"Impression Rezuzov 6-5", "Impression des réponses"},
         1,
         false},
        {"not printed", 0, {DialogAnswer::No}, {"Impression Rezuzov 6-5"}, 0, true},
        {"printed later", 1, {}, {}, 0, false},
    };
    for (const Case& c : cases) {
        // Each case needs a new passation state and a new walk. The printer's documents and the
        // two printing fields are set back separately below, so that no case inherits them from
        // the one before.
        SetUp();
        printer.documents.clear();
        station->passation.ModeImpression = c.mode;
        station->passation.NonImprime = false;
        // Replies are queued before the walk begins, in the order in which the dialogs will ask
        // for them.
        for (DialogAnswer answer : c.answers)
            dialogs.answerMessage(answer);
        answerAll(top);
        EXPECT_EQ(module->tousResultatsImprimes(), c.mode == 0) << c.what;
        module->suiteResultats();
        navigator.calls.clear();
        // Drops what was recorded so far, so that only the dialogs of finModule are compared. The
        // expected results rely on the replies queued above still being available after this.
        dialogs.clear();
        module->finModule();

        Strings titles;
        for (const AskedDialog& asked : dialogs.asked())
            titles.push_back(asked.title);
        EXPECT_EQ(titles, c.questions) << c.what;
        if (!c.questions.empty()) {
            EXPECT_EQ(dialogs.asked()[0].text, printQuestion) << c.what;
        }
        if (c.questions.size() > 1) {
            EXPECT_EQ(dialogs.asked()[1].text, answersQuestion) << c.what;
        }
        EXPECT_EQ(printer.documents.size(), c.documents) << c.what;
        EXPECT_EQ(station->passation.NonImprime, c.nonImprime) << c.what;
        EXPECT_TRUE(station->passation.ModuleTermine) << c.what;
        // The result screens close from the last opened to the first, then the questionnaire, and
        // the choice screen is shown last. The order is the same whether or not anything was
        // printed.
        EXPECT_EQ(navigator.calls, (Strings{"termine 0", "close Oribel_ResEpp25", "close ORIBEL_ResEpp5",
                                            "close oribel_epp5", "show Oribel_choix"}))
            << c.what;
        // The walk is back at its start, ready for another run.
        EXPECT_EQ(module->questionCourante(), 1) << c.what;
    }
}

TEST_F(Epp5SessionTest, AJuniorVisitEndsWithItsRecordsAndItsTextReport) {
    Passation& p = station->passation;
    p.ModeImpression = 3;
    p.EditionTexte = true;
    p.NomPrenom = "Léo";
    // The lists get 0, 1, 2, 3, 4, 0. For category 1, questions 2, 9, 15, 22 and 29 then give 2 +
    // 0 + 0 + 1 + 4 = 7, the first number of the expected line.
    answerAll([](int q) { return q <= 24 ? q % 3 : (q - 25) % 5; });
    module->suiteResultats();
    module->finModule();
    // Mode 3 asks no printing question at the end of the module.
    EXPECT_TRUE(dialogs.asked().empty());

    EndController end(*station, navigator);
    // The answer chosen here ends up as the last field of both header lines, one higher than its
    // index: 1 is written as 2, and the 0 of the next test as 1.
    end.clickAnswer(1);
    end.clickSuite();
    EXPECT_EQ(readBytes(file("Resultat.pa5")), crlf({"ORIBELS;G;00;Segpa;2", p.ScoreEPP5, "", ""}));
    EXPECT_EQ(p.ScoreEPP5, " 07 03 06 09 05 04");
    // The three counters come on the second line and the EPP5 scores on the third. The lines of
    // modules not taken stay empty but are still written, so each result keeps its place.
    EXPECT_EQ(readBytes(file("WORIBELS.SOS")),
              crlf({"WORIBELS;G;00;Segpa;09/03/26;2", " 08 08 08", " 07 03 06 09 05 04", "", "", ""}));
    // The report is named after the pupil. Its accented letters are single bytes, é being E9, so
    // the searches below spell them as escapes instead of using this file's own encoding.
    const std::string text = readBytes(file("Léo.txt"));
    EXPECT_NE(text.find("ORIBEL - EPP5 - R\xE9sultats"), std::string::npos);
    EXPECT_NE(text.find("Vous avez r\xE9pondu OUI VRAIMENT"), std::string::npos);
}

TEST_F(Epp5SessionTest, AJuniorSaveNeverHoldsAnEarlierPupilsCounters) {
    Passation& p = station->passation;
    p.ComptesReponses = {12, 9, 7, 5, 3}; // an EPP of the main series
    // Built between the two pupils and not used again: creating it is the step that separates the
    // earlier pupil's counters from the new data. The new pupil's fields are therefore set after
    // it.
    IdentificationController identification(*station, navigator);
    p.Sexe = Sexe::Fille;
    p.Situation = "INS";
    p.SerieJunior = true;
    p.ReponsesEAR5 = " 1 2 3";
    p.ModuleTermine = true;
    EndController end(*station, navigator);
    end.clickAnswer(0);
    end.clickSuite();
    // Only the EAR5 was taken, so the score line is empty and the counters must read 00, not 12,
    // 09 and 07. The EAR5 answers have their own place on the fifth line.
    EXPECT_EQ(readBytes(file("WORIBELS.SOS")),
              crlf({"WORIBELS;F;00;INS;09/03/26;1", " 00 00 00", "", "", " 1 2 3", ""}));
}

TEST_F(Epp5SessionTest, ASaveReadBackShowsItsStoredResults) {
    Passation& p = station->passation;
    p.ChargeeDepuisSauvegarde = true;
    p.ScoreEPP5 = " 10 03 07 07 11 05";
    p.ComptesReponses = {10, 9, 5, 0, 0};
    // Nothing is started or answered here: the session has only the stored line to work from. It
    // is const because showing results must not need a change of state. Scores of 7 for categories
    // 3 and 4 keep the usual tie order.
    const Epp5Session reread(*station, navigator, progress);
    EXPECT_EQ(reread.lignesClassement(), (Strings{"", " Vente                  11", "", " Manuel                 10",
                                                  "", " Soins corporels        07", "", " Social-aide            07",
                                                  "", " Travail de bureau      05", "", " Technique              03"}));
    const auto texts = reread.descriptions();
    EXPECT_EQ(texts[0].rfind("VENTE : ", 0), 0u);
    EXPECT_EQ(texts[3].rfind("SOCIAL-AIDE : ", 0), 0u);
}

TEST_F(Epp5SessionTest, WhileReReadingTheEndGoesOnToTheNextModuleOfTheSave) {
    // Declared before the stations that use its registry, so it outlives them.
    StubModules six;
    Station stubbed(dir.path(), clock, dialogs, printer, six.registry);
    stubbed.Demarrer(FullHd);
    // The list holds the modules still to be read again, the current one first. The module after
    // it decides the next screen, and when the EPP5 is the last one the save is reloaded.
    struct Case {
        Strings restants;
        const char* next; // the screen shown, or "reload"
    } cases[] = {
        {{"EPP5", "ELA", "EAR5", "EAR"}, "show Oribel_PreEVp5"}, // the stand-ins show their presentation as results
        {{"EPP5", "EAR5", "EAR"}, "show Oribel_PreEAR5"},
        {{"EPP5", "EAR"}, "show Oribel_PreEAR"},
        {{"EPP5"}, "reload"},
    };
    for (const Case& c : cases) {
        Passation& p = stubbed.passation;
        // Reading again takes priority over the print mode: mode 0 would normally ask to print,
        // yet no dialog is expected. The "termine" call of a normal ending is absent as well.
        p.EnRelecture = p.ChargeeDepuisSauvegarde = true;
        p.ModeImpression = 0;
        p.ModulesARelire = c.restants;
        p.ScoreEPP5 = " 10 03 07 07 11 05";
        Epp5Session reread(stubbed, navigator, progress);
        navigator.calls.clear();
        dialogs.clear();
        reread.finModule();
        EXPECT_TRUE(dialogs.asked().empty()) << c.next;
        EXPECT_EQ(navigator.calls,
                  (Strings{"close Oribel_ResEpp25", "close ORIBEL_ResEpp5", "close oribel_epp5", c.next}));
    }
    // A module this station lacks is passed over.
    const ModuleRegistry withoutEla{&six.epp5, &six.ear5, &six.ear};
    Station partial(dir.path(), clock, dialogs, printer, withoutEla);
    partial.Demarrer(FullHd);
    partial.passation.EnRelecture = true;
    partial.passation.ModulesARelire = {"EPP5", "ELA", "EAR"};
    Epp5Session reread(partial, navigator, progress);
    navigator.calls.clear();
    reread.finModule();
    EXPECT_EQ(navigator.calls.back(), "show Oribel_PreEAR");
}

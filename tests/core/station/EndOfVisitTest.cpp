// The end screen: satisfaction answer, save name and what the visit leaves on disk.
#include "station/EndController.h"
#include "support/ChildProcess.h"
#include "support/RecordingNavigator.h"
#include "support/StationFixture.h"

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// Every test starts from a visit that can be recorded: one finished module, an EVP score and no
// name. Tests that need a name set NomPrenom themselves, since its absence is what makes the end
// screen ask for one.
class EndOfVisit : public StationFixture {
protected:
    void SetUp() override {
        startLocal();
        Passation& p = station->passation;
        p.Sexe = Sexe::Fille;
        p.Situation = "Seconde";
        p.ScoreEVP = " 1 2 3 4 5 6 7 8";
        p.ModuleTermine = true;
    }
    // Builds a new screen over the same station and navigator, so a second call starts a new
    // screen but still sees whatever the first left in the passation and in the recorded calls.
    std::unique_ptr<EndController> end() { return std::make_unique<EndController>(*station, navigator); }

    RecordingNavigator navigator;
};

// Compared as a whole list, so both the order of these calls and the absence of any other are
// checked.
const Strings EndCalls = {"close Oribel_Termine", "close Oribel_Debut", "reload"};

} // namespace

// The click is sent although the button is hidden: the handler itself has to hold back an
// unanswered visit, before any record is written or any screen closed.
TEST_F(EndOfVisit, NoAnswerKeepsThePupilOnTheScreen) {
    auto screen = end();
    EXPECT_FALSE(screen->suiteVisible());
    screen->clickSuite();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, " Vous n'avez pas répondu à la question posée");
    EXPECT_TRUE(navigator.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(file("Resultat.par")));
}

TEST_F(EndOfVisit, NameFromIdentificationNeedsNoQuestion) {
    station->passation.NomPrenom = "Martin Léa";
    auto screen = end();
    // Answers are numbered from 0 on the screen but stored from 1, so answer 1 is saved as "2" and
    // ends the header of the statistics record.
    screen->clickAnswer(1);
    EXPECT_TRUE(screen->suiteVisible());
    screen->clickSuite();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(station->passation.Appreciation, "2");
    EXPECT_EQ(station->passation.FichierSauvegarde, "Martin Léa");
    EXPECT_TRUE(std::filesystem::exists(file("Martin Léa")));
    // A record is four lines even when modules were not taken: the EVP score stays on the third
    // line, with empty lines around it. Readers rely on that position.
    EXPECT_EQ(readBytes(file("Resultat.par")), crlf({"ORIBEL;F;00;Seconde;2", "", " 1 2 3 4 5 6 7 8", ""}));
    EXPECT_TRUE(std::filesystem::exists(file("WORIBEL.SOS")));
    EXPECT_EQ(navigator.calls, EndCalls);
}

TEST_F(EndOfVisit, PrintLaterWithoutNameCanStillEndWithoutSave) {
    station->passation.ModeImpression = 1;
    auto screen = end();
    screen->clickAnswer(4);
    // Replies are queued before the click because clickSuite runs the whole dialogue before it
    // returns. They must follow the order of the questions: no name given, then Yes to ending
    // without a save.
    dialogs.answerInput(std::nullopt);
    dialogs.answerMessage(DialogAnswer::Yes);
    screen->clickSuite();
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].title, "Sauvegarde de votre travail");
    EXPECT_EQ(dialogs.asked()[0].text,
              " Si vous désirez garder une trace de votre travail,\r\n cliquez sur OUI (ou OK) après avoir donné un "
              "nom.  C'est obligatoire. Vos résultats ne sont pas sorti sur imprimante. ");
    EXPECT_EQ(dialogs.asked()[1].text, "Etes vous certain de ne pas vouloir sauvegarder votre travail?");
    EXPECT_EQ(dialogs.asked()[1].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(station->passation.ImpressionDifferee);
    EXPECT_EQ(station->passation.NomPrenom, "");
    // Declining the named save does not cancel the anonymous record, which is still written with
    // answer 4 stored as 5.
    EXPECT_EQ(readBytes(file("Resultat.par")), crlf({"ORIBEL;F;00;Seconde;5", "", " 1 2 3 4 5 6 7 8", ""}));
    EXPECT_TRUE(std::filesystem::exists(file("WORIBEL.SOS")));
    EXPECT_EQ(entries(), (Strings{"Oribel.Ini", "Resultat.par", "WORIBEL.SOS"})) << "no named save";
    EXPECT_EQ(navigator.calls, EndCalls);
}

TEST_F(EndOfVisit, NoToTheConfirmationAsksAgainAndExistingNamesAreWarned) {
    // The upper-case name is deliberate: the later reply "dupont" must be seen as the same save,
    // although a case-sensitive file system would accept both files side by side.
    writeBytes(file("DUPONT"), "ancienne sauvegarde");
    // This flag selects the prompt that warns of unprinted results; it has to be false again once
    // the screen is done.
    station->passation.NonImprime = true;
    auto screen = end();
    screen->clickAnswer(0);
    // An empty reply leads to the same confirmation as a cancelled input, so it is never taken as
    // a name.
    dialogs.answerInput("");                 // empty answer
    dialogs.answerMessage(DialogAnswer::No); // not certain: asked again
    dialogs.answerInput("dupont");           // an existing save
    dialogs.answerMessage(DialogAnswer::Ok); // the warning
    dialogs.answerInput("x|y");              // refused
    dialogs.answerMessage(DialogAnswer::Ok); // the reason
    dialogs.answerInput("Dupont Paul");
    screen->clickSuite();
    const auto& asked = dialogs.asked();
    // Four name inputs, one confirmation and two warnings. The indexes below follow that order: 0
    // is the first input, 1 the confirmation, 3 the warning about the existing save and 5 the one
    // about the refused name.
    ASSERT_EQ(asked.size(), 7u);
    EXPECT_EQ(asked[0].text, " Si vous désirez garder une trace de votre travail,\r\n cliquez sur OUI (ou OK) après "
                             "avoir donné un nom. \r\n\r\n Tous vos résultats n'ont pa été imprimés");
    EXPECT_EQ(asked[3].text, "Il n'y a déja une sauvegarde sous ce nom.");
    EXPECT_EQ(asked[3].title, "Ecriture de vos résultats impossible");
    EXPECT_EQ(asked[3].icon, MessageIcon::Warning);
    EXPECT_EQ(asked[5].icon, MessageIcon::Warning);
    EXPECT_EQ(station->passation.NomPrenom, "Dupont Paul");
    EXPECT_FALSE(station->passation.NonImprime);
    EXPECT_EQ(readBytes(file("DUPONT")), "ancienne sauvegarde");
    EXPECT_TRUE(std::filesystem::exists(file("Dupont Paul")));
}

// Asking for the prompt also settles how the visit will be printed: mode 2 defers printing, and
// mode 3 defers it and asks for a text file as well. The flags are therefore read after savePrompt
// has been called.
TEST_F(EndOfVisit, SavePromptFollowsThePrintMode) {
    struct Case {
        int mode;
        bool differee;
        bool texte;
        std::string prompt;
    } cases[] = {
        {0, false, false,
         " Si vous désirez garder une trace de votre travail,\r\n cliquez sur OUI (ou OK) après avoir donné un nom. "
         "\r\n C'est surtout important si vos résultats ne sont pas tous sortis sur imprimante. "},
        {2, true, false,
         " Si vous désirez garder une trace de votre travail,\r\n cliquez sur OUI (ou OK) après avoir donné un nom. "},
        {3, true, true,
         " Si vous désirez garder une trace de votre travail,\r\n cliquez sur OUI (ou OK) après avoir donné un nom. "},
    };
    for (const Case& c : cases) {
        station->passation.ModeImpression = c.mode;
        // The passation outlives each round. Without this reset, the true left by mode 2 would
        // hide a mode 3 that forgot to set the flag.
        station->passation.ImpressionDifferee = false;
        station->passation.EditionTexte = false;
        auto screen = end();
        EXPECT_EQ(screen->savePrompt(), c.prompt);
        EXPECT_EQ(station->passation.ImpressionDifferee, c.differee);
        EXPECT_EQ(station->passation.EditionTexte, c.texte);
    }
}

TEST_F(EndOfVisit, JuniorVisitGoesToTheJuniorFiles) {
    Passation& p = station->passation;
    p.Sexe = Sexe::Garcon;
    p.Situation = "Segpa";
    p.SerieJunior = true;
    // SetUp gave this visit an EVP score; left in place, it would fill the third line of the
    // junior record expected below.
    p.ScoreEVP.clear();
    p.ReponsesEAR5 = " 1 2 3";
    p.NomPrenom = "Léo";
    auto screen = end();
    screen->clickAnswer(2);
    screen->clickSuite();
    // The junior series changes both the file and the header word, and its ReponsesEAR5 take the
    // fourth line. The absence of Resultat.par shows that the visit is not counted in both series.
    EXPECT_EQ(readBytes(file("Resultat.pa5")), crlf({"ORIBELS;G;00;Segpa;3", "", "", " 1 2 3"}));
    EXPECT_FALSE(std::filesystem::exists(file("Resultat.par")));
    EXPECT_EQ(readBytes(file("WORIBELS.SOS")),
              crlf({"WORIBELS;G;00;Segpa;09/03/26;3", " 00 00 00", "", "", " 1 2 3", ""}));
}

TEST_F(EndOfVisit, TextFileChoiceWritesTheReportsOfTheModulesTaken) {
    Passation& p = station->passation;
    p.ModeImpression = 3;
    p.NomPrenom = "Martin Léa";
    // The condition groups as (q <= 30 || q % 2), so questions 1 to 30 and the odd ones after them
    // get 3, while the twelve even ones from 32 to 54 get 99. Index 0 is left alone because
    // questions count from 1.
    for (int q = 1; q <= 54; ++q)
        p.ReponsesEPP[q] = q <= 30 || q % 2 ? 3 : 99;
    p.ScoreEPP = "remplacé par le calcul";
    auto screen = end();
    screen->clickAnswer(0);
    screen->clickSuite();
    EXPECT_TRUE(p.EditionTexte);
    const std::string report = readBytes(file("Martin Léa.txt"));
    // The report holds é as the single byte E9, not as UTF-8. The literal is cut after \xE9
    // because the next letter, a, is also a hexadecimal digit and would be read as part of the
    // escape.
    EXPECT_NE(report.find("Questionnaire Oribel de Martin L\xE9"
                          "a pass\xE9 le 09/03/26"),
              std::string::npos);
    EXPECT_EQ(navigator.calls, EndCalls);

    // Without a name there is no text file.
    p.NomPrenom.clear();
    p.ModeImpression = 3;
    dialogs.answerInput(std::nullopt);
    dialogs.answerMessage(DialogAnswer::Yes);
    auto again = end();
    again->clickAnswer(0);
    again->clickSuite();
    // Both files named after the pupil come from the first visit; the second, ended without a
    // name, adds no file of its own.
    EXPECT_EQ(entries(), (Strings{"Martin Léa", "Martin Léa.txt", "Oribel.Ini", "Resultat.par", "WORIBEL.SOS"}));
}

TEST_F(EndOfVisit, NameTakenSinceIdentificationIsAskedAgainAndNothingIsOverwritten) {
    station->passation.NomPrenom = "Martin Léa";
    // Differs from the pupil's name only by letter case, accented letter included, so a comparison
    // that folds plain ASCII letters alone would miss the clash.
    writeBytes(file("MARTIN LÉA"), "sauvegarde d'un autre poste");
    auto screen = end();
    screen->clickAnswer(1);
    dialogs.answerMessage(DialogAnswer::Ok); // the name is taken
    dialogs.answerInput("Martin Léa 2");
    screen->clickSuite();
    const auto& asked = dialogs.asked();
    // The name was already known, so the first dialog is the warning and the input comes only
    // after it.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, "Il n'y a déja une sauvegarde sous ce nom.");
    EXPECT_TRUE(asked[1].isInput);
    EXPECT_EQ(readBytes(file("MARTIN LÉA")), "sauvegarde d'un autre poste");
    Strings save = {"WORIBEL;F;00;Seconde;09/03/26;2"};
    save.resize(1 + 54); // no EPP answer
    save.insert(save.end(), {" 1 2 3 4 5 6 7 8", "", "", ""});
    EXPECT_EQ(readBytes(file("Martin Léa 2")), crlf(save));
    EXPECT_EQ(station->passation.NomPrenom, "Martin Léa 2");
    // One visit, one statistics record.
    EXPECT_EQ(readBytes(file("Resultat.par")), crlf({"ORIBEL;F;00;Seconde;2", "", " 1 2 3 4 5 6 7 8", ""}));
    EXPECT_EQ(navigator.calls, EndCalls);
}

TEST_F(EndOfVisit, FailureMessageSaysWhatWasWrittenAndWhatWasNot) {
    // A folder that does not exist makes the write fail whatever rights the user running the tests
    // has.
    const std::string unreachable = (dir.path() / "absent").string() + "/";
    const std::string intro = "Impossible d'écrire sur le disque\r\n\r\n";
    const std::string closing = "\r\nIl faut impérativement corriger ce problème. ";
    struct Case {
        const char* what;
        bool commonUnreachable;
        bool resultsUnreachable;
        std::string message;
    } cases[] = {
        {"record lost, save written", true, false,
         intro + "La fiche anonyme de statistiques de cette visite n'a pas été enregistrée.\r\nVotre travail est "
                 "sauvegardé sous le nom « Léa ».\r\nIl faut impérativement corriger ce problème. "},
        {"record written, save lost", false, true,
         intro +
             "Votre travail n'a pas pu être sauvegardé sous le nom « Léa ».\r\nLa fiche anonyme de statistiques "
             "de cette visite est enregistrée." +
             closing},
        {"both lost", true, true, intro + "Aucun résultat ne sera sauvegardé" + closing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files from the previous round must go: a leftover Léa would count as a name already
        // taken, and a leftover of either file would defeat the existence checks at the end of the
        // round. Removing a file that is absent is not an error.
        std::filesystem::remove(file("Léa"));
        std::filesystem::remove(file("Resultat.par"));
        // The two folders fail independently: the common one receives the statistics record and
        // the results one the named save, which is how each half of the message can be provoked
        // alone.
        station->DossierCommun = c.commonUnreachable ? unreachable : dirText() + "/";
        station->DossierResultats = c.resultsUnreachable ? unreachable : dirText() + "/";
        station->passation.NomPrenom = "Léa";
        // Without this, messages of an earlier round would satisfy the count below even if this
        // round showed none.
        dialogs.clear();
        auto screen = end();
        screen->clickAnswer(1);
        screen->clickSuite();
        // The local files come first: a message on the last-passation file may come before this one.
        ASSERT_GE(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked().back().text, c.message);
        EXPECT_EQ(std::filesystem::exists(file("Léa")), !c.resultsUnreachable);
        EXPECT_EQ(std::filesystem::exists(file("Resultat.par")), !c.commonUnreachable);
    }
}

TEST_F(EndOfVisit, TextReportThatCannotBeWrittenIsToldToThePupil) {
    Passation& p = station->passation;
    p.ModeImpression = 3;
    p.NomPrenom = "Martin Léa";
    for (int q = 1; q <= 54; ++q)
        p.ReponsesEPP[q] = q <= 30 || q % 2 ? 3 : 99;
    p.ScoreEPP = "remplacé par le calcul";
    // The file system refuses files over 2 KB: the save fits, the report does not.
    const int code = runInChildWithFileLimit(2048, [&] {
        // This body runs in a child process, so its dialogs and station changes are lost to the
        // parent; only the files on disk and the exit code come back. Code 0 means the right
        // message, 1 a wrong text or title, and 10 plus n means n dialogs instead of one.
        auto screen = end();
        screen->clickAnswer(0);
        screen->clickSuite();
        const auto& asked = dialogs.asked();
        if (asked.size() != 1)
            return 10 + static_cast<int>(asked.size());
        const std::string expected = "Impossible d'écrire vos comptes rendus dans le fichier " + dirText() +
                                     "/Martin Léa.txt.\r\nVos résultats restent dans la sauvegarde « Martin Léa ».";
        return asked[0].text == expected && asked[0].title == "Edition en fichier texte" ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(std::filesystem::exists(file("Martin Léa")));
    // The EPP report is left out whole; the smaller EVP report of the visit is written on its own.
    const std::string text = readBytes(file("Martin Léa.txt"));
    EXPECT_NE(text.find("ORIBEL - EVP"), std::string::npos);
    // The searched word stops before its accented letter, so the check does not depend on how the
    // report encodes it.
    EXPECT_EQ(text.find("Personnalit"), std::string::npos) << "no partial EPP report";
}

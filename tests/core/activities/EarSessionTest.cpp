// The EAR across its screens: the activity file of the documentation source, the walk with its counter,
// the scoring and its last-passation file, the grouped result text, and the end of the module.
#include "activities/EarSession.h"

#include "activities/RatingQuestionnaire.h"
#include "station/HomeController.h"
#include "station/IntroController.h"
#include "support/ItemFiles.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"

#include <algorithm>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

class EarSessionTest : public StationFixture {
protected:
    // The sex and situation set here come back in the header of the last-passation file,
    // "WORIBEL;F;00;Seconde;". No activity file is written: a test that needs one writes it before
    // commencer.
    void SetUp() override {
        startLocal();
        station->passation.Situation = "Seconde";
        station->passation.Sexe = Sexe::Fille;
        module = std::make_unique<EarSession>(*station, navigator, progress);
    }
    // Starts the walk afresh and rates from activity 1. With as many notes as the file has
    // activities, the last one scores the module; with fewer, the walk stays open at the next
    // activity.
    void rate(std::initializer_list<int> notes) {
        module->commencer();
        for (int note : notes)
            module->noter(note);
    }

    RecordingNavigator navigator;
    RecordingProgress progress;
    // Has to stay below navigator and progress: members are destroyed in reverse order, and the
    // module works with both.
    std::unique_ptr<EarSession> module;
};

TEST_F(EarSessionTest, PresentationNamesTheShelvesOnlyWithADocumentationSystem) {
    // These words go into the fourth text as they stand, article included.
    station->Interlocuteur = "la conseillère";
    auto texts = module->textesPresentation();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "On va vous demander ce que vous pensez de certaines activités. Vous pourrez dire si  elles "
                        "vous paraissent très intéressantes, intéressantes, indifférentes, peu intéressantes, ou très "
                        "peu intéressantes.");
    EXPECT_NE(texts[2].find("correspondant à vos intérêts. Vous pourrez alors"), std::string::npos);
    EXPECT_EQ(texts[3], "Lors de la rencontre avec la conseillère vous pourrez discuter de vos INTERETS et voir si "
                        "certains métiers peuvent y répondre plus que d'autres.");
    // Changing the source on the same module is enough, as the texts are built at each call.
    // Source 2 has no shelves to name, so the third text shrinks to one sentence.
    station->SourceDocumentaire = 2;
    EXPECT_EQ(module->textesPresentation()[2],
              "L'ordinateur vous imprimera toutes vos réponses classées par ordre d'intérêts.");
}

TEST_F(EarSessionTest, TheFileOfTheSourceIsReadOrTheModuleGoesBackToTheChoice) {
    // The mixed case of the name is part of the test: the file must be found however its letters
    // are written, for sources 1 and 2 alike. No Autodoc.txt is written, which makes source 0
    // fail.
    writeActivityFile(file("Kiosque.TXT"), quatreActivites());
    const struct {
        int source;
        bool starts;
        const char* message;
    } cases[] = {
        {1, true, nullptr},
        {2, true, nullptr}, // kiosque.txt too
        {0, false,
         "Attention, le fichier AUTODOC.TXT n'est pas sur le disque dur. Il est donc impossible de "
         "poursuivre."},
    };
    for (const auto& c : cases) {
        station->SourceDocumentaire = c.source;
        navigator.calls.clear();
        dialogs.clear();
        module->commencer();
        if (c.starts) {
            EXPECT_EQ(navigator.calls, (Strings{"close Oribel_PreEAR", "show Oribel_Ear"})) << c.source;
            EXPECT_EQ(module->texteActivite(), "Soigner des animaux");
            EXPECT_EQ(module->conseilActivite(), "Voir les métiers du soin animalier");
            EXPECT_EQ(module->compteur(), " 1");
            EXPECT_TRUE(dialogs.asked().empty());
        } else {
            EXPECT_EQ(navigator.calls, (Strings{"close Oribel_PreEAR", "show Oribel_choix"})) << c.source;
            // Stops here if no dialog came, since the next lines read the first one.
            ASSERT_EQ(dialogs.asked().size(), 1u);
            EXPECT_EQ(dialogs.asked()[0].text, c.message);
            EXPECT_EQ(dialogs.asked()[0].title, "Impossible de travailler");
            EXPECT_EQ(dialogs.asked()[0].icon, MessageIcon::Error);
        }
    }
}

TEST_F(EarSessionTest, AFileWithoutAUsableCountIsTreatedAsMissing) {
    // The file holds four good activities and its count alone is replaced. Zero, a negative number
    // and 250 each end as if the file were missing, with the same message and the same way back.
    for (const char* count : {"0", "-3", "250"}) {
        writeActivityFile(file("kiosque.txt"), quatreActivites(), count);
        navigator.calls.clear();
        dialogs.clear();
        module->commencer();
        EXPECT_EQ(navigator.calls, (Strings{"close Oribel_PreEAR", "show Oribel_choix"})) << count;
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, "Attention, le fichier kiosque.TXT n'est pas sur le disque dur. Il est "
                                           "donc impossible de poursuivre.");
    }
}

// Activity 2 is rated twice: 1 at first, then 0 after the step back. The stored line keeps the
// later note, in the order of the activities: " 4 0 3 4".
TEST_F(EarSessionTest, TheWalkCountsForwardAndBackAndScoresAfterTheLastActivity) {
    writeActivityFile(file("kiosque.txt"), quatreActivites());
    module->commencer();
    module->retour(); // back on activity 1 stays there
    EXPECT_EQ(module->questionCourante(), 1);
    module->noter(4);
    EXPECT_EQ(module->compteur(), " 2 / 4");
    EXPECT_EQ(module->texteActivite(), "Réparer des moteurs");
    module->noter(1);
    module->questionnaireCharacter(U'r');
    // After a step back the counter has no blank before the slash, " 2/ 4", where the step forward
    // gave " 2 / 4". The test holds both forms.
    EXPECT_EQ(module->compteur(), " 2/ 4");
    EXPECT_EQ(module->texteActivite(), "Réparer des moteurs");
    module->noter(0);
    // Ratings run from 0 to 4. Another number is ignored: the walk stays on activity 3, and the
    // next note still counts for it.
    module->noter(9); // no such box
    EXPECT_EQ(module->compteur(), " 3 / 4");
    module->noter(3);
    navigator.calls.clear();
    module->noter(4);
    // The questionnaire screen is not closed at this point; finModule closes it along with the
    // result.
    EXPECT_EQ(navigator.calls, Strings{"show Oribel_ResEAR"});
    EXPECT_EQ(station->passation.ReponsesEAR, " 4 0 3 4");
    // The last-passation file holds the EAR line at line 57.
    const auto lines = readTextLines(file("WORIBEL.SOS"));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 59u);
    EXPECT_EQ((*lines)[0], "WORIBEL;F;00;Seconde;09/03/26;");
    EXPECT_EQ((*lines)[56], " 4 0 3 4");
}

TEST_F(EarSessionTest, AFileOfMoreThanSixtyActivitiesRatesTheFirstSixty) {
    std::vector<ItemRecord> records;
    for (int i = 1; i <= 70; ++i)
        records.push_back({"Activité " + std::to_string(i), "Réf", "Conseil"});
    writeActivityFile(file("kiosque.txt"), records);
    module->commencer();
    // Fifty-nine notes, each kept within 0 to 4 by i % 5, bring the walk to activity 60 without
    // ending it. One more ends it, though the file has ten activities left.
    for (int i = 1; i < 60; ++i)
        module->noter(i % 5);
    EXPECT_EQ(module->compteur(), " 60 / 60");
    EXPECT_EQ(module->texteActivite(), "Activité 60");
    module->noter(2);
    // A blank and a digit for each rating: 60 x 2 = 120 characters.
    EXPECT_EQ(station->passation.ReponsesEAR.size(), 120u);
    EXPECT_EQ(navigator.calls.back(), "show Oribel_ResEAR");
}

TEST_F(EarSessionTest, StopScoresNothingAndTheNextWalkStartsAtActivityOne) {
    writeActivityFile(file("kiosque.txt"), quatreActivites());
    // Two notes for four activities leave the walk open at activity 3, so the stop falls in the
    // middle of it.
    rate({4, 3});
    navigator.calls.clear();
    module->questionnaireCharacter(U'S');
    EXPECT_EQ(navigator.calls, (Strings{"close Oribel_Ear", "show Oribel_choix"}));
    // The notes given so far have reached neither the passation nor the disk: both are written
    // after the last activity.
    EXPECT_EQ(station->passation.ReponsesEAR, "");
    EXPECT_FALSE(std::filesystem::exists(file("WORIBEL.SOS")));
    module->commencer();
    EXPECT_EQ(module->questionCourante(), 1);
}

const std::string Br = "\r\n";

// Groups come in the order 4, 3, 2, 1, 0 and, unlike in the EAR5, a heading appears only when its
// group has activities. Within a group the order of the file stands: for " 4 0 3 4", activities 1
// and 4 open the text, then 3, then 2. The source decides the line beneath those rated 4 or 3:
// "Casier" for 0, "Domaine" for 1, none for 2.
TEST_F(EarSessionTest, TheResultGroupsTheActivitiesFromTheMostInteresting) {
    writeActivityFile(file("Autodoc.txt"), quatreActivites());
    writeActivityFile(file("kiosque.txt"), quatreActivites());
    const struct {
        int source;
        const char* reponses;
        std::string expected;
    } cases[] = {
        {0, " 4 0 3 4",
         "  Vous avez trouvé les activités suivantes très intéressantes " + Br +          //
             Br + " >>- Soigner des animaux" + Br + "    Casier : 12 Animaux, bétail" +   //
             Br + " >>- Vendre en magasin" + Br + "    Casier : 20 Commerce" +            //
             Br + Br + "  Vous avez trouvé les activités suivantes intéressantes " + Br + //
             Br + " >>- Dessiner des plans" + Br + "    Casier : 7 Bâtiment" +            //
             Br + Br + " Vous avez jugé les suivantes très peu intéressantes" + Br +      //
             Br + " >>- Réparer des moteurs"},
        {2, " 4 0 3 4",
         "  Vous avez trouvé les activités suivantes très intéressantes " + Br +          //
             Br + " >>- Soigner des animaux" + Br + " >>- Vendre en magasin" +            //
             Br + Br + "  Vous avez trouvé les activités suivantes intéressantes " + Br + //
             Br + " >>- Dessiner des plans" +                                             //
             Br + Br + " Vous avez jugé les suivantes très peu intéressantes" + Br +      //
             Br + " >>- Réparer des moteurs"},
        // Nothing rated 4: the text opens with the breaks of the first group present.
        {1, " 3 2 1 2",
         Br + Br + "  Vous avez trouvé les activités suivantes intéressantes " + Br +     //
             Br + " >>- Soigner des animaux" + Br + "   Domaine : 12 Animaux, bétail" +   //
             Br + Br + " Vous avez jugé les activités suivantes sans intérêt" + Br +      //
             Br + " >>- Réparer des moteurs" + Br + " >>- Vendre en magasin" +            //
             Br + Br + " Vous avez jugé les activités suivantes peu intéressantes" + Br + //
             Br + " >>- Dessiner des plans"},
    };
    for (const auto& c : cases) {
        station->SourceDocumentaire = c.source;
        // The answers are set directly, without a walk: the text follows the source and the line
        // of the passation as they stand at the call.
        station->passation.ReponsesEAR = c.reponses;
        EXPECT_EQ(module->texteResultat(), c.expected) << c.source << c.reponses;
    }
}

TEST_F(EarSessionTest, ASavedLineOfThirtyCharactersShowsFifteenActivitiesOfTheFileOnDisk) {
    std::vector<ItemRecord> records;
    for (int i = 1; i <= 20; ++i)
        records.push_back({"Activité " + std::to_string(i), "Réf", "Conseil"});
    writeActivityFile(file("kiosque.txt"), records);
    Passation& p = station->passation;
    p.EnRelecture = p.ChargeeDepuisSauvegarde = true;
    // Fifteen pairs of a blank and a digit make the 30 characters. The file has 20 activities, so
    // the last five have no rating and are left out rather than listed as rated 0.
    p.ReponsesEAR = " 0 1 2 3 4 0 1 2 3 4 0 1 2 3 4";
    const std::string text = module->texteResultat();
    int listed = 0;
    // Searching on from at + 1 steps past the mark just found; from at, the same one would be
    // found again without end.
    for (std::size_t at = text.find(">>-"); at != std::string::npos; at = text.find(">>-", at + 1))
        ++listed;
    EXPECT_EQ(listed, 15);
    EXPECT_NE(text.find(" >>- Activité 15"), std::string::npos);
    EXPECT_EQ(text.find(" >>- Activité 16"), std::string::npos);
    // A line longer than the 60 ratings is read up to them.
    EXPECT_EQ(notesDepuisLigne(std::string(200, '4')).size(), 60u);
    // The line is read in pairs: " 4", " x", " 9", " 0", " 1", and a last blank that makes no
    // pair. What is not a digit from 0 to 4 becomes -1 and keeps its place, so the ratings after
    // it stay with their own activities.
    EXPECT_EQ(notesDepuisLigne(" 4 x 9 0 1 "), (std::vector<int>{4, -1, -1, 0, 1}));
}

TEST_F(EarSessionTest, TheEndOfTheModuleAsksToPrintThenReturnsToTheChoice) {
    writeActivityFile(file("kiosque.txt"), quatreActivites());
    for (const DialogAnswer answer : {DialogAnswer::Yes, DialogAnswer::No}) {
        // The commencer inside rate puts the walk back at activity 1, so the second round rates
        // the same four activities again.
        rate({4, 0, 3, 4});
        navigator.calls.clear();
        dialogs.clear();
        printer.documents.clear();
        // Cleared before each round, so that the value checked below comes from this round's
        // answer.
        station->passation.NonImprime = false;
        dialogs.answerMessage(answer);
        module->finModule();
        EXPECT_EQ(navigator.calls,
                  (Strings{"termine 2", "close Oribel_ResEAR", "close Oribel_Ear", "show Oribel_choix"}));
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].title, "Impression Oribel EAR ");
        EXPECT_EQ(dialogs.asked()[0].text,
                  "Vos résultats vont s'imprimer\r\nVérifiez l'imprimante et cliquez sur OUI\r\nSi vous n'avez pas "
                  "d'imprimante connectée ou si vous ne souhaitez pas imprimer maintenant, cliquez sur NON");
        // The answer changes the printing alone: Yes gives one document; No gives none and raises
        // NonImprime. The way back to the choice is the same for both, and the module counts as
        // finished.
        EXPECT_EQ(printer.documents.size(), answer == DialogAnswer::Yes ? 1u : 0u);
        EXPECT_EQ(station->passation.NonImprime, answer == DialogAnswer::No);
        EXPECT_TRUE(station->passation.ModuleTermine);
    }
    // Printed later: no question.
    station->passation.ModeImpression = 1;
    dialogs.clear();
    module->finModule();
    EXPECT_TRUE(dialogs.asked().empty());
}

// In reduced passation nobody is identified: the next pupil's EAR must carry nothing of the previous one,
// neither on paper nor in the last-passation file.
TEST_F(EarSessionTest, AReducedPassationPupilFindsNothingOfThePreviousOne) {
    startLocal({.mode = 3});
    writeActivityFile(file("kiosque.txt"), quatreActivites());
    station->DatePassation = "09/03/26";
    Passation& p = station->passation;
    // The previous pupil leaves a name and answers or scores of several modules, so that a field
    // the reset forgets shows up in the printed texts or in the save.
    p.NomPrenom = "DUPONT MARIE";
    p.Sexe = Sexe::Fille;
    p.Situation = "Seconde";
    p.ReponsesEPP[1] = 4;
    p.ScoreEPP = " 17 17 17 17 18 18 15 15 15 15 15 15 ";
    p.ScoreEVP = " 1 2 3 4 5 6 7 8";
    p.ReponsesEAR = " 0 0 0 0";
    p.ScoreELA = " 2 2";
    p.ReponsesEAR5 = " 1 1";

    // Going from the home screen through the introduction is what empties the passation, so these
    // two steps come after the old values and before the new ratings.
    HomeController(*station, navigator).clickDepart();
    IntroController(*station, navigator, 4).suite();
    rate({4, 0, 3, 4});
    dialogs.answerMessage(DialogAnswer::Yes);
    module->finModule();

    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].pupilName, "");
    // The heading names nobody: the date follows "Questionnaire".
    const std::vector<std::string> texts = printer.texts();
    const auto heading = std::find(texts.begin(), texts.end(), "     Questionnaire ");
    ASSERT_NE(heading, texts.end());
    // The date is the text printed right after the heading. Both positions are checked against the
    // end of the list before heading[1] is read.
    ASSERT_NE(heading + 1, texts.end());
    EXPECT_EQ(heading[1], "   passé le 09/03/26");
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("DUPONT"), std::string::npos) << text;
    std::vector<std::string> save = {"WORIBEL;;00;;09/03/26;"};
    save.insert(save.end(), 54, "");
    save.insert(save.end(), {"", " 4 0 3 4", "", ""});
    EXPECT_EQ(readBytes(file("WORIBEL.SOS")), crlf(save));
}

TEST_F(EarSessionTest, WhileReReadingTheNextModuleOfTheSaveFollows) {
    Passation& p = station->passation;
    p.EnRelecture = true;
    // The next result shown is not the next entry: ELA stands before EAR5, yet the EAR5 result
    // opens. EAR alone leaves the list, and ELA stays in it.
    p.ModulesARelire = {"EAR", "ELA", "EAR5"};
    module->finModule();
    EXPECT_EQ(navigator.calls, (Strings{"close Oribel_ResEAR", "show Oribel_ResEar5"}));
    EXPECT_EQ(p.ModulesARelire, (Strings{"ELA", "EAR5"}));
    EXPECT_TRUE(dialogs.asked().empty());
    // With no module left after the EAR, the station reloads in place of showing another result.
    p.ModulesARelire = {"EAR"};
    navigator.calls.clear();
    module->finModule();
    EXPECT_EQ(navigator.calls, (Strings{"close Oribel_ResEAR", "reload"}));
}

TEST_F(EarSessionTest, TheEditorOpensOnTheFileOfTheSourceExceptOnAWorkstation) {
    writeActivityFile(file("KIOSQUE.TXT"), quatreActivites());
    module->commencer();
    auto editor = module->ouvrirEditeur();
    ASSERT_TRUE(editor);
    // The path keeps the name as it is written on the disk, in capitals here.
    EXPECT_EQ(editor->path().filename(), "KIOSQUE.TXT");
    // Same module and same file as above: the workstation flag alone takes the editor away.
    station->PosteReseau = true;
    EXPECT_FALSE(module->ouvrirEditeur());
}

TEST_F(EarSessionTest, TheEditorOpensOnlyWithTheOperatorCode) {
    writeActivityFile(file("KIOSQUE.TXT"), quatreActivites());
    station->site.CodeOperateur = "1234";
    module->commencer();
    // The right code takes one dialog, the question. A wrong one adds a second dialog after it. No
    // value stands for a cancelled question, which gives no editor and no further dialog.
    const struct {
        std::optional<std::string> typed;
        bool opens;
        std::size_t dialogs;
    } cases[] = {{"1234", true, 1}, {"4321", false, 2}, {std::nullopt, false, 1}};
    for (const auto& c : cases) {
        dialogs.clear();
        dialogs.answerSecret(c.typed);
        const auto editor = module->ouvrirEditeur();
        EXPECT_EQ(editor != nullptr, c.opens) << c.typed.value_or("(annulé)");
        ASSERT_EQ(dialogs.asked().size(), c.dialogs);
        EXPECT_TRUE(dialogs.asked()[0].isSecret);
    }
    // On a workstation there is no editor, and so no code to ask.
    dialogs.clear();
    station->PosteReseau = true;
    EXPECT_FALSE(module->ouvrirEditeur());
    // An empty list shows that the workstation is tested before the code is asked; refusing after
    // the question would fail here.
    EXPECT_TRUE(dialogs.asked().empty());
}

} // namespace

// The EAR5: the walk over Metiers.txt, its grouped result with the diplomas (none in the Belgian
// edition), the end of the module, and its report on both channels.
#include "activities/Ear5Report.h"
#include "activities/Ear5Session.h"

#include "support/ItemFiles.h"
#include "support/PrintedLines.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"

#include <sstream>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

const std::filesystem::path Expected = std::filesystem::path(ORIBEL_TEST_DATA) / "reports";
const std::string Br = "\r\n";
// A group is its heading and one break, then a break before each trade; two breaks part it from
// the next heading. The answers sort the trades: 4 goes under Tres, 3 under Inter, and 2, 1 or 0
// under Pas.
const std::string Tres = "  Vous avez trouvé les activités suivantes très intéressantes ";
const std::string Inter = "  Vous avez trouvé les activités suivantes intéressantes ";
const std::string Pas = "  Vous avez trouvé les activités suivantes pas intéressantes ";

class Ear5Test : public StationFixture {
protected:
    void SetUp() override {
        startLocal();
        Passation& p = station->passation;
        p.Situation = "Segpa";
        p.SerieJunior = true;
        station->site.NomSite = "Centre d'Information et d'Orientation";
        station->site.AdresseSite = "12, rue des Tilleuls";
        station->site.ComplementSite = "75011 Paris";
        station->DatePassation = "09/03/26";
        // With one unit a line and 100000 a page, a report stays on page 1, the page printedLines
        // is asked for.
        printer.pageHeight = 100000;
        printer.lineSpacing = 1;
        printer.pageWidth = 95;
        writeTradesFile(file("METIERS.TXT"), quatreMetiers());
        module = std::make_unique<Ear5Session>(*station, navigator, progress);
    }

    RecordingNavigator navigator;
    RecordingProgress progress;
    // Declared after the navigator and progress it is given, so it is destroyed before them.
    std::unique_ptr<Ear5Session> module;
};

// Five ratings for four trades: 4 and 3, one step back, 3 again for trade 2, then 0 and 1. The
// stored line keeps one answer a trade, each as a blank and a digit: " 4 3 0 1".
TEST_F(Ear5Test, TheWalkShowsEachTradeAndStoresTheAnswersWithoutALastPassationFile) {
    module->presentationCharacter(U' ');
    EXPECT_EQ(navigator.calls, (Strings{"close Oribel_PreEAR5", "show oribel_Ear5"}));
    // Trade 1 shows its number without the total; the total appears below, on trades 3 and 2.
    EXPECT_EQ(module->compteur(), " 1");
    EXPECT_EQ(module->texteMetier(), "\r\nBoulanger");
    module->questionnaireCharacter(U'R'); // back on trade 1 stays there
    EXPECT_EQ(module->questionCourante(), 1);
    module->noter(4);
    module->noter(3);
    EXPECT_EQ(module->compteur(), " 3 / 4");
    module->retour();
    EXPECT_EQ(module->compteur(), " 2 / 4");
    EXPECT_EQ(module->texteMetier(), "\r\nVendeur");
    for (int note : {3, 0})
        module->noter(note);
    // Drops the calls made so far, so that the comparison sees what the rating of the fourth trade
    // does by itself.
    navigator.calls.clear();
    module->noter(1);
    EXPECT_EQ(navigator.calls, Strings{"show Oribel_ResEar5"});
    EXPECT_EQ(station->passation.ReponsesEAR5, " 4 3 0 1");
    EXPECT_FALSE(std::filesystem::exists(file("WORIBELS.SOS")));
}

TEST_F(Ear5Test, TheEditorOfTheTradesFileAsksForTheOperatorCode) {
    // The code is held as a PBKDF2 string while the operator types plain text, so the typed text
    // has to go through the same derivation before the two can match.
    station->site.CodeOperateur =
        "pbkdf2-sha256$3$73656c2d66697865$1b93ba7830180a3bd3a8f4a539d04344d6e06dd3301fdcdbc89c253a3399c2bb";
    module->commencer();
    dialogs.answerSecret("4321");
    EXPECT_FALSE(module->ouvrirEditeur());
    dialogs.answerSecret("1234");
    const auto editor = module->ouvrirEditeur();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->path().filename(), "METIERS.TXT");
    // Three dialogs for two attempts: the first code question, the message that refuses it, and
    // the second code question. The right code brings no message.
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[1].text, "Code incorrect.");
    EXPECT_TRUE(dialogs.asked()[2].isSecret);
}

TEST_F(Ear5Test, AMissingTradesFileSendsBackToTheChoice) {
    // SetUp has written the file, so it has to go before commencer looks for it.
    std::filesystem::remove(file("METIERS.TXT"));
    module->commencer();
    EXPECT_EQ(navigator.calls, (Strings{"close Oribel_PreEAR5", "show Oribel_choix"}));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Attention, le fichier METIERS.TXT n'est pas sur le disque dur. Il est donc impossible de poursuivre.");
    EXPECT_EQ(dialogs.asked()[0].title, "Impossible de travailler");
}

// The walk is never started here: texteResultat works from the stored answers and the trades file,
// as it must when a save is re-read. The first two cases have the same answers, so the diploma
// lines are the one difference between the editions.
TEST_F(Ear5Test, TheResultListsTheDiplomasOfTheInterestingTradesExceptInTheBelgianEdition) {
    const struct {
        const char* reponses;
        bool belgian;
        std::string expected;
    } cases[] = {
        {" 4 3 0 1", false,
         Tres + Br + Br + " >>- Boulanger" + Br + "   Formation(s) possible(s) : CAP Boulanger" + Br +
             "   BP Boulanger" + Br + Br + Inter + Br + Br + " >>- Vendeur" + Br +
             "   Formation(s) possible(s) : CAP Employé de vente" + Br + "   Bac pro Commerce" + Br + Br + Pas + Br +
             Br + " >>- Fleuriste" + Br + " >>- Peintre en bâtiment"},
        {" 4 3 0 1", true,
         Tres + Br + Br + " >>- Boulanger" + Br + Br + Inter + Br + Br + " >>- Vendeur" + Br + Br + Pas + Br + Br +
             " >>- Fleuriste" + Br + " >>- Peintre en bâtiment"},
        // The two first headings stand over empty groups.
        {" 2 2 2 2", false,
         Tres + Br + Br + Br + Inter + Br + Br + Br + Pas + Br + Br + " >>- Boulanger" + Br + " >>- Vendeur" + Br +
             " >>- Fleuriste" + Br + " >>- Peintre en bâtiment"},
        // Trades the save holds no answer for are not listed.
        {" 2 2", false,
         Tres + Br + Br + Br + Inter + Br + Br + Br + Pas + Br + Br + " >>- Boulanger" + Br + " >>- Vendeur"},
    };
    for (const auto& c : cases) {
        station->EditionBelgique = c.belgian;
        station->passation.ReponsesEAR5 = c.reponses;
        EXPECT_EQ(module->texteResultat(), c.expected) << c.reponses << c.belgian;
    }
}

TEST_F(Ear5Test, TheEndOfTheModuleAsksToPrintThenReturnsToTheChoice) {
    station->passation.ReponsesEAR5 = " 4 3 0 1";
    // The Yes has to be queued before finModule, which asks its question and prints within the
    // same call.
    dialogs.answerMessage(DialogAnswer::Yes);
    module->finModule();
    // Both screens of the module are closed, the result first. While re-reading, further down, the
    // result screen alone is closed and no "termine" is sent.
    EXPECT_EQ(navigator.calls,
              (Strings{"termine 4", "close Oribel_ResEar5", "close oribel_Ear5", "show Oribel_choix"}));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Impression Rezuzov 6-5");
    EXPECT_EQ(dialogs.asked()[0].text, "Vos résultats vont s'impimer\r\nVérifiez l'imprimante\r\net cliquez sur OUI\r\n"
                                       "Si vous n'avez pas d'imprimante connectée,\r\ncliquez sur NON\"");
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].module, "EAR5");

    // While re-reading, the EAR of the save follows.
    Passation& p = station->passation;
    p.EnRelecture = true;
    // The module that ends stands first in the list. finModule takes it off and shows the result
    // of the EAR, which stays listed until it ends in its turn.
    p.ModulesARelire = {"EAR5", "EAR", "ELA"};
    navigator.calls.clear();
    module->finModule();
    EXPECT_EQ(navigator.calls, (Strings{"close Oribel_ResEar5", "show Oribel_ResEAR"}));
    EXPECT_EQ(p.ModulesARelire, (Strings{"EAR", "ELA"}));
}

TEST_F(Ear5Test, TextReportMatchesTheExpectedFile) {
    station->DossierResultats = dirText() + "/";
    const struct {
        const char* name;
        const char* reponses;
        bool belgian;
        const char* expected;
    } cases[] = {
        {"Martin Léo", " 4 3 0 1", false, "ear5_martin_leo.txt"},
        {"Dubois Tom", " 2 2 2 2", true, "ear5_belgique_tout_sans_plus.txt"},
    };
    for (const auto& c : cases) {
        station->passation.NomPrenom = c.name;
        station->passation.ReponsesEAR5 = c.reponses;
        station->EditionBelgique = c.belgian;
        // Stops the test on failure: without a written file the comparison below would say
        // nothing.
        ASSERT_EQ(RapportEAR5.editionTexte(*station), WriteStatus::Ok) << c.expected;
        // Bytes are compared, so the encoding and the line ends count as much as the words. The
        // file is named after the pupil, which keeps the two cases apart.
        EXPECT_EQ(readBytes(file(std::string(c.name) + ".txt")), readBytes(Expected / c.expected)) << c.expected;
    }
}

// A junior save re-read on a station that has no trades file: no trade is declared, so the groups stand
// empty on the screen and in both reports, with no nameless trade nor empty diploma line.
TEST_F(Ear5Test, WithoutATradesFileNoTradeIsListed) {
    std::filesystem::remove(file("METIERS.TXT"));
    station->DossierResultats = dirText() + "/";
    station->passation.NomPrenom = "Martin Léo";
    station->passation.ReponsesEAR5 = " 4 3 0 1";
    // Empty groups keep the usual breaks: the heading's own and the two that separate groups make
    // three after Tres and Inter, while the last group ends on the single break of its heading.
    EXPECT_EQ(module->texteResultat(), Tres + Br + Br + Br + Inter + Br + Br + Br + Pas + Br);

    ASSERT_EQ(RapportEAR5.editionTexte(*station), WriteStatus::Ok);
    EXPECT_EQ(readBytes(file("Martin Léo.txt")), readBytes(Expected / "ear5_sans_fichier_metiers.txt"));

    RapportEAR5.imprimer(*station, progress);
    // The printer gives lines, not bytes, so the expected file is split before the two are
    // compared.
    std::istringstream in(readBytes(Expected / "ear5_imprime_sans_fichier_metiers.txt"));
    Strings expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    EXPECT_EQ(printedLines(printer, 1), expected);
}

TEST_F(Ear5Test, PrintedReportMatchesTheExpectedLines) {
    station->passation.NomPrenom = "Martin Léo";
    station->passation.ReponsesEAR5 = " 4 3 0 1";
    RapportEAR5.imprimer(*station, progress);
    std::istringstream in(readBytes(Expected / "ear5_imprime_martin_leo.txt"));
    Strings expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    EXPECT_EQ(printedLines(printer, 1), expected);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].module, "EAR5");
    EXPECT_TRUE(printer.documents[0].ended);
    // One "show" followed by one "hide": the progress display must not stay up once the document
    // has ended.
    EXPECT_EQ(progress.calls, (Strings{"show", "hide"}));
}

} // namespace

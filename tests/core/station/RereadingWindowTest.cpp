// The re-reading window: which files it lists, its output list, its three ways out, and the chain of
// result screens of a save shown again.
#include "station/RereadingController.h"

#include "activities/Ear5Session.h"
#include "activities/EarSession.h"
#include "personality/Epp5Session.h"
#include "personality/EppSession.h"
#include "station/Rereading.h"
#include "station/SaveFile.h"
#include "support/EppAnswers.h"
#include "support/RecordingNavigator.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"
#include "values/ElaSession.h"
#include "values/EvpSession.h"

#include <sys/stat.h>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// Shared ground for the window tests: a local station, saves written straight into its results
// folder, and recorders that stand in for the navigator and the progress display. The recorders
// outlive each window a test opens, so a test that opens several has to clear the recorded calls
// and dialogs before it counts them.
class RereadingWindow : public StationFixture {
protected:
    void SetUp() override { startLocal(); }

    // A main-series save holding the EPP (every answer 3) and the EVP.
    void writeMainSave(const std::string& name) {
        // The visit is a local object, so the station's current passation stays untouched: what a
        // test later sees of this save must have been read back from disk.
        Passation visit;
        visit.Sexe = Sexe::Fille;
        visit.Situation = "Seconde";
        takeEpp(visit, [](int) { return 3; });
        visit.ScoreEVP = " 1 2 3 4 5 6 7 8";
        writeSave(file(name), visit, "14/05/22");
    }

    // Each call builds a new window, which lists the folder as it stands then. Tests call it again
    // after adding or removing files, because a window already open keeps its own list.
    RereadingController open() { return RereadingController(*station, navigator, progress); }

    RecordingNavigator navigator;
    RecordingProgress progress;
};

TEST_F(RereadingWindow, ListsSavesByTheirTagThenTheLastPassationFiles) {
    const std::string save = crlf({"WORIBEL;F;00;Seconde;14/05/22;2", " 3"});
    writeBytes(file("Martin"), save);
    writeBytes(file("Élodie"), save);
    writeBytes(file("M. Léa"), save); // a dot inside a name is allowed at the name box
    writeBytes(file("dupont"), crlf({"WORIBELS;G;00;Segpa;03/02/26;", " 05 12 13"}));
    writeBytes(file("notes"), "Liste de courses\r\n"); // no save tag
    writeBytes(file("WORIB"), "WORIB");                // too short for the tag
    writeBytes(file("Rapport.txt"), save);             // a text report: never a save
    // The two last-passation files differ in case on disk, yet both are expected in the list under
    // one fixed spelling, "Woribel.sos" and "Woribels.sos".
    writeBytes(file("WORIBELS.SOS"), save);
    writeBytes(file("woribel.sos"), save);
    // The name matches the save tag but this is a directory, so it must stay out of the list.
    std::filesystem::create_directory(file("WORIBEL"));
    ASSERT_EQ(::mkfifo(file("Tuyau").c_str(), 0644), 0); // listing must not block on it

    RereadingController window = open();
    // The order ignores case and accents: "dupont" comes before "Élodie", which sorts as an E. "M.
    // Léa" precedes "Martin" because the dot sorts before the letter a.
    EXPECT_EQ(window.sauvegardes(), (Strings{"dupont", "Élodie", "M. Léa", "Martin", "Woribel.sos", "Woribels.sos"}));
    // With both files present WORIBELS.SOS is the one named, although woribel.sos was written
    // after it. Removing it below lets the other one through, announced in capitals whatever its
    // case on disk, and with neither left the line is empty.
    EXPECT_EQ(window.ligneDernier(), "Le dernier ORIBEL passé se nomme WORIBELS.SOS");
    EXPECT_EQ(window.titreFenetre(),
              "Impression de ORIBEL se trouvant dans le répertoire " + station->DossierResultats);

    std::filesystem::remove(file("WORIBELS.SOS"));
    EXPECT_EQ(open().ligneDernier(), "Le dernier ORIBEL passé se nomme WORIBEL.SOS");
    std::filesystem::remove(file("woribel.sos"));
    EXPECT_EQ(open().ligneDernier(), "");
}

TEST_F(RereadingWindow, TheOutputListTakesEachNameOnceAndTheBoxSaysWhatHappensToTheSaves) {
    writeMainSave("alice");
    writeMainSave("bruno");
    RereadingController window = open();
    // The deletion box stays hidden while the output list is empty, since it concerns the saves in
    // that list; the first name added brings it out.
    EXPECT_FALSE(window.caseVisible());
    EXPECT_EQ(window.texteCase(), "Vide = maintien des noms après impression ou édition en fichier texte");
    // Indexes refer to the list of saves, here alice at 0 and bruno at 1. The second click on
    // bruno adds nothing, and the output list keeps the order of the clicks, not the alphabetical
    // one: bruno, then alice.
    window.doubleClicSauvegarde(1);
    window.doubleClicSauvegarde(1);
    window.doubleClicSauvegarde(0);
    window.doubleClicSauvegarde(7); // past the end: nothing
    EXPECT_EQ(window.aSortir(), (Strings{"bruno", "alice"}));
    EXPECT_TRUE(window.caseVisible());
    // This index refers to the output list, not to the saves: 0 is bruno, which is taken out and
    // leaves alice.
    window.clicASortir(0);
    EXPECT_EQ(window.aSortir(), (Strings{"alice"}));

    window.cocherSuppression(true);
    EXPECT_TRUE(window.caseCochee());
    EXPECT_EQ(window.texteCase(), "Les passations seront supprmées après impression ou édition en fichier texte");
    window.cocherSuppression(false);
    // Texts are compared to the character: once unticked, the box reads "Vide=" and not the "Vide
    // =" it shows at opening.
    EXPECT_EQ(window.texteCase(), "Vide= maintien des noms après impression ou édition en fichier texte");
    EXPECT_FALSE(window.fermee());
}

TEST_F(RereadingWindow, TextExportOfTwoSavesWritesTwoFilesAndCountsThem) {
    // The pass that keeps the saves runs first. Both saves are written again at the start of each
    // pass and the recorders are emptied, so the dialogs and calls counted below belong to that
    // pass alone.
    for (bool supprimer : {false, true}) {
        SCOPED_TRACE(supprimer);
        writeMainSave("alice");
        writeMainSave("Bruno");
        dialogs.clear();
        navigator.calls.clear();
        RereadingController window = open();
        window.doubleClicSauvegarde(0);
        window.doubleClicSauvegarde(1);
        window.cocherSuppression(supprimer);
        window.editionTexte();
        // A report takes the name of its save in capitals, whatever the case of the save itself.
        EXPECT_TRUE(std::filesystem::exists(file("ALICE.txt")));
        EXPECT_TRUE(std::filesystem::exists(file("BRUNO.txt")));
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].title, "Edition en fichier texte");
        // One dialog sums up the whole export. It gives the count and the path of the last report,
        // which is BRUNO.txt because Bruno was the second name added.
        EXPECT_EQ(dialogs.asked()[0].text, "Vous trouverez les  2 fichiers dont le dernier se trouve dans " +
                                               station->DossierResultats + "BRUNO.txt");
        EXPECT_TRUE(window.fermee());
        EXPECT_EQ(navigator.calls, (Strings{"reload"}));
        // The saves go only when the box was ticked. The reports stay in the folder in both cases
        // without being listed, hence 0 or 2 names in a window opened afterwards.
        EXPECT_EQ(std::filesystem::exists(file("alice")), !supprimer);
        EXPECT_EQ(open().sauvegardes().size(), supprimer ? 0u : 2u);
        // Exporting loads each save in turn, but must not leave result or last-passation files
        // behind as if somebody had just taken the test.
        EXPECT_FALSE(std::filesystem::exists(file("Resultat.par")));
        EXPECT_FALSE(std::filesystem::exists(file("WORIBEL.SOS")));
    }
}

TEST_F(RereadingWindow, TextExportAnnouncesOnlyWhatWasWritten) {
    writeMainSave("alice");
    // The listing accepts this beginning while the reader refuses it, so the refusal comes at the
    // time of export and has to be told then.
    writeBytes(file("faux"), "WORIBE\r\n"); // listed, but not a save
    RereadingController window = open();
    ASSERT_EQ(window.sauvegardes(), (Strings{"alice", "faux"}));

    window.editionTexte();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Liste vide, aucun nom dans la colonne de droite.");
    EXPECT_FALSE(window.fermee()) << "an empty list keeps the window open";

    dialogs.clear();
    window.doubleClicSauvegarde(0);
    window.doubleClicSauvegarde(1);
    window.editionTexte();
    // The refusal comes before the summary, because the summary waits for the whole list. One
    // report out of two names was written, so the message is in the singular and gives ALICE.txt,
    // not the last name of the list.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "faux n'est pas une sauvegarde de Oribel sous Windows");
    EXPECT_EQ(dialogs.asked()[1].text,
              "Vous trouverez le fichier dans " + station->DossierResultats + "ALICE.txt");
}

TEST_F(RereadingWindow, PrintingNeedsAPrinterThenPrintsEverySaveOfTheList) {
    writeMainSave("alice");
    writeMainSave("bruno");
    struct Case {
        bool complete;
        bool printerPresent;
        // The counts cover both saves: 3 documents each make 6 in the complete edition, 2 each
        // make 4 in the simplified one.
        std::size_t documents; // per save: EPP results, the answers page of the complete edition, EVP
    } cases[] = {{true, true, 6}, {false, true, 4}, {true, false, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.complete) + std::to_string(c.printerPresent));
        printer.present = c.printerPresent;
        printer.documents.clear();
        dialogs.clear();
        navigator.calls.clear();
        // Set again for each case, so that the dialog expected without a printer answers the print
        // request itself: having been told at start-up must not silence it.
        station->ImprimanteSignalee = true; // start-up already told there is no printer
        RereadingController window = open();
        window.doubleClicSauvegarde(0);
        window.doubleClicSauvegarde(1);
        // The key stands for the complete edition and works on the output list, so it needs no
        // selected name. The other edition goes through its own method.
        if (c.complete)
            window.character(U'i', std::nullopt);
        else
            window.impressionSimplifiee();
        EXPECT_EQ(printer.documents.size(), c.documents);
        // Without a printer the window stays open and the home screen is not reloaded. After a
        // successful print it closes without a dialog, unlike the text export.
        EXPECT_EQ(window.fermee(), c.printerPresent);
        if (c.printerPresent) {
            EXPECT_EQ(station->EditionComplete, c.complete);
            EXPECT_EQ(navigator.calls, (Strings{"reload"}));
            EXPECT_TRUE(dialogs.asked().empty());
        } else {
            ASSERT_EQ(dialogs.asked().size(), 1u);
            EXPECT_EQ(dialogs.asked()[0].text, "Vous n'avez pas d'imprimante connectée");
        }
    }
}

TEST_F(RereadingWindow, KeysAndTheFontSize) {
    RereadingController window = open();
    EXPECT_EQ(window.policeChoisie(), 9);
    // The choice takes effect at once, in the station and in its settings file, without waiting
    // for the window to close.
    window.choisirPolice(11);
    EXPECT_EQ(station->PoliceTaille, 11);
    // The first 11 characters hold the font name and the size: 5 for "Arial", 2 for the line end,
    // 4 for the size with a space on either side.
    EXPECT_EQ(readBytes(file("Oribel.Ini")).substr(0, 11), "Arial\r\n 11 ");
    station->PoliceTaille = 14;
    // A size set elsewhere may match none of the window's choices; then no choice is shown as
    // selected, rather than the nearest one.
    EXPECT_EQ(open().policeChoisie(), std::nullopt);

    for (char32_t key : {U'x', U'E', U'\r'}) { // "E" with nothing selected does nothing either
        window.character(key, std::nullopt);
        EXPECT_FALSE(window.fermee());
    }
    window.survol(ZoneRelecture::ImpressionComplete);
    EXPECT_EQ(window.bulle(), "\r\nEdition complète du module EPP et des autres modules.");
    // Moving over the background clears the hint, which would otherwise stay from the last zone.
    window.survol(ZoneRelecture::Fond);
    EXPECT_EQ(window.bulle(), "");
    window.character(U'\x1B', std::nullopt);
    EXPECT_TRUE(window.fermee());
    EXPECT_EQ(navigator.calls, (Strings{"reload"}));

    RereadingController lost = open();
    // Escape in the previous window recorded a "reload" in the same navigator; it must go before
    // checking that losing the focus records nothing.
    navigator.calls.clear();
    lost.perteFocus();
    EXPECT_TRUE(lost.fermee());
    EXPECT_TRUE(navigator.calls.empty()) << "the home screen stays";
}

// Screen re-reading: the result screens of the save, one module after another, then the home screen.
class ScreenRereading : public RereadingWindow {
protected:
    // Leaves the result screens of the module whose first result screen is `ecran`, as its last "Suite".
    void leave(const std::string& ecran) {
        // The session is built for this one call. What remains to be shown is kept in the
        // station's passation, in ModulesARelire, so a new object can carry the chain on. An
        // unknown screen fails the test through FAIL(), which is why this method returns nothing.
        if (ecran == Ecran::ResEpp)
            EppSession(*station, navigator, progress).finModule();
        else if (ecran == Ecran::ResValeur)
            EvpSession(*station, navigator, progress).finModule();
        else if (ecran == Ecran::ResEAR)
            EarSession(*station, navigator, progress).finModule();
        else if (ecran == Ecran::ResEpp5)
            Epp5Session(*station, navigator, progress).finModule();
        else if (ecran == Ecran::ResValeur5)
            ElaSession(*station, navigator, progress).finModule();
        else if (ecran == Ecran::ResEar5)
            Ear5Session(*station, navigator, progress).finModule();
        else
            FAIL() << "not a first result screen: " << ecran;
    }
    // The first result screens shown, in order, until the home screen is reloaded.
    Strings showAgain(const std::string& name) {
        navigator.calls.clear();
        RereadingController window = open();
        const auto& names = window.sauvegardes();
        const auto at = std::find(names.begin(), names.end(), name);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_NE(at, names.end()) << name;
        window.editionEcran(static_cast<std::size_t>(at - names.begin()));
        EXPECT_TRUE(window.fermee());
        Strings shown;
        // The longest chain expected has five screens; the bound of eight ends the loop if the
        // home screen never comes back.
        for (int step = 0; step < 8; ++step) {
            std::string last;
            // Other navigator calls are skipped, and the last "show" or "reload" of the step tells
            // where the user ends up.
            for (const std::string& call : navigator.calls)
                if (call.rfind("show ", 0) == 0 || call == "reload")
                    last = call;
            // Emptied before leaving the screen, so that the next turn sees just the calls made by
            // finModule().
            navigator.calls.clear();
            if (last.empty() || last == "reload")
                break;
            // Drops the five characters of "show ", so "show Oribel_ResEAR" gives "Oribel_ResEAR".
            shown.push_back(last.substr(5));
            leave(shown.back());
        }
        return shown;
    }
};

TEST_F(ScreenRereading, ShowsTheModulesOfTheSaveInTheirOrderThenHome) {
    // The order depends on what the save holds, not just on the series. In "complet" the Ear5
    // screen comes before Valeur5, while in "lieux", which has neither EPP, EVP nor EAR, it comes
    // after. The junior saves put EAR last.
    struct Case {
        const char* name;
        bool junior;
        bool epp, evp, ear, ela, ear5;
        Strings screens;
    } cases[] = {
        {"complet", false, true, true, true, true, true,
         {"ORIBEL_ResEpp", "Oribel_ResValeur", "Oribel_ResEAR", "Oribel_ResEar5", "Oribel_ResValeur5"}},
        {"eppear", false, true, false, true, false, false, {"ORIBEL_ResEpp", "Oribel_ResEAR"}},
        {"lieux", false, false, false, false, true, true, {"Oribel_ResValeur5", "Oribel_ResEar5"}},
        {"valeurs", false, false, true, false, true, false, {"Oribel_ResValeur", "Oribel_ResValeur5"}},
        {"junior", true, true, false, true, true, true,
         {"ORIBEL_ResEpp5", "Oribel_ResValeur5", "Oribel_ResEar5", "Oribel_ResEAR"}},
        {"juniorlieux", true, false, false, true, true, false, {"Oribel_ResValeur5", "Oribel_ResEAR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Passation visit;
        visit.Sexe = Sexe::Garcon;
        visit.SerieJunior = c.junior;
        visit.Situation = c.junior ? "Segpa" : "Seconde";
        // Answers run from 0 to 3, so their sum is not zero and the EPP counts as taken. The
        // junior series keeps its EPP as a line of scores instead.
        if (c.epp && !c.junior)
            takeEpp(visit, [](int question) { return question % 4; });
        if (c.epp && c.junior)
            visit.ScoreEPP5 = " 10 11 12 13 14 15";
        // An empty string means the module was not taken, and its screen must then be skipped.
        visit.ScoreEVP = c.evp ? " 1 2 3 4 5 6 7 8" : "";
        visit.ReponsesEAR = c.ear ? " 4 3 2 1" : "";
        visit.ScoreELA = c.ela ? " 2 3 4 5 6 7 8 1" : "";
        visit.ReponsesEAR5 = c.ear5 ? " 1 2 3 4" : "";
        writeSave(file(c.name), visit, "14/05/22");
        EXPECT_EQ(showAgain(c.name), c.screens);
        // The same station serves all the cases, so a module left waiting here would show up in
        // the chain of the next save.
        EXPECT_TRUE(station->passation.ModulesARelire.empty());
    }
    EXPECT_FALSE(std::filesystem::exists(file("Resultat.par")));
    EXPECT_FALSE(std::filesystem::exists(file("Resultat.pa5")));
    EXPECT_FALSE(std::filesystem::exists(file("WORIBEL.SOS")));
    EXPECT_FALSE(std::filesystem::exists(file("WORIBELS.SOS")));
}

TEST_F(ScreenRereading, AnswersAddingUpToZeroAreNoEppForEitherLoader) {
    std::vector<std::string> lines{"WORIBEL;G;00;Seconde;14/05/22;2"};
    for (int q = 1; q <= 54; ++q)
        lines.push_back(" 0 ");
    // Of the four lines after the 54 answers, the second alone is filled; it is the EAR, the one
    // module expected on screen.
    lines.insert(lines.end(), {"", " 4 3 2 1", "", ""});
    writeBytes(file("zero"), crlf(lines));
    EXPECT_EQ(showAgain("zero"), (Strings{"Oribel_ResEAR"}));

    // The same save now goes through the output path, which loads it separately. Both must agree
    // that there is no EPP, or the report would show a module that the screens leave out.
    station->passation.EditionTexte = true;
    ASSERT_EQ(ProduireSorties(*station, progress, "zero").status, SortieStatus::Produite);
    const std::string report = readBytes(file("ZERO.txt"));
    EXPECT_EQ(report.find("Personnalit"), std::string::npos);
    // Finding the EAR shows that the report was really filled, so the missing EPP part is not due
    // to an empty file.
    EXPECT_NE(report.find("EAR"), std::string::npos);
}

TEST_F(ScreenRereading, WhatCannotBeShownIsToldAndTheHomeScreenComesBack) {
    writeBytes(file("faux"), "WORIBE\r\n");
    // This one is a readable save, but its scores are all zero and its other modules are blank, so
    // nothing is left to show.
    writeBytes(file("vide"), crlf({"WORIBELS;F;00;Segpa;03/02/26;", " 00 00 00", "", "", "", ""}));
    const struct {
        const char* name;
        std::string message;
    } cases[] = {
        {"faux", "faux n'est pas une sauvegarde de Oribel sous Windows"},
        {"vide", "vide ne contient aucun résultat à afficher."},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        // No screen at all: the window closes and the home screen is reloaded straight away, which
        // ends the chain at its first step.
        EXPECT_EQ(showAgain(c.name), Strings{});
        ASSERT_EQ(dialogs.asked().size(), 1u) << c.name;
        EXPECT_EQ(dialogs.asked()[0].text, c.message);
    }
    // Gone between the listing and the click.
    RereadingController window = open();
    // The window took its list before this removal, so index 1 still means "vide" after "faux".
    // The click has to cope with a file that is no longer there.
    std::filesystem::remove(file("vide"));
    dialogs.clear();
    navigator.calls.clear();
    window.editionEcran(1);
    EXPECT_EQ(navigator.calls, (Strings{"reload"}));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "vide ne se trouve plus dans " + station->DossierResultats);
}

} // namespace

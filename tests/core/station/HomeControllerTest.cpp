/*
 * Drives the home screen's controller with keys, typed characters, clicks and pointer moves, then
 * checks what comes out: the station's settings, the lines of Oribel.Ini, the dialogs shown and
 * the calls made to the navigator. The station is started first and the controller is built on it,
 * so a test that needs a Site.ini writes it before that start. Oribel.Ini is often removed after
 * the start, so that finding it again proves that a key wrote it. Dialogs and navigator calls pile
 * up in recorders, which tests with several steps clear in between to look at one step alone.
 */
#include "station/HomeController.h"
#include "support/RecordingNavigator.h"
#include "support/StationFixture.h"

#include <algorithm>
#include <functional>

#include <sys/stat.h>

using namespace oribel;
using namespace oribel::test;

namespace {

// Holds the controller under test next to the navigator that records its calls. The navigator
// belongs to the fixture and is not renewed by start(), so its calls add up until a test clears
// them.
class Home : public StationFixture {
protected:
    // Can be called several times in a test. The station comes first because the new controller is
    // built on *station; a controller made before a restart is replaced here.
    void start(const LocalIni& options = {}) {
        startLocal(options);
        home = std::make_unique<HomeController>(*station, navigator);
    }
    std::string iniLine(int number) {
        std::string text = ini();
        for (int i = 1; i < number; ++i)
            text = text.substr(text.find("\r\n") + 2);
        // On a last line without a line end, find gives npos and substr returns all that is left.
        return text.substr(0, text.find("\r\n"));
    }

    RecordingNavigator navigator;
    std::unique_ptr<HomeController> home;
};

} // namespace

TEST_F(Home, F10AloneRewritesTheFileUnchanged) {
    start();
    const std::string before = ini();
    // With the file gone, equal contents afterwards can come only from a full rewrite, not from a
    // key that did nothing.
    std::filesystem::remove(file("Oribel.Ini"));
    home->keyDown(HomeKey::F10, false);
    EXPECT_EQ(ini(), before);
    EXPECT_TRUE(navigator.calls.empty());
}

TEST_F(Home, F10WithAModifierTogglesReducedPassation) {
    start();
    // The line starts with a base size of 9. Reduced passation sets 18 and the return to the full
    // one sets 10, so toggling twice does not give the starting size back.
    EXPECT_DOUBLE_EQ(home->messageLines().titre4FontSize, 9 * 2.25);

    home->keyDown(HomeKey::F10, true);
    EXPECT_TRUE(station->PassationReduite);
    EXPECT_EQ(iniLine(7), " 3 ");
    // Comparing the whole list also fixes the order of the three closings and shows that no page
    // is opened by the switch.
    EXPECT_EQ(navigator.calls, (std::vector<std::string>{"close Oribel_choix", "close Oribel_Page3", "close Oribel_Page4"}));
    const HomeMessageLines& reduced = home->messageLines();
    EXPECT_EQ(reduced.titre4, "Passation limitée en libre accès.");
    EXPECT_TRUE(reduced.titre4Reduced);
    EXPECT_DOUBLE_EQ(reduced.titre4FontSize, 18 * 2.25);
    // A single space, not an empty text, stands in the unused line.
    EXPECT_EQ(reduced.titre5, " ");
    EXPECT_EQ(reduced.commentcourt, "la ou le Psychologue de l'Education Nationale (spécialité éducation, "
                                    "développement et conseil en orientation scolaire et professionnelle) peut vous "
                                    "proposer une passation complète.");
    EXPECT_DOUBLE_EQ(reduced.commentcourtFontSize, 8 * 2.25);

    home->keyDown(HomeKey::F10, true);
    EXPECT_FALSE(station->PassationReduite);
    EXPECT_EQ(iniLine(7), " 4 ");
    // Going back must set every text again, including commentcourt, which the full passation
    // leaves empty.
    const HomeMessageLines& full = home->messageLines();
    EXPECT_EQ(full.titre4, "O.R.I.B.E.L. vous propose plusieurs modules pour explorer votre personnalité, vos valeurs, "
                           "vos intérêts...");
    EXPECT_DOUBLE_EQ(full.titre4FontSize, 10 * 2.25);
    EXPECT_EQ(full.titre5, "Vous prendrez ensuite rendez-vous avec la ou le Psychologue de l'Education Nationale "
                           "(spécialité éducation, développement et conseil en orientation scolaire et "
                           "professionnelle) qui vous accompagnera dans votre démarche ");
    EXPECT_EQ(full.commentcourt, "");
}

TEST_F(Home, DocumentationQuestionStoresTheChoice) {
    // The stored number is the answer less one: "1" gives 0 and "3" gives 2. A cancelled box, an
    // empty answer and an unknown number such as "9" all end as 2, the same as choosing neither
    // classification.
    struct Case {
        std::optional<std::string> answer;
        std::string line8;
    } cases[] = {{"1", " 0 "}, {"2", " 1 "}, {"3", " 2 "}, {std::nullopt, " 2 "}, {"", " 2 "}, {"9", " 2 "}};
    for (const Case& c : cases) {
        start();
        dialogs.answerInput(c.answer);
        home->keyDown(HomeKey::C, false);
        // An ASSERT rather than an EXPECT, because the next line reads the first element.
        ASSERT_EQ(dialogs.asked().size(), 1u);
        const AskedDialog& asked = dialogs.asked()[0];
        EXPECT_TRUE(asked.isInput);
        EXPECT_EQ(asked.title, "Choix pour le troisième module EAR");
        EXPECT_EQ(asked.defaultText, "2");
        EXPECT_EQ(asked.text, "Voulez-vous utiliser pour le troisième module EAR (Exploration des Activités...):\r\n"
                              "\r\n   - 1 le classement de type autodoc\r\n   - 2 le classement de type Kiosque\r\n"
                              "   - 3 Ni l'un ni l'autre\r\n");
        EXPECT_EQ(iniLine(8), c.line8) << c.answer.value_or("(annulé)");
    }
}

TEST_F(Home, DocumentationQuestionIsNotAskedOnAWorkstation) {
    // The directory does not exist, and yet naming it is enough for the station to count as a
    // workstation.
    start({.commonDirectory = "/nonexistent-oribel-share/"});
    ASSERT_TRUE(station->PosteReseau);
    std::filesystem::remove(file("Oribel.Ini"));
    home->keyDown(HomeKey::C, true);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(iniLine(8), " 1 ");
}

TEST_F(Home, CtrlFHidesTheStopPictureAcrossRestarts) {
    start();
    EXPECT_TRUE(home->stopVisible());
    home->keyDown(HomeKey::F, true);
    EXPECT_FALSE(home->stopVisible());
    EXPECT_EQ(iniLine(11), " 0 ");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Gestion du STOP");
    EXPECT_EQ(dialogs.asked()[0].text,
              " Le STOP n'est plus affiché pour empêcher le consultant de retourner sur WINDOWS. la touche S reste "
              "active\r\n\r\n La touche S dans tous les cas permet de quitter ORIBEL");

    // Starting again reads the setting from the file, so this fails if the key changed only the
    // value in memory.
    station->Demarrer(FullHd);
    EXPECT_FALSE(station->StopAffiche);

    home->keyDown(HomeKey::F, true);
    // The dialogs were not cleared, so the notice of this second press is at index 1.
    EXPECT_EQ(dialogs.asked()[1].text,
              "Le STOP est affiché sur la page\r\n\r\n La touche S dans tous les cas permet de quitter ORIBEL");
    // Shown is stored as -1 and hidden as 0. The minus takes the place of the leading space that "
    // 0 " has.
    EXPECT_EQ(iniLine(11), "-1 ");
}

// A file without write permission can still be replaced by renaming another over it, since that
// needs rights on the folder alone. Comparing the contents would miss such a swap, so the inode
// and the permissions are compared too.
TEST_F(Home, ReadOnlyConfigurationIsLeftAsItIs) {
    using std::filesystem::perms;
    constexpr perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    start();
    const std::filesystem::path path = file("Oribel.Ini");
    std::filesystem::permissions(path, readOnly);
    // Gives the number that identifies the file itself, whatever its contents; a replacement under
    // the same name would normally have another one.
    const auto inode = [&] {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_ino;
    };
    const std::string before = ini();
    const auto inodeBefore = inode();

    home->keyDown(HomeKey::F, true);
    EXPECT_FALSE(home->stopVisible()) << "the new setting holds for the run";
    ASSERT_EQ(dialogs.asked().size(), 1u) << "the STOP notice only, no error";
    EXPECT_EQ(dialogs.asked()[0].title, "Gestion du STOP");
    // A direct call reports the refusal by its return value, while the key press above showed no
    // error dialog.
    EXPECT_FALSE(station->EcrireConfiguration());

    EXPECT_EQ(ini(), before);
    EXPECT_EQ(inode(), inodeBefore) << "not swapped for a new file";
    EXPECT_EQ(std::filesystem::status(path).permissions() & perms::all, readOnly);
}

TEST_F(Home, StatisticsNeedTheRecordFile) {
    start();
    // An old save name is put in place to show that the key empties it even when the statistics
    // are refused.
    station->passation.FichierSauvegarde = "ancien";
    home->keyDown(HomeKey::S, true);
    // Ctrl+S also arrives as the control character 0x13. It must neither count as the letter S,
    // which quits, nor bring a second message.
    home->character(U'\x13');
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Calcul impossible, aucun résultat disponible.");
    EXPECT_EQ(dialogs.asked()[0].title, "Statistique impossible");
    EXPECT_EQ(dialogs.asked()[0].icon, MessageIcon::Error);
    EXPECT_EQ(station->passation.FichierSauvegarde, "");
    EXPECT_TRUE(navigator.calls.empty());

    // An empty file is enough, and its upper-case name is accepted: the key checks that the file
    // exists, not that it holds results.
    writeBytes(file("RESULTAT.PAR"), "");
    home->keyDown(HomeKey::S, true);
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"statistics"});

    // Shift+S also types "S", which ends the program.
    navigator.calls.clear();
    home->keyDown(HomeKey::S, true);
    home->character(U'S');
    EXPECT_EQ(navigator.calls, (std::vector<std::string>{"statistics", "quit"}));
}

// The records of the main series may all stand in workstations' own files.
TEST_F(Home, StatisticsOpenOnAnyFileOfTheMainSeries) {
    // Upper or lower case makes no difference in a workstation's file name. The two .pa5 names do
    // not count, nor does a .par name whose middle part has another form.
    const struct {
        const char* file;
        bool opens;
    } cases[] = {
        {"Resultat-poste3-02fc00000003.par", true},
        {"RESULTAT-POSTE3-02FC00000003.PAR", true},
        {"Resultat-poste3-02fc00000003.pa5", false},
        {"Resultat.pa5", false},
        {"Resultat-copie.par", false},
    };
    start();
    for (const auto& c : cases) {
        // A new folder for each case keeps the file of one case from satisfying the next.
        const TempDir common;
        // The common folder is changed on the running station, and the key must look there at the
        // moment it is pressed. The path is given with its final slash.
        station->DossierCommun = common.path().string() + "/";
        writeBytes(common.path() / c.file, "");
        navigator.calls.clear();
        dialogs.clear();
        home->keyDown(HomeKey::S, true);
        EXPECT_EQ(navigator.calls, c.opens ? std::vector<std::string>{"statistics"} : std::vector<std::string>{})
            << c.file;
        // When nothing opens, one message must say so; when the statistics open, no dialog may
        // appear.
        EXPECT_EQ(dialogs.asked().size(), c.opens ? 0u : 1u) << c.file;
    }
}

TEST_F(Home, ReducedPassationIgnoresTheOperatorKeys) {
    start({.mode = 3});
    ASSERT_TRUE(station->PassationReduite);
    // With results present, Ctrl+S has no reason of its own to refuse, so its silence below comes
    // from the reduced mode.
    writeBytes(file("Resultat.par"), "");
    // Ctrl+F and C would write this file in full passation; its absence after the keys shows that
    // none of them got that far.
    std::filesystem::remove(file("Oribel.Ini"));
    home->keyDown(HomeKey::F1, false);
    home->keyDown(HomeKey::S, true);
    home->keyDown(HomeKey::F, true);
    home->keyDown(HomeKey::I, true);
    home->keyDown(HomeKey::C, false);
    home->keyDown(HomeKey::C, true);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_TRUE(navigator.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(file("Oribel.Ini")));
    EXPECT_TRUE(home->stopVisible());

    // The pupil's letters still work in this mode, in lower case as well: d starts the visit and s
    // quits.
    home->character(U'd');
    home->character(U's');
    EXPECT_EQ(navigator.calls, (std::vector<std::string>{"show Oribel_Page2", "quit"}));

    navigator.calls.clear();
    // Ctrl+F10 is the operator key left active, otherwise the station could not be brought back to
    // full passation from this screen.
    home->keyDown(HomeKey::F10, true);
    EXPECT_FALSE(station->PassationReduite);
    EXPECT_EQ(iniLine(7), " 4 ");
}

namespace {

// PBKDF2-HMAC-SHA256 of "1234", 3 iterations.
const std::string CodeHache =
    "pbkdf2-sha256$3$73656c2d66697865$1b93ba7830180a3bd3a8f4a539d04344d6e06dd3301fdcdbc89c253a3399c2bb";

} // namespace

// Crosses six key presses with five situations of the code, each on a new start. It checks that
// the code is asked before the key acts, and that a refusal leaves no trace of any operator
// action.
TEST_F(Home, OperatorKeysAskForTheCodeOfSiteIni) {
    struct Key {
        const char* name;
        HomeKey key;
        bool modifier;
        bool writesIni;
    };
    const Key keys[] = {
        {"Ctrl+F10", HomeKey::F10, true, true}, {"Ctrl+S", HomeKey::S, true, false},
        {"Ctrl+F", HomeKey::F, true, true},     {"Ctrl+I", HomeKey::I, true, false},
        {"C", HomeKey::C, false, true},         {"Ctrl+C", HomeKey::C, true, true},
    };
    // What each key does; after a refused code none of them has happened.
    const auto effects = [&](const Key& k) {
        // The C key is recognised by the title of its question, as it makes no call to the
        // navigator.
        const bool documentation = std::any_of(dialogs.asked().begin(), dialogs.asked().end(), [](const auto& a) {
            return a.title == "Choix pour le troisième module EAR";
        });
        switch (k.key) {
        case HomeKey::F10:
            return station->PassationReduite;
        case HomeKey::S:
            return navigator.calls == std::vector<std::string>{"statistics"};
        case HomeKey::F:
            return !home->stopVisible();
        // Two effects are needed here: the call, and the save name emptied. The round sets that
        // name to "DUPONT" beforehand, so an empty one is the work of the key.
        case HomeKey::I:
            return navigator.calls == std::vector<std::string>{"rereading"} &&
                   station->passation.FichierSauvegarde.empty();
        // Both C entries land here, with and without the modifier.
        default:
            return documentation;
        }
    };
    // A cancelled box refuses without a message, unlike a wrong code. An empty CodeOperateur means
    // that no code is set, so the key acts at once and no box appears.
    const struct {
        std::string code;
        std::optional<std::string> typed;
        bool acts;
        bool asked;
        bool toldWrong;
    } answers[] = {
        {CodeHache, "1234", true, true, false},
        {"1234", "1234", true, true, false}, // a plain code
        {CodeHache, "4321", false, true, true},
        {CodeHache, std::nullopt, false, true, false},
        {"", std::nullopt, true, false, false},
    };
    for (const Key& k : keys) {
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(k.name) + " code " + a.code + " typed " + a.typed.value_or("(annulé)"));
            // Written before start(), so that the station starts with the code of this round.
            writeBytes(file("Site.ini"), "NomSite=CIO\nCodeOperateur=" + a.code + "\n");
            writeBytes(file("Resultat.par"), "");
            start();
            navigator.calls.clear();
            station->passation.FichierSauvegarde = "DUPONT";
            // Removed after the start, so that a file found later was written by the key under
            // test.
            std::filesystem::remove(file("Oribel.Ini"));
            if (a.asked)
                dialogs.answerSecret(a.typed);

            home->keyDown(k.key, k.modifier);

            const auto& asked = dialogs.asked();
            const auto secrets = std::count_if(asked.begin(), asked.end(), [](const auto& d) { return d.isSecret; });
            EXPECT_EQ(secrets, a.asked ? 1 : 0);
            if (a.asked) {
                ASSERT_FALSE(asked.empty());
                // The box must be the first dialog. For the C keys the question about the
                // documentation may follow, but never come before it.
                EXPECT_TRUE(asked[0].isSecret) << "asked before the key acts";
            }
            if (a.acts) {
                EXPECT_TRUE(effects(k));
                EXPECT_EQ(std::filesystem::exists(file("Oribel.Ini")), k.writesIni);
            } else {
                // Every effect is checked after a refusal, not just that of the pressed key, so
                // that a mix-up between keys would show too.
                for (const Key& other : keys)
                    EXPECT_FALSE(effects(other)) << other.name;
                EXPECT_TRUE(navigator.calls.empty());
                EXPECT_EQ(station->passation.FichierSauvegarde, "DUPONT");
                EXPECT_FALSE(std::filesystem::exists(file("Oribel.Ini")));
                // The code box alone when it was cancelled; the box and then the notice when the
                // code was wrong.
                ASSERT_EQ(asked.size(), a.toldWrong ? 2u : 1u);
                if (a.toldWrong) {
                    EXPECT_EQ(asked[1].text, "Code incorrect.");
                }
            }
            dialogs.clear();
        }
    }
}

// The opposite of the test above: a code is set, and these presses must work or do nothing without
// asking for it.
TEST_F(Home, KeysWithoutAnOperatorActionAskNoCode) {
    writeBytes(file("Site.ini"), "CodeOperateur=" + CodeHache + "\n");
    start();
    // F10 alone only rewrites Oribel.Ini; F1 is the reminder of the keys.
    std::filesystem::remove(file("Oribel.Ini"));
    home->keyDown(HomeKey::F10, false);
    EXPECT_TRUE(std::filesystem::exists(file("Oribel.Ini")));
    home->keyDown(HomeKey::F1, false);
    // Without the modifier these three letters do nothing as key presses, even with a code set.
    home->keyDown(HomeKey::S, false);
    home->keyDown(HomeKey::F, false);
    home->keyDown(HomeKey::I, false);
    home->keyDown(HomeKey::Other, true);
    // One dialog for all the presses above: the reminder opened by F1.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "  N'oubliez pas les touches utiles");
    EXPECT_TRUE(navigator.calls.empty());

    // In reduced passation only the way back to the full one remains, behind the code.
    dialogs.clear();
    start({.mode = 3});
    writeBytes(file("Resultat.par"), "");
    // Even F1 is silent here. No answer is queued yet, and the empty dialog list after the loop
    // shows that no code was asked.
    for (HomeKey key : {HomeKey::S, HomeKey::F, HomeKey::I, HomeKey::C, HomeKey::F1})
        home->keyDown(key, true);
    EXPECT_TRUE(dialogs.asked().empty());
    dialogs.answerSecret("1234");
    home->keyDown(HomeKey::F10, true);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].isSecret);
    EXPECT_FALSE(station->PassationReduite);
}

// A Site.ini that cannot say which code is set locks every operator key with its reason; the station
// starts and the pupil's keys work. Unreadable, it gives no site identity either.
TEST_F(Home, ALockedSiteIniRefusesTheOperatorKeysButNotThePupils) {
    // A file whose lines can be read but which has two code lines still gives the site's name. In
    // the other cases nothing of the file is used, so the name is not shown.
    const struct {
        const char* name;
        std::function<void()> prepare;
        bool siteShown;
    } sites[] = {
        {"folder", [&] { std::filesystem::create_directory(file("Site.ini")); }, false},
        // The code line is there but cannot be found: Ctrl+I would open the re-reading at once.
        {"UTF-16",
         [&] {
             // The UTF-16 little-endian mark. Each ASCII character below is then followed by a
             // zero byte.
             std::string utf16 = "\xFF\xFE";
             // The sum is a std::string, so the loop stops after the last line end and does not
             // add the zero that closes a literal.
             for (const char c : "NomSite=CIO Centre\r\nCodeOperateur=" + CodeHache + "\r\n")
                 utf16 += std::string{c, '\0'};
             writeBytes(file("Site.ini"), utf16);
         },
         false},
        {"CR-only line ends",
         [&] { writeBytes(file("Site.ini"), "NomSite=CIO Centre\rCodeOperateur=" + CodeHache + "\r"); }, false},
        {"link to a share that is not mounted",
         [&] { std::filesystem::create_symlink(file("partage") / "Site.ini", file("Site.ini")); }, false},
        {"two code lines",
         [&] { writeBytes(file("Site.ini"), "NomSite=CIO Centre\nCodeOperateur=" + CodeHache + "\nCodeOperateur=\n"); },
         true},
    };
    for (const auto& site : sites) {
        SCOPED_TRACE(site.name);
        // One case leaves a folder and another a link under this name, so whatever is there is
        // removed. For a link that means the link itself.
        std::filesystem::remove_all(file("Site.ini"));
        site.prepare();
        writeBytes(file("Resultat.par"), "");
        start();
        navigator.calls.clear();
        std::filesystem::remove(file("Oribel.Ini"));
        // The right code stands ready, so a refusal cannot be blamed on a wrong or missing answer.
        dialogs.answerSecret("1234");

        for (HomeKey key : {HomeKey::F10, HomeKey::S, HomeKey::F, HomeKey::I, HomeKey::C})
            home->keyDown(key, true);
        home->keyDown(HomeKey::C, false);

        // Five keys with the modifier and C alone give six messages, one for each press: the
        // reason is told every time.
        ASSERT_EQ(dialogs.asked().size(), 6u);
        for (const AskedDialog& told : dialogs.asked()) {
            EXPECT_FALSE(told.isSecret);
            EXPECT_EQ(told.title, "Code opérateur");
            // The reason differs from case to case, so only the start of the message and its
            // common part are compared.
            EXPECT_TRUE(told.text.starts_with("Site.ini ")) << told.text;
            EXPECT_NE(told.text.find("les touches de l'opérateur restent bloquées"), std::string::npos) << told.text;
        }
        EXPECT_TRUE(navigator.calls.empty());
        EXPECT_FALSE(station->PassationReduite);
        EXPECT_TRUE(home->stopVisible());
        EXPECT_FALSE(std::filesystem::exists(file("Oribel.Ini")));

        dialogs.clear();
        // None of these presses is an operator action: F1 reminds, F10 alone rewrites the file
        // removed above, and d starts the visit.
        home->keyDown(HomeKey::F1, false);
        home->keyDown(HomeKey::F10, false);
        home->character(U'd');
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].title, "  N'oubliez pas les touches utiles");
        EXPECT_TRUE(std::filesystem::exists(file("Oribel.Ini")));
        EXPECT_EQ(navigator.calls, std::vector<std::string>{"show Oribel_Page2"});
        EXPECT_EQ(home->aboutText().find("CIO Centre") != std::string::npos, site.siteShown);
    }
}

// The wait after wrong codes belongs to the station, not to one key.
TEST_F(Home, TheWaitAfterWrongCodesHoldsForEveryOperatorKey) {
    writeBytes(file("Site.ini"), "CodeOperateur=" + CodeHache + "\n");
    writeBytes(file("Resultat.par"), "");
    start();
    // The clock is set by hand, so the wait lasts exactly as long as the test decides.
    clock.set(TimeOfDay{9, 0, 0});
    // The answers are taken in order, one by each of the three different keys below. The third
    // wrong one starts a wait of 2 seconds, although no key was tried twice.
    for (const char* typed : {"1", "2", "3"})
        dialogs.answerSecret(typed);
    home->keyDown(HomeKey::S, true);
    home->keyDown(HomeKey::I, true);
    home->keyDown(HomeKey::C, false);
    dialogs.clear();
    dialogs.answerSecret("1234");
    home->keyDown(HomeKey::F, true);
    home->keyDown(HomeKey::F10, true);
    // Two other keys are refused with the remaining time. The right code queued above is not
    // taken, as no box opens.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    for (const AskedDialog& told : dialogs.asked())
        EXPECT_EQ(told.text, "Trop de codes incorrects : attendez encore 2 secondes avant de réessayer.");
    EXPECT_TRUE(home->stopVisible());
    EXPECT_FALSE(station->PassationReduite);
    EXPECT_TRUE(navigator.calls.empty());

    // Once the wait is over the code is asked again, and the right one opens the key.
    clock.set(TimeOfDay{9, 0, 2});
    dialogs.clear();
    // The box takes the "1234" queued before the wait ended, so the test relies on clear() leaving
    // queued answers in place. The second dialog is the STOP notice.
    home->keyDown(HomeKey::F, true);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_TRUE(dialogs.asked()[0].isSecret);
    EXPECT_FALSE(home->stopVisible());
}

TEST_F(Home, DepartKeysAndClicksStartTheVisit) {
    start();
    // Enter, the space bar and the letter D in either case start the visit. The two flags are set
    // again in each round to show that every one of them resets both.
    for (char32_t typed : {U'\r', U' ', U'D', U'd'}) {
        station->passation.ModuleTermine = true;
        station->passation.EnRelecture = true;
        navigator.calls.clear();
        home->character(typed);
        EXPECT_EQ(navigator.calls, std::vector<std::string>{"show Oribel_Page2"});
        EXPECT_FALSE(station->passation.ModuleTermine);
        EXPECT_FALSE(station->passation.EnRelecture);
    }
    navigator.calls.clear();
    // 0x04 is what Ctrl+D types; it must not be taken for the letter D.
    for (char32_t typed : {U'x', U'E', U'\x04'})
        home->character(typed);
    EXPECT_TRUE(navigator.calls.empty());
    home->clickStop();
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"quit"});
}

// A reduced passation has no identification screen to empty the visit: "Départ" does, in both modes.
TEST_F(Home, DepartLeavesNothingOfThePreviousPupil) {
    for (const int mode : {3, 4}) {
        start({.mode = mode});
        ASSERT_EQ(station->PassationReduite, mode == 3);
        Passation& p = station->passation;
        p.NomPrenom = "DUPONT MARIE";
        p.Sexe = Sexe::Fille;
        p.Situation = "Seconde";
        p.Appreciation = "2";
        p.ReponsesEPP[1] = 4;
        // The answer 0 is still an answer: the element holds a value, and emptying the visit must
        // remove it as it removes the 4.
        p.ReponsesEPP[54] = 0;
        p.ComptesReponses = {1, 2, 3, 4, 5};
        // Fills the six result lines through their addresses, so that one left behind is reported
        // by the same loop further down.
        for (std::string* line : {&p.ScoreEPP, &p.ScoreEVP, &p.ReponsesEAR, &p.ScoreEPP5, &p.ScoreELA, &p.ReponsesEAR5})
            *line = " 1 2 3";
        home->clickDepart();
        EXPECT_EQ(p.NomPrenom, "") << mode;
        EXPECT_FALSE(p.Sexe.connu()) << mode;
        EXPECT_EQ(p.Situation, "") << mode;
        EXPECT_EQ(p.Appreciation, "") << mode;
        // Looks for answers that hold a value, since comparing with 0 would let a leftover 0 pass.
        EXPECT_TRUE(std::none_of(p.ReponsesEPP.begin(), p.ReponsesEPP.end(), [](auto r) { return r.has_value(); }))
            << mode;
        EXPECT_EQ(p.ComptesReponses, (std::array<int, 5>{})) << mode;
        for (const std::string* line :
             {&p.ScoreEPP, &p.ScoreEVP, &p.ReponsesEAR, &p.ScoreEPP5, &p.ScoreELA, &p.ReponsesEAR5})
            EXPECT_EQ(*line, "") << mode;
    }
}

TEST_F(Home, CtrlIClearsTheSaveNameAndOpensRereading) {
    start();
    station->passation.FichierSauvegarde = "DUPONT";
    home->keyDown(HomeKey::I, true);
    EXPECT_EQ(station->passation.FichierSauvegarde, "");
    EXPECT_EQ(navigator.calls, std::vector<std::string>{"rereading"});
    navigator.calls.clear();
    // The letter alone is not the command; the list was cleared just before, so a second call
    // would show.
    home->keyDown(HomeKey::I, false);
    EXPECT_TRUE(navigator.calls.empty());
}

TEST_F(Home, KeyHelpAndFirstStartHelp) {
    station->Demarrer(FullHd); // no Oribel.Ini: first start
    home = std::make_unique<HomeController>(*station, navigator);
    // The about panel appears with the pointer over it and goes when the pointer reaches the
    // background. On a first start that same move onto the background also brings the help, once
    // for the two moves below.
    home->pointerOverAbout();
    EXPECT_TRUE(home->aboutVisible());
    home->pointerOverBackground();
    EXPECT_FALSE(home->aboutVisible());
    home->pointerOverBackground();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "  N'oubliez pas les touches utiles");
    const std::string help =
        "Touches CTRL+i pour revoir une passation ou réimprimer les résultats\r\n"
        "Touches CTRL+C pour choisir les commentaires du modulr EAR (Kiosque, Autodoc ou rien) \r\n"
        "Touches CTRL+F pour Afficher ou Enlever le STOP. la Lettre S pour Sortir reste toujours active\r\n"
        "Touches CTRL+S pour lancer le module statistique\r\n"
        "Touches CTRL+F10 pour activer ou désactiver la passation réduite à 2 modules\r\n"
        "\r\n"
        "Rappel : vous pouvez modifier les questions des modules EAR (activités) et EAR5 (métiers) en utilisant les "
        "touches CTRL+M quand les questions sont affichées.\r\n";
    // The help that comes by itself ends with a line about F1. Opened by F1 it lacks that line, as
    // the last check shows.
    EXPECT_EQ(dialogs.asked()[0].text, help + "\r\nAppuyez sur F1 pour afficher cette boite de dialogue");

    // Shown once in the run, even after the home screen is loaded again.
    station->Demarrer(FullHd);
    // A new controller remembers nothing of the old one, so what stops the help from coming back
    // has to be kept outside it.
    home = std::make_unique<HomeController>(*station, navigator);
    home->pointerOverBackground();
    EXPECT_EQ(dialogs.asked().size(), 1u);

    home->keyDown(HomeKey::F1, false);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, help);
}

TEST_F(Home, AboutPanelListsVersionAndSite) {
    // The three values become the last three lines of the panel, in the order name, address,
    // complement, each after one space.
    writeBytes(file("Site.ini"), "NomSite=CIO Centre\nAdresseSite=1 rue A\nComplementSite=75000 Paris\n");
    start();
    EXPECT_EQ(home->aboutText(), "\r\nORIBEL, station d'aide à l'orientation en libre accès\r\nConçue pour les "
                                 "centres d'orientation et les CDI\r\n Version 4.148 - Mai 2022\r\n CIO Centre\r\n 1 "
                                 "rue A\r\n 75000 Paris");
}

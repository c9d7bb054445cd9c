// Introduction pages, identification and the choice of modules, through their controllers.
#include "station/ChoiceController.h"
#include "station/IdentificationController.h"
#include "station/IntroController.h"
#include "support/RecordingNavigator.h"
#include "support/StationFixture.h"
#include "support/StubModule.h"

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// The two questions differ by more than the form of address: this one has "<oui>" in small letters
// where the other has "<OUI>". They are compared exactly, so they cannot be merged into one
// template with a changing title.
const std::string QuestionFille =
    "Pour personnaliser, Mademoiselle, vos feuilles de réponses, répondez <oui>\r\n\r\nC'est surtout important de "
    "le faire si vous êtes plusieurs à passer ce questionnaire. Votre travail sera ainsi sauvegardé sous votre "
    "nom.\r\n\r\nN'hésitez pas à répondre <OUI>";
const std::string QuestionGarcon =
    "Pour personnaliser, Monsieur, vos feuilles de réponses, répondez <OUI>\r\n\r\nC'est surtout important de le "
    "faire si vous êtes plusieurs à passer ce questionnaire. Votre travail sera ainsi sauvegardé sous votre "
    "nom.\r\n\r\nN'hésitez pas à répondre <OUI>";

class VisitFlow : public StationFixture {
protected:
    // Collects the page changes asked for by the controllers as text, such as "show Oribel_choix",
    // in order. The list keeps growing, so tests clear it before the step they want to check.
    RecordingNavigator navigator;
};

} // namespace

// Page 4 is where the two modes part: mode 4 goes on to identification, while mode 3 skips it and
// opens the choice of modules directly.
TEST_F(VisitFlow, IntroductionPagesLeadToIdentificationOrToTheChoice) {
    struct Case {
        int mode;
        int page;
        Strings suite;
    } cases[] = {
        {4, 2, {"show Oribel_Page3"}},
        {4, 3, {"show Oribel_Page4"}},
        {4, 4, {"show Oribel_Debut"}},
        {3, 4, {"show Oribel_choix"}},
    };
    for (const Case& c : cases) {
        startLocal({.mode = c.mode});
        // A value other than zero is planted so that the reset checked below for mode 3 can be
        // seen. That path does not go through the identification screen, so the page itself has to
        // clear it.
        station->passation.ModeImpression = 3;
        IntroController page(*station, navigator, c.page);
        // Enter, space and E in either case all mean "go on". The list is cleared for each key, so
        // every one of them must produce the move by itself.
        for (char32_t key : {U'\r', U' ', U'E', U'e'}) {
            navigator.calls.clear();
            page.character(key);
            EXPECT_EQ(navigator.calls, c.suite) << c.page;
        }
        if (c.mode == 3) {
            EXPECT_EQ(station->passation.ModeImpression, 0);
        }
        navigator.calls.clear();
        // Two keys are pressed but one call is expected: s reloads, and x, which has no meaning
        // here, must do nothing.
        page.character(U's');
        page.character(U'x');
        EXPECT_EQ(navigator.calls, Strings{"reload"});
        navigator.calls.clear();
        page.clickRetour();
        // Going back depends on the page: page 3 shows Oribel_Page1, whereas pages 2 and 4 reload.
        EXPECT_EQ(navigator.calls, Strings{c.page == 3 ? "show Oribel_Page1" : "reload"});
    }
}

// The same pages are read in both modes through fixed line indexes, since a screen places each
// line by its position.
TEST_F(VisitFlow, IntroductionTextsFollowThePassationMode) {
    startLocal();
    IntroController full3(*station, navigator, 3);
    EXPECT_EQ(full3.lignes()[1], "Voici trois modules que ORIBEL vous propose :");
    EXPECT_EQ(full3.lignes()[2], "-1- Questionnaire PERSONNALITE PROFESSIONNELLE pour faire le point sur ce que "
                                 "vous aimeriez faire et à quel TYPE PROFESSIONNEL vous correspondez.");
    IntroController full4(*station, navigator, 4);
    EXPECT_EQ(full4.lignes()[1], "Chaque module demande environ une dizaine de minutes.");
    IntroController page2(*station, navigator, 2);
    EXPECT_EQ(page2.titre(), " -1- Construire son projet -");
    EXPECT_EQ(page2.lignes()[1],
              "- SE CONNAITRE soi-même : faire le point sur ses  intérêts, sa personnalité, ses valeurs etc.");

    // Starts the station again in mode 3. The controllers that follow are built after this call so
    // that they read the new mode.
    startLocal({.mode = 3});
    IntroController reduced3(*station, navigator, 3);
    EXPECT_EQ(reduced3.lignes()[1], "Voici les modules que ORIBEL vous propose :");
    // A line with nothing to say in the reduced mode is kept as an empty string, not removed, so
    // the METIERS text stays at index 3.
    EXPECT_EQ(reduced3.lignes()[2], "");
    EXPECT_EQ(reduced3.lignes()[3], "Interrogation sur les METIERS que vous recherchez (58 métiers proposés). C'est "
                                    "ce module qui vous indiquera le CAP ou BAC PRO à préparer.");
    IntroController reduced4(*station, navigator, 4);
    EXPECT_EQ(reduced4.lignes()[1], "Il va vous demander environ une dizaine de minutes.");
    EXPECT_EQ(reduced4.lignes()[2], "");
}

TEST_F(VisitFlow, IdentificationResetsThePupil) {
    startLocal();
    // The reference stays usable after the controller is built because the reset changes the
    // station's passation in place.
    Passation& p = station->passation;
    p.NomPrenom = "X";
    p.Sexe = Sexe::Fille;
    p.Situation = "Non";
    p.ScoreEVP = " 1 2";
    p.ReponsesEPP[5] = 3;
    p.ImpressionDifferee = true;
    p.SerieJunior = true;
    // Building the controller is what resets the pupil; no click is needed. Opening this screen
    // therefore drops whatever visit was in progress.
    IdentificationController screen(*station, navigator);
    EXPECT_TRUE(p.NomPrenom.empty() && !p.Sexe.connu() && p.Situation.empty() && p.ScoreEVP.empty());
    // An answer is cleared to "not set", which differs from an answer of zero: a save writes the
    // first as an empty line and the second as " 0 ".
    EXPECT_FALSE(p.ReponsesEPP[5]);
    EXPECT_FALSE(p.ImpressionDifferee || p.SerieJunior);
    EXPECT_EQ(screen.helpText(), "Si vous hésitez sur la case à sélectionner, la ou le Psychologue de l'Education "
                                 "Nationale (spécialité éducation, développement et conseil en orientation scolaire "
                                 "et professionnelle) peut vous aider dans votre choix");
}

// Walks through the missing answers in order: with both absent the alert is about the sex, and the
// situation is mentioned once the sex is known. These alerts belong to the screen itself, so no
// dialog opens and no page changes.
TEST_F(VisitFlow, IdentificationAlertsForSexBeforeSituation) {
    startLocal();
    IdentificationController screen(*station, navigator);
    screen.clickSuite();
    EXPECT_EQ(screen.alert(), "Vous n'avez pas précisé\r\nsi vous êtes une fille ou un garçon");
    // Choosing a situation wipes the alert, but the next attempt brings the same one back because
    // the sex is still missing.
    screen.clickSituation(3);
    EXPECT_EQ(screen.alert(), "");
    screen.clickSuite();
    EXPECT_EQ(screen.alert(), "Vous n'avez pas précisé\r\nsi vous êtes une fille ou un garçon");
    screen.clickGarcon();
    // An index of -1, meaning no box, must leave the earlier choice in place, so the Situation is
    // still the one from box 3.
    screen.clickSituation(-1);
    EXPECT_EQ(station->passation.Situation, "3ème");
    // Emptied directly in the passation, since box clicks replace one situation by another and -1
    // does not clear it.
    station->passation.Situation.clear();
    screen.clickSuite();
    EXPECT_EQ(screen.alert(), "Vous n'avez pas précisé votre \r\nsituation scolaire");
    EXPECT_TRUE(navigator.calls.empty());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(VisitFlow, LastSituationWinsAndSetsTheSeries) {
    startLocal();
    IdentificationController screen(*station, navigator);
    // Boxes 0 and 1 both select the junior series. Passing through box 5 in between checks that
    // the flag is also taken back, not just set once and kept.
    screen.clickSituation(0);
    EXPECT_EQ(station->passation.Situation, "Segpa");
    EXPECT_TRUE(station->passation.SerieJunior);
    screen.clickSituation(5);
    EXPECT_EQ(screen.selectedBox(), 5);
    EXPECT_EQ(station->passation.Situation, "Terminal");
    EXPECT_FALSE(station->passation.SerieJunior);
    screen.clickSituation(1);
    EXPECT_EQ(station->passation.Situation, "INS");
    EXPECT_TRUE(station->passation.SerieJunior);
}

TEST_F(VisitFlow, BelgianEditionHasSixBoxes) {
    startLocal({.belgian = true});
    IdentificationController screen(*station, navigator);
    const auto& boxes = screen.boxes();
    EXPECT_FALSE(boxes[0].visible);
    EXPECT_EQ(boxes[1].label, "Vous êtes en 1ère ou 2ème secondaire et vous souhaitez apprendre rapidement un métier");
    EXPECT_EQ(boxes[4].label, "Vous êtes en quatrieme année");
    EXPECT_EQ(boxes[5].label, "   Vous êtes en 5ème ou 6ème année");
    EXPECT_EQ(screen.sideLabelDegre2(), "Deuxième degré");
    EXPECT_EQ(screen.sideLabelDegre3(), "Troisième degré");
    // Box 0 is hidden in this edition, and clicking its index anyway must leave the Situation
    // empty. The other boxes keep their numbers, so box 1 still means INS and the junior series.
    screen.clickSituation(0);
    EXPECT_EQ(station->passation.Situation, "");
    screen.clickSituation(1);
    EXPECT_EQ(station->passation.Situation, "INS");
    EXPECT_TRUE(station->passation.SerieJunior);

    // Back to the default edition, to show that the first box returns and that the side labels are
    // specific to the Belgian one.
    startLocal();
    IdentificationController french(*station, navigator);
    EXPECT_EQ(french.boxes()[0].label, "Vous êtes en Segpa ou ULIS");
    EXPECT_EQ(french.sideLabelDegre2(), "");
}

// The asked column counts every dialog. For "dupont" these are the question, the input box, the
// warning and a second input box which, having no scripted answer, counts as cancelled: four.
// Every case still reaches the choice page, with or without a name.
TEST_F(VisitFlow, PersonalisationAndSaveName) {
    struct Case {
        const char* sexe;
        DialogAnswer personalise;
        std::vector<std::optional<std::string>> inputs;
        std::string nom;
        std::size_t asked;
    } cases[] = {
        {"G", DialogAnswer::No, {}, "", 1},                        // no input box
        {"F", DialogAnswer::Yes, {"Martin Léa"}, "Martin Léa", 2}, // the name as typed
        {"F", DialogAnswer::Yes, {std::nullopt}, "", 2},           // cancelled
        {"G", DialogAnswer::Yes, {"dupont"}, "", 4},               // existing file: warning, asked again, cancelled
        {"G", DialogAnswer::Yes, {"a/b", "  Léo"}, "  Léo", 4},    // refused, then kept untrimmed
    };
    for (const Case& c : cases) {
        startLocal();
        // The file is in capitals and the name typed in small letters, so the clash must be found
        // whatever the case. It is present in every case but matters for that one alone.
        writeBytes(file("DUPONT"), "");
        IdentificationController screen(*station, navigator);
        // The comparison goes through std::string because comparing two character pointers with ==
        // would compare addresses, not text.
        c.sexe == std::string("F") ? screen.clickFille() : screen.clickGarcon();
        screen.clickSituation(4);
        dialogs.answerMessage(c.personalise);
        for (const auto& input : c.inputs)
            dialogs.answerInput(input);
        navigator.calls.clear();
        // Set to a value other than zero, so that the reset made by clickSuite on the way to the
        // choice page shows.
        station->passation.ModeImpression = 3;
        screen.clickSuite();
        EXPECT_EQ(station->passation.NomPrenom, c.nom) << c.inputs.size();
        EXPECT_EQ(dialogs.asked().size(), c.asked) << c.nom;
        // The new page is shown before the old one is closed, and the list comparison fixes that
        // order.
        EXPECT_EQ(navigator.calls, (Strings{"show Oribel_choix", "close Oribel_Debut"}));
        EXPECT_EQ(station->passation.ModeImpression, 0);
        const AskedDialog& question = dialogs.asked()[0];
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.text, c.sexe == std::string("F") ? QuestionFille : QuestionGarcon);
    }
}

TEST_F(VisitFlow, DuplicateNameWarningThenClearingGoesOnWithoutName) {
    startLocal();
    // The clash does not depend on the file being a save: a report whose full name equals the
    // typed text is enough for the name to be refused.
    writeBytes(file("Dupont Paul.txt"), "rapport");
    IdentificationController screen(*station, navigator);
    screen.clickGarcon();
    screen.clickSituation(6);
    // The answers are queued before the click because clickSuite runs the whole exchange in one
    // go: question, input, warning, second input. The dialogs are then found at indexes 0 to 3.
    dialogs.answerMessage(DialogAnswer::Yes);
    dialogs.answerInput("Dupont Paul.txt");
    dialogs.answerMessage(DialogAnswer::Ok);
    // An empty name after the warning is accepted as a wish to stay anonymous. The visit goes on
    // instead of asking a third time.
    dialogs.answerInput("");
    screen.clickSuite();
    ASSERT_EQ(dialogs.asked().size(), 4u);
    EXPECT_EQ(dialogs.asked()[2].text, "Cette identité existe déja.");
    EXPECT_EQ(dialogs.asked()[2].title, "Donnez un auyte nom");
    EXPECT_EQ(dialogs.asked()[2].icon, MessageIcon::Warning);
    EXPECT_EQ(dialogs.asked()[3].title, "Donnez votre nom et prénom");
    EXPECT_EQ(dialogs.asked()[3].text, QuestionGarcon);
    EXPECT_EQ(station->passation.NomPrenom, "");
    EXPECT_EQ(navigator.calls, (Strings{"show Oribel_choix", "close Oribel_Debut"}));
}

// In mode 4 the legend names just the colours in use, so Seconde, with no red box, has no red
// line. In mode 3 one sentence replaces the list, and the advice is the same without any
// Situation.
TEST_F(VisitFlow, RecommendationTable) {
    using C = Conseil;
    struct Case {
        int mode;
        std::string situation;
        bool junior;
        std::array<C, 5> conseils;
        Strings legend;
    } cases[] = {
        {4,
         "Segpa",
         true,
         {C::Vert, C::Rouge, C::Rouge, C::Vert, C::Vert},
         {"En vert = modules conseillés", "En rouge = pas adapté dans votre cas"}},
        {4,
         "3Vp",
         false,
         {C::Vert, C::Jaune, C::Jaune, C::Vert, C::Vert},
         {"En vert = modules conseillés", "En jaune = module(s) possible(s)"}},
        {4,
         "Terminal",
         false,
         {C::Vert, C::Vert, C::Vert, C::Rouge, C::Jaune},
         {"En vert = modules conseillés", "En jaune = module(s) possible(s)", "En rouge = pas adapté dans votre cas"}},
        {4,
         "Seconde",
         false,
         {C::Vert, C::Vert, C::Vert, C::Jaune, C::Jaune},
         {"En vert = modules conseillés", "En jaune = module(s) possible(s)"}},
        {3, "", false, {C::Rouge, C::Rouge, C::Vert, C::Rouge, C::Vert}, {"En vert, les deux modules possibles"}},
    };
    for (const Case& c : cases) {
        startLocal({.mode = c.mode});
        station->passation.Situation = c.situation;
        station->passation.SerieJunior = c.junior;
        // Filled beforehand to show that building the choice screen empties the list of modules to
        // read again.
        station->passation.ModulesARelire = {"EVP", "EAR5"};
        ChoiceController choice(*station, navigator);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(choice.boxes()[i].conseil, c.conseils[i]) << c.situation << " box " << i + 1;
            // Red is more than advice: it disables the box. Yellow boxes stay open to the pupil.
            EXPECT_EQ(choice.boxes()[i].enabled, c.conseils[i] != C::Rouge);
        }
        EXPECT_EQ(choice.legend(), c.legend);
        EXPECT_EQ(choice.printPanelVisible(), c.mode == 4);
        EXPECT_TRUE(station->passation.ModulesARelire.empty());
    }
}

TEST_F(VisitFlow, ModuleBoxesOpenTheirPresentationPages) {
    startLocal();
    StubModules modules;
    // A second station is built on the same directory because the registry is given to the
    // constructor. It shares the fixture's dialogs and printer, so its messages are still found in
    // dialogs.
    Station junior(dir.path(), clock, dialogs, printer, modules.registry);
    junior.Demarrer(FullHd);
    junior.passation.SerieJunior = true;
    ChoiceController choice(junior, navigator);
    choice.choosePrint(1);
    choice.clickModule(0);
    // The disabled box must neither open a page nor show a message. It leaves no trace in the
    // list, which goes straight from box 0 to box 3.
    choice.clickModule(1); // red: disabled
    choice.clickModule(3);
    EXPECT_EQ(navigator.calls, (Strings{"show Oribel_PreEPP5", "show Oribel_PreEVp5"}));

    navigator.calls.clear();
    // Makes the navigator treat this page as absent. The controller must then tell the pupil in a
    // message, and no page change is recorded.
    navigator.missing.insert("Oribel_PreEAR5");
    choice.clickModule(4);
    EXPECT_TRUE(navigator.calls.empty());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Ce module n'est pas encore disponible sur cette station.");

    // Finishing a module closes its box for the rest of the visit and sets ModuleTermine, which
    // decides where the stop box leads.
    choice.moduleFinished(3);
    EXPECT_FALSE(choice.boxes()[3].enabled);
    // Finished, unlike the red box that was never open.
    EXPECT_TRUE(choice.boxes()[3].termine);
    EXPECT_FALSE(choice.boxes()[1].termine);
    EXPECT_TRUE(junior.passation.ModuleTermine);
    choice.clickModule(3);
    EXPECT_TRUE(navigator.calls.empty());
}

// Without a printer, buttons 0 and 2 fall back to mode 1, deferred printing, and say so. Button 1
// gives the same result by choice, so no message is due. Button 3 is deferred as well, but keeps
// mode 3 and asks for the text edition.
TEST_F(VisitFlow, PrintTypeChoice) {
    struct Case {
        int button;
        bool printer;
        int mode;
        bool differee;
        bool texte;
        std::size_t messages;
    } cases[] = {
        {0, true, 0, false, false, 0}, {0, false, 1, true, false, 1}, {1, true, 1, true, false, 0},
        {2, true, 0, false, false, 0}, {2, false, 1, true, false, 1}, {3, true, 3, true, true, 0},
    };
    for (const Case& c : cases) {
        startLocal();
        station->ImprimanteSignalee = true; // the start-up message is not what is tested here
        printer.present = c.printer;
        station->passation.Situation = "Seconde";
        ChoiceController choice(*station, navigator);
        // Set to false first, so that the later check proves that choosePrint turned it on,
        // whichever button was used.
        station->EditionComplete = false;
        choice.choosePrint(c.button);
        const Passation& p = station->passation;
        EXPECT_EQ(p.ModeImpression, c.mode) << c.button;
        EXPECT_EQ(p.ImpressionDifferee, c.differee) << c.button;
        EXPECT_EQ(p.EditionTexte, c.texte) << c.button;
        EXPECT_TRUE(station->EditionComplete);
        EXPECT_FALSE(choice.printPanelVisible());
        // Fatal on purpose: the text check below reads the first dialog, which must exist.
        ASSERT_EQ(dialogs.asked().size(), c.messages) << c.button;
        if (c.messages) {
            EXPECT_EQ(dialogs.asked()[0].text,
                      "Vous n'avez pas d'imprimante connectée\r\nMes résultats seront imprimés plus tard");
        }
    }
}

// The closing page appears only in mode 4 with at least one module finished. Otherwise the visit
// returns to the start by a reload, and in mode 3 this holds even after a finished module.
TEST_F(VisitFlow, StopBoxEndsTheVisit) {
    struct Case {
        int mode;
        bool moduleTermine;
        Strings calls;
    } cases[] = {
        {4, true, {"close Oribel_choix", "show Oribel_Termine"}},
        {4, false, {"close Oribel_choix", "reload"}},
        {3, true, {"close Oribel_choix", "reload"}},
    };
    for (const Case& c : cases) {
        startLocal({.mode = c.mode});
        station->passation.Situation = "Segpa";
        station->passation.SerieJunior = true;
        ChoiceController choice(*station, navigator);
        station->passation.ModuleTermine = c.moduleTermine;
        navigator.calls.clear();
        choice.clickStop();
        EXPECT_EQ(navigator.calls, c.calls);
        // Leaving without a finished module must also forget the pupil, or the next one would
        // start with this Situation and series.
        if (c.mode == 4 && !c.moduleTermine) {
            EXPECT_EQ(station->passation.Situation, "");
            EXPECT_FALSE(station->passation.SerieJunior);
        }
    }
    // Stopping writes no statistics record for either series; the stop box deals with navigation
    // and the reset.
    EXPECT_FALSE(std::filesystem::exists(file("Resultat.par")));
    EXPECT_FALSE(std::filesystem::exists(file("Resultat.pa5")));
}

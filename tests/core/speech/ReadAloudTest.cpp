// The read-aloud: whom it reads to (LectureVoix= of Site.ini), how a voice says the station's texts, and
// what a pupil hears through the identification and choice screens and whole EPP5 and EAR5 visits, with the
// stops, against a recording voice.
#include "speech/ReadAloud.h"
#include "ModuleReadings.h"
#include "activities/Ear5Session.h"
#include "personality/Epp5Session.h"
#include "speech/Pronunciation.h"
#include "speech/ScreenReadings.h"
#include "speech/SpokenDialogs.h"
#include "speech/Voice.h"
#include "station/ChoiceController.h"
#include "station/IdentificationController.h"
#include "station/IntroController.h"
#include "station/ModuleRegistry.h"
#include "station/SiteIdentity.h"
#include "support/FileBytes.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace oribel::test {
namespace {

using Strings = std::vector<std::string>;

TEST(LectureVoix, SiteIniValueSaysWhomTheScreensAreReadTo) {
    struct Case {
        const char* siteIni;
        ReglageVoix expected;
    };
    const Case cases[] = {
        {"NomSite=CIO\n", ReglageVoix::Aucune},
        {"LectureVoix=\n", ReglageVoix::Aucune},
        {"LectureVoix=0\n", ReglageVoix::Aucune},
        {"LectureVoix=junior\n", ReglageVoix::Junior},
        {"lecturevoix = Junior \r\n", ReglageVoix::Junior},
        {"LectureVoix=1\n", ReglageVoix::Tous},
        {"LectureVoix=oui\n", ReglageVoix::Aucune},
        {"LectureVoix=2\n", ReglageVoix::Aucune},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reglageVoix(parseSiteIdentity(c.siteIni).LectureVoix), c.expected) << c.siteIni;
}

TEST(LectureVoix, JuniorReadsToTheJuniorSeriesAndNothingReadsASaveShownAgain) {
    Passation principale;
    Passation junior;
    junior.SerieJunior = true;
    Passation relecture = junior;
    relecture.EnRelecture = true;
    EXPECT_FALSE(lectureVoixPour(ReglageVoix::Aucune, junior));
    EXPECT_FALSE(lectureVoixPour(ReglageVoix::Junior, principale));
    EXPECT_TRUE(lectureVoixPour(ReglageVoix::Junior, junior));
    EXPECT_TRUE(lectureVoixPour(ReglageVoix::Tous, principale));
    EXPECT_FALSE(lectureVoixPour(ReglageVoix::Tous, relecture));
}

TEST(Pronunciation, AbbreviationsNumbersAndSlashesAreSaidAsAPersonReadsThem) {
    struct Case {
        const char* written;
        const char* said;
    };
    const Case cases[] = {
        {"CAP Cuisine", "cé a pé Cuisine"},
        {"CAPa Jardinier paysagiste", "cé a pé agricole Jardinier paysagiste"},
        {"BAC PRO Cuisine", "bac pro Cuisine"},
        {"Bac pro Boulanger-pâtissier", "bac pro Boulanger-pâtissier"},
        {"après la 3ème", "après la troisième"},
        {"après la 3e", "après la troisième"},
        {" 7 / 30", "7 sur 30"},
        {"  Manuel             08", "Manuel 8"},
        {"score 00, 10, 2024", "score 0, 10, 2024"},
        {"Cuisinier / cuisinière", "Cuisinier ou cuisinière"},
        {"Exploration Personnalité Professionnelle (EPP5)", "Exploration Personnalité Professionnelle (e pé pé cinq)"},
        {"E.P.P 5. Exploration", "e pé pé 5. Exploration"},
        // Whole words only: a word that holds an entry is left as it is.
        {"CAPITAINE, ESCAPE, les 30 questions", "CAPITAINE, ESCAPE, les 30 questions"},
        {"\r\nVous aimez\r\n\r\nvendre  ", "Vous aimez vendre"},
        {"répondez <OUI> et cliquez sur <OK>", "répondez OUI et cliquez sur OK"},
        // A sign quoted alone, as a refused name is explained, is named.
        {"il contient le caractère « / ».", "il contient le caractère « barre oblique »."},
        {"il contient le caractère « < ».", "il contient le caractère « chevron ouvrant »."},
        {"« .. » désigne un dossier.", "« point point » désigne un dossier."},
        {"la sauvegarde « 3ème / CAP »", "la sauvegarde « troisième ou cé a pé »"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pourLaVoix(c.written), c.said) << c.written;
}

TEST(Pronunciation, EveryEntryOfTheTableIsSaidAsWritten) {
    for (const Prononciation& entry : tablePrononciation())
        EXPECT_EQ(pourLaVoix("le " + std::string(entry.ecrit) + " ici"), "le " + std::string(entry.dit) + " ici")
            << entry.ecrit;
}

// Records what the read-aloud asks of the voice: "say ..." and "stop".
struct RecordingVoice : Voice {
    explicit RecordingVoice(Strings& calls) : calls(calls) {}
    void say(const std::string& text) override { calls.push_back("say " + text); }
    void stop() override { calls.push_back("stop"); }
    Strings& calls;
};

// The station's window without widgets: it opens the module sessions and the controllers of the
// identification and choice screens as the window does, keeps the screens in the order they came to the
// front, and tells the read-aloud about each change and each answer.
class SpokenVisit : public StationFixture, public Navigator {
protected:
    void startWith(const std::string& lectureVoix, bool junior) {
        writeBytes(file("Site.ini"), "NomSite=CIO\nLectureVoix=" + lectureVoix + "\n");
        startLocal();
        station->passation.SerieJunior = junior;
        station->passation.Situation = junior ? "Segpa" : "3ème";
        // As the window does after start-up: the home screen in front.
        show(Ecran::Accueil);
        settle();
    }

    void show(std::string_view ecran) override {
        std::erase(m_screens, std::string(ecran));
        m_screens.emplace_back(ecran);
        const std::string_view code = lecturesModules().module(ecran);
        const Module* module = code.empty() ? nullptr : station->modules().parCode(code);
        if (module && ecran == module->ecranPresentation())
            m_sessions[std::string(code)] = module->session(*station, *this, progress);
        if (ecran == Ecran::Debut)
            identification = std::make_unique<IdentificationController>(*station, *this);
        for (const auto& [page, number] : {std::pair{Ecran::Page2, 2}, {Ecran::Page3, 3}, {Ecran::Page4, 4}})
            if (ecran == page)
                introductions[number] = std::make_unique<IntroController>(*station, *this, number);
        // The choice screen stays loaded under the modules.
        if (ecran == Ecran::Choix && !choice)
            choice = std::make_unique<ChoiceController>(*station, *this);
        readAloud.reponse();
    }
    void close(std::string_view ecran) override {
        std::erase(m_screens, std::string(ecran));
        if (ecran == Ecran::Choix)
            choice.reset();
        readAloud.reponse();
    }
    bool available(std::string_view) const override { return true; }
    void reloadHome() override {}
    void quit() override {}
    void openStatistics() override {}
    void openRereading() override {}
    void moduleTermine(int box) override {
        if (choice)
            choice->moduleFinished(box);
    }

    // The pupil clicked or typed: the voice stops, then the screen in front is read if it changed.
    template <class Action> void answer(Action action) {
        readAloud.reponse();
        action();
        settle();
    }
    void settle() {
        const std::string front = m_screens.empty() ? std::string() : m_screens.back();
        const EcranLu* own = nullptr;
        if (front == Ecran::Debut)
            own = identification.get();
        else if (front == Ecran::Choix)
            own = choice.get();
        else if (front == Ecran::Page2)
            own = introductions[2].get();
        else if (front == Ecran::Page3)
            own = introductions[3].get();
        else if (front == Ecran::Page4)
            own = introductions[4].get();
        readAloud.ecranDevant(front, session(lecturesModules().module(front)), own);
    }
    ModuleSession* session(std::string_view code) {
        const auto found = m_sessions.find(code);
        return found == m_sessions.end() ? nullptr : found->second.get();
    }
    template <class Session> Session& opened(std::string_view ecran) {
        show(ecran);
        settle();
        return static_cast<Session&>(*session(lecturesModules().module(ecran)));
    }
    // The calls since the last look; a voice stopped twice in a row is stopped once.
    Strings heard() {
        Strings calls;
        for (std::string& call : m_calls)
            if (call != "stop" || calls.empty() || calls.back() != "stop")
                calls.push_back(std::move(call));
        m_calls.clear();
        return calls;
    }

    RecordingProgress progress;
    std::unique_ptr<IdentificationController> identification;
    // One per page: "Suite" on a page loads the next while the page's controller is still at work.
    std::map<int, std::unique_ptr<IntroController>> introductions;
    std::unique_ptr<ChoiceController> choice;
    int voicesCreated = 0;
    ReadAloud readAloud{*station, lecturesModules(), [this] {
                            ++voicesCreated;
                            return std::make_unique<RecordingVoice>(m_calls);
                        }};

private:
    Strings m_screens;
    std::map<std::string, std::unique_ptr<ModuleSession>, std::less<>> m_sessions;
    Strings m_calls;
};

const std::string Presentation1 =
    "say On va vous poser 30 questions sur les métiers que vous aimeriez pratiquer sur les gens à qui vous aimeriez "
    "ressembler, sur les qualités que vous pensez avoir, et cetera. On va donc vous demander de penser à votre propre "
    "personne et de répondre en toute honnéteté car c'est pour vous que vous faites ce questionnaire.";

// What the choice screen says to a pupil of the junior series once the print type is chosen.
Strings juniorChoice(const Strings& boxes) {
    Strings said{"stop", "say Cliquez sur la case de votre choix"};
    for (const std::string& box : boxes)
        said.push_back("say " + box);
    said.push_back("say Arrêter et Sortir");
    return said;
}

TEST_F(SpokenVisit, Epp5VisitReadsEachScreenAndStopsAtEachAnswer) {
    startWith("junior", true);
    show(Ecran::Choix);
    answer([&] { choice->choosePrint(0); });
    heard();
    auto& epp5 = opened<Epp5Session>(Ecran::PreEPP5);
    EXPECT_EQ(heard(),
              (Strings{"stop", "say Exploration Personnalité Professionnelle (e pé pé cinq)", Presentation1,
                       "say L'ordinateur gardera toutes vos réponses en mémoire, il les triera, les classera "
                       "et vous donnera une sorte de portrait schématique...",
                       "say Faites lire votre bilan à votre entourage, discutez-le en famille, discutez-en avec "
                       "la ou le Psychologue de l'Education Nationale (spécialité éducation, développement "
                       "et conseil en orientation scolaire et professionnelle)..."}));

    answer([&] { epp5.commencer(); });
    EXPECT_EQ(heard(), (Strings{"stop", "say Vous aimez savoir comment fonctionnent les appareils", "say Oui vraiment",
                                "say Sans plus", "say Pas du tout"}));

    // The pupil answers before the end: silence, then the next statement from its start.
    answer([&] { epp5.repondre(2); });
    EXPECT_EQ(heard(), (Strings{"stop", "say Vous êtes adroit de vos mains", "say Oui vraiment", "say Sans plus",
                                "say Pas du tout"}));
    // "Écouter": the same screen again.
    readAloud.repeter();
    EXPECT_EQ(heard(), (Strings{"stop", "say Vous êtes adroit de vos mains", "say Oui vraiment", "say Sans plus",
                                "say Pas du tout"}));
    // A key that changes nothing stops the voice and reads nothing again.
    answer([&] { epp5.questionnaireCharacter(U'x'); });
    EXPECT_EQ(heard(), (Strings{"stop"}));

    for (int q = 2; q < 25; ++q)
        answer([&] { epp5.repondre(q % 3); });
    EXPECT_EQ(heard().back(), "say aucune action");
    answer([&] { epp5.retour(); });
    EXPECT_EQ(heard(), (Strings{"stop", "say Vous aimeriez bien travailler dans la comptabilité", "say Oui vraiment",
                                "say Sans plus", "say Pas du tout"}));
    answer([&] { epp5.repondre(1); });
    EXPECT_EQ(heard(),
              (Strings{"stop",
                       "say De ces 4 actions que l'on peut faire sur un appareil, combien vous plaisent? "
                       "DEMONTER - REPARER - NETTOYER - MESURER",
                       "say 4 actions", "say 3 actions", "say 2 actions", "say 1 action", "say aucune action"}));
    for (int q = 25; q < 30; ++q)
        answer([&] { epp5.repondre(4); });
    heard();

    // The last answer opens the results: the ranked categories, then the texts under them.
    answer([&] { epp5.repondre(4); });
    const Strings results = heard();
    // A stop, the six categories with their scores, the two texts.
    ASSERT_EQ(results.size(), 9u);
    EXPECT_EQ(results[0], "stop");
    EXPECT_EQ(std::count(results.begin(), results.end(), "stop"), 1);
    // The category first in rank with its score, said without the leading zero the chart shows.
    EXPECT_EQ(results[1], "say Social-aide 11");
    EXPECT_EQ(results[results.size() - 2],
              "say Vos résultats sont affichés en 6 catégories qui représentent chacune un élément de votre "
              "personnalité professionnelle. Vos dominantes sont en tête de liste");

    answer([&] { epp5.suiteResultats(); });
    const Strings descriptions = heard();
    ASSERT_EQ(descriptions.size(), 5u);
    EXPECT_EQ(descriptions[0], "stop");
    EXPECT_EQ(descriptions[1].rfind("say ", 0), 0u);

    // The end of the module returns to the choice screen, which reads the boxes left to open.
    dialogs.answerMessage(DialogAnswer::No);
    answer([&] { epp5.finModule(); });
    EXPECT_EQ(heard(), juniorChoice({"Lieux et ambiance", "Explorer des métiers (pour cé a pé ou bac pro)"}));
    EXPECT_EQ(voicesCreated, 1);
}

TEST_F(SpokenVisit, Ear5VisitReadsEachTradeWithItsRatingsThenTheGroupedTrades) {
    startWith("1", true);
    writeBytes(file("Metiers.txt"), readBytes(std::filesystem::path(ORIBEL_SOURCE_DATA) / "Metiers.txt"));
    auto& ear5 = opened<Ear5Session>(Ecran::PreEAR5);
    heard();
    answer([&] { ear5.commencer(); });
    const Strings ratings{"say Très intéressante", "say Intéressante", "say Sans plus", "say Peu intéressante",
                          "say Pas intéressante"};
    Strings first{"stop", "say Que pensez vous de cette activité professionnelle ?", "say Cuisinier ou cuisinière"};
    first.insert(first.end(), ratings.begin(), ratings.end());
    EXPECT_EQ(heard(), first);

    answer([&] { ear5.noter(4); });
    Strings second{"stop", "say Que pensez vous de cette activité professionnelle ?", "say Boulanger ou boulangère"};
    second.insert(second.end(), ratings.begin(), ratings.end());
    EXPECT_EQ(heard(), second);

    for (int trade = 2; trade <= 58; ++trade)
        answer([&] { ear5.noter(trade == 2 ? 4 : 0); });
    const Strings result = heard();
    ASSERT_FALSE(result.empty());
    // The grouped trades with their diplomas, said as a person reads them.
    const auto said = std::find_if(result.begin(), result.end(), [](const std::string& c) {
        return c.find("Boulanger ou boulangère") != std::string::npos;
    });
    ASSERT_NE(said, result.end());
    EXPECT_NE(said->find("cé a pé Boulanger"), std::string::npos) << *said;
    EXPECT_NE(said->find("bac pro Boulanger-pâtissier"), std::string::npos) << *said;
    EXPECT_EQ(said->find("CAP"), std::string::npos) << *said;
    EXPECT_EQ(said->find('/'), std::string::npos) << *said;
}

TEST_F(SpokenVisit, NothingIsReadNorAnyVoiceCreatedWhenTheCentreDidNotTurnItOn) {
    struct Case {
        const char* lectureVoix;
        bool junior;
    };
    for (const Case c : {Case{"", true}, Case{"0", true}, Case{"junior", false}}) {
        startWith(c.lectureVoix, c.junior);
        auto& epp5 = opened<Epp5Session>(Ecran::PreEPP5);
        answer([&] { epp5.commencer(); });
        answer([&] { epp5.repondre(2); });
        readAloud.repeter();
        EXPECT_FALSE(readAloud.ecranLu()) << c.lectureVoix;
    }
    EXPECT_EQ(voicesCreated, 0);
    EXPECT_TRUE(heard().empty());
}

// A pupil whose screen reader speaks hears it alone: the station's voice says nothing, and is never created.
TEST_F(SpokenVisit, NothingIsReadWhileAScreenReaderSpeaks) {
    bool screenReader = true;
    readAloud.setScreenReaderRunning([&] { return screenReader; });
    startWith("1", true);
    auto& epp5 = opened<Epp5Session>(Ecran::PreEPP5);
    answer([&] { epp5.commencer(); });
    readAloud.repeter();
    EXPECT_FALSE(readAloud.ecranLu());
    EXPECT_EQ(voicesCreated, 0);
    EXPECT_TRUE(heard().empty());
    // Once it is closed, the next screen is read again.
    screenReader = false;
    answer([&] { epp5.repondre(2); });
    show(Ecran::Choix);
    settle();
    EXPECT_TRUE(readAloud.ecranLu());
    EXPECT_EQ(voicesCreated, 1);
}

TEST_F(SpokenVisit, EndOfVisitReadsItsQuestionAndAnswers) {
    startWith("1", false);
    show(Ecran::Termine);
    settle();
    EXPECT_EQ(heard(), (Strings{"say Merci de répondre sincèrement",
                                "say Vous avez trouvé ce questionnaire :", "say Trés intéressant", "say Intéressant",
                                "say Sans plus", "say Peu intéressant", "say Pas intéressant du tout"}));
}

// The identification screen comes before the series is known: it is read when every pupil is read to, and
// stays silent for a pupil who says there that he is of the junior series; the choice screen after it is
// read to him, the print-type panel first.
TEST_F(SpokenVisit, IdentificationAndChoiceScreensAreReadToThePupilsTheCentreChose) {
    const Strings identificationSaid{"say Cliquez sur les cases correspondantes à votre situation",
                                     "say Vous êtes",
                                     "say Une fille",
                                     "say Un garçon",
                                     "say Vous êtes en Segpa ou ULIS",
                                     "say Vous êtes en stage d'insertion",
                                     "say Vous êtes en collège et souhaitez apprendre rapidement un métier",
                                     "say Vous êtes en collège et vous pensez suivre des études",
                                     "say Vous êtes en seconde de lycée",
                                     "say Vous êtes en première ou terminale",
                                     "say Vous n'êtes pas scolarisé (ou autres situations)"};
    const Strings printPanel{"say Choix du type d'impression",
                             "say 1 Mes résultats seront imprimés après chaque module.",
                             "say 2 Mes résultats seront imprimés plus tard",
                             "say 3 Je veux une édition simplifiée du premier module. J'aurais dans ce cas deux "
                             "pages de commentaires pré-imprimés.",
                             "say 4 Tous mes résultats seront édités dans un fichier texte portant mon nom",
                             "say Si vous n'avez pas de consignes particulières, cliquez avec la souris sur le "
                             "chiffre 1"};

    startWith("1", false);
    show(Ecran::Debut);
    settle();
    EXPECT_EQ(heard(), identificationSaid);
    // "Suite" too early: the alert first, then the screen again.
    answer([&] { identification->clickSuite(); });
    Strings alerted{"stop", "say Vous n'avez pas précisé si vous êtes une fille ou un garçon"};
    alerted.insert(alerted.end(), identificationSaid.begin(), identificationSaid.end());
    EXPECT_EQ(heard(), alerted);

    startWith("junior", false);
    show(Ecran::Debut);
    settle();
    heard();
    answer([&] { identification->clickSituation(0); });
    answer([&] { identification->clickGarcon(); });
    EXPECT_TRUE(station->passation.SerieJunior);
    EXPECT_FALSE(readAloud.ecranLu());
    EXPECT_EQ(heard(), Strings{"stop"});

    dialogs.answerMessage(DialogAnswer::No);
    answer([&] { identification->clickSuite(); });
    Strings panel{"stop"};
    panel.insert(panel.end(), printPanel.begin(), printPanel.end());
    EXPECT_EQ(heard(), panel);
    answer([&] { choice->choosePrint(0); });
    EXPECT_EQ(heard(), juniorChoice({"Explorer ma personnalité", "Lieux et ambiance",
                                     "Explorer des métiers (pour cé a pé ou bac pro)"}));
}

// The boxes over a screen that is read are read too, then the voice stops when they close; the boxes over
// the home screen are the operator's, and a hidden box is never read.
TEST_F(SpokenVisit, BoxesOverThePupilsScreensAreReadWithTheirButtons) {
    startWith("junior", false);
    SpokenDialogs spoken(dialogs);
    spoken.setReadAloud(&readAloud);
    dialogs.answerMessage(DialogAnswer::Ok);
    spoken.message("Oribel.Ini a été réécrit.", "ORIBEL", MessageIcon::Information, MessageButtons::Ok);
    EXPECT_EQ(heard(), Strings{});

    show(Ecran::Debut);
    settle();
    answer([&] { identification->clickSituation(0); });
    answer([&] { identification->clickFille(); });
    heard();
    dialogs.answerMessage(DialogAnswer::Yes);
    EXPECT_EQ(spoken.message(identification->questionPersonnalisation(), "Sauvegarde de votre travail",
                             MessageIcon::Question, MessageButtons::YesNo),
              DialogAnswer::Yes);
    // The first words of the visit: no voice to stop before them.
    EXPECT_EQ(heard(), (Strings{"say Pour personnaliser, Mademoiselle, vos feuilles de réponses, répondez oui C'est "
                                "surtout important de le faire si vous êtes plusieurs à passer ce questionnaire. "
                                "Votre travail sera ainsi sauvegardé sous votre nom. N'hésitez pas à répondre OUI",
                                "say Oui", "say Non", "stop"}));
    dialogs.answerInput("Léa Martin");
    EXPECT_EQ(spoken.input("Donnez votre nom et prénom et cliquez sur <OK>", "Sauvegarde de votre travail", ""),
              "Léa Martin");
    EXPECT_EQ(heard(),
              (Strings{"stop", "say Donnez votre nom et prénom et cliquez sur OK", "say OK", "say Annuler", "stop"}));
    dialogs.answerSecret("1234");
    EXPECT_EQ(spoken.secret("Code de l'opérateur", "ORIBEL"), "1234");
    EXPECT_EQ(heard(), Strings{});
    EXPECT_EQ(dialogs.asked().size(), 4u);
}

// The introduction pages come before the series is known: read when every pupil is read to.
TEST_F(SpokenVisit, IntroductionPagesAreReadWhenEveryPupilIs) {
    startWith("1", false);
    show(Ecran::Page3);
    settle();
    const Strings page3 = heard();
    ASSERT_GE(page3.size(), 3u);
    EXPECT_EQ(page3[0], "say -2- Construire son projet -");
    EXPECT_EQ(page3[1], "say Oribel peut vous aider à mieux vous connaître pour vous conduire vers un ensemble "
                        "d'informations contenues dans les différents casiers de la documentation.");
    answer([&] { introductions[3]->suite(); });
    const Strings page4 = heard();
    ASSERT_GE(page4.size(), 2u);
    EXPECT_EQ(page4[0], "stop");

    startWith("junior", false);
    show(Ecran::Page2);
    settle();
    EXPECT_FALSE(readAloud.ecranLu());
}

// A box that stays open while `during` runs, as a modal box runs the events that were waiting.
struct HeldBox : ScriptedDialogs {
    DialogAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                         MessageButtons buttons) override {
        if (during)
            during();
        return ScriptedDialogs::message(text, title, icon, buttons);
    }
    std::function<void()> during;
};

// The screen under an open box changes (the print panel goes while the box says there is no printer): the box
// is read to its end, and the screen once the box is closed.
TEST_F(SpokenVisit, AScreenThatChangesUnderABoxIsReadOnceTheBoxIsClosed) {
    startWith("junior", true);
    show(Ecran::Choix);
    settle();
    heard();
    HeldBox box;
    SpokenDialogs spoken(box);
    spoken.setReadAloud(&readAloud);
    box.during = [&] {
        choice->choosePrint(0);
        settle();
    };
    spoken.message("Vous n'avez pas d'imprimante connectée\r\nMes résultats seront imprimés plus tard", "ORIBEL",
                   MessageIcon::Information, MessageButtons::Ok);
    Strings said{"stop", "say Vous n'avez pas d'imprimante connectée Mes résultats seront imprimés plus tard",
                 "say OK"};
    const Strings list = juniorChoice(
        {"Explorer ma personnalité", "Lieux et ambiance", "Explorer des métiers (pour cé a pé ou bac pro)"});
    said.insert(said.end(), list.begin(), list.end());
    EXPECT_EQ(heard(), said);
}

} // namespace
} // namespace oribel::test

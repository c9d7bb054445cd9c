// What loops over the station's modules does: which module a choice box opens, and in which order the
// reports of a visit and of a save are produced.
#include "station/ModuleRegistry.h"
#include "station/Rereading.h"
#include "station/VisitFiles.h"
#include "station/VisitReports.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"
#include "support/StubModule.h"

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// The same box leads to different modules by series: box 0 opens EPP, or EPP5 for a junior. ELA in
// box 3 opens for both, and the numbers -1 and 5 lie outside the boxes and give null.
TEST(ModuleRegistry, ABoxOpensTheModuleOfThePupilsSeriesOrTheOneOpenToBoth) {
    StubModules six;
    struct Case {
        int box;
        bool junior;
        const char* code; // nullptr: no module
    } cases[] = {
        {0, false, "EPP"}, {0, true, "EPP5"}, {1, false, "EVP"}, {2, true, "EAR"},
        {3, false, "ELA"}, {3, true, "ELA"},  {4, false, "EAR5"}, {5, false, nullptr},
        {-1, true, nullptr},
    };
    for (const Case& c : cases) {
        const Module* module = six.registry.parBoite(c.box, c.junior);
        // A null module is turned into "none" before the comparison, which avoids reading through
        // it and gives a readable failure.
        EXPECT_EQ(module ? std::string(module->code()) : "none", c.code ? c.code : "none")
            << c.box << (c.junior ? " junior" : "");
    }

    // A box whose module is kept to the other series opens nothing until its own module is there.
    const ModuleRegistry eppOnly{&six.epp};
    // The box number matches EPP, but the series does not, so the answer is null rather than the
    // other series' module.
    EXPECT_EQ(eppOnly.parBoite(0, true), nullptr);
    EXPECT_EQ(eppOnly.parBoite(0, false), &six.epp);
    EXPECT_EQ(eppOnly.parCode("EPP"), &six.epp);
    EXPECT_EQ(eppOnly.parCode("EVP"), nullptr);
}

TEST(ModuleRegistry, ASavesReportsComeInTheOrderOfItsSeriesThenTheOthers) {
    StubModules six;
    auto codes = [](const std::vector<const Module*>& modules) {
        Strings list;
        for (const Module* module : modules)
            list.emplace_back(module->code());
        return list;
    };
    // The three modules of the save's own series come first, then the other three; within each
    // group the order stays the same.
    EXPECT_EQ(codes(six.registry.ordreSorties(false)), (Strings{"EPP", "EVP", "EAR", "EPP5", "ELA", "EAR5"}));
    EXPECT_EQ(codes(six.registry.ordreSorties(true)), (Strings{"EPP5", "ELA", "EAR5", "EPP", "EVP", "EAR"}));
}

// A station over the six stand-in modules, each logging the reports asked of it.
class ModuleLoops : public StationFixture {
protected:
    // Members are built in the order of their declaration: the log, the modules that write into
    // it, then the station that uses their registry. Keep that order when adding one.
    ModuleLoops() : six(&log), stubbed(dir.path(), clock, dialogs, printer, six.registry) {
        // A save holds EPP answers, not the EPP line.
        six.epp.held = [](const Passation& p) {
            // An empty answer and a 0 both count as not answered, so one other value is needed for
            // EPP to be held.
            for (const auto& answer : p.ReponsesEPP)
                if (answer.value_or(0) != 0)
                    return true;
            return false;
        };
    }
    void SetUp() override {
        writeIni(localIniLines());
        stubbed.Demarrer(FullHd);
        // Whatever the start showed is dropped, so the tests count their dialogs from zero.
        dialogs.clear();
    }

    Strings log;
    StubModules six;
    Station stubbed;
    RecordingProgress progress;
};

TEST_F(ModuleLoops, ProduireSortiesGoesThroughTheModulesTheSaveHolds) {
    Passation main;
    main.Sexe = Sexe::Fille;
    main.Situation = "Seconde";
    // This single answer is enough for the EPP report; no EPP line is given.
    main.ReponsesEPP[1] = 3;
    main.ScoreEVP = " 1 2 3 4 5 6 7 8";
    main.ReponsesEAR5 = "12";
    main.ScoreELA = " 1 2";
    writeBytes(file("Main"), crlf(lignesSauvegarde(main, "14/05/22")));

    // EAR belongs to the other series but is held by this save. It is therefore reported last,
    // after EPP5 and EAR5, while the modules without results are passed over.
    Passation junior;
    junior.SerieJunior = true;
    junior.Situation = "Segpa";
    junior.ScoreEPP5 = " 10 11 12 13 14 15";
    junior.ReponsesEAR = "34";
    junior.ReponsesEAR5 = "12";
    writeBytes(file("Junior"), crlf(lignesSauvegarde(junior, "14/05/22")));

    struct Case {
        const char* name;
        bool text;
        Strings expected;
    } cases[] = {
        {"Main", true, {"text EPP", "text EVP", "text ELA", "text EAR5"}},
        {"Main", false, {"print EPP", "print EVP", "print ELA", "print EAR5"}},
        {"Junior", true, {"text EPP5", "text EAR5", "text EAR"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // This switch on the station decides between text and print. The modules and their order
        // are the same either way.
        stubbed.passation.EditionTexte = c.text;
        EXPECT_EQ(ProduireSorties(stubbed, progress, c.name).status, SortieStatus::Produite) << c.name;
        EXPECT_EQ(log, c.expected) << c.name;
    }
    EXPECT_TRUE(dialogs.asked().empty());
}

// A visit follows the order of the registry, main series first, even when EPP5 has results. This
// differs from a save, which starts with its own series.
TEST_F(ModuleLoops, VisitTextReportsFollowTheListAndOneFailureStopsNoOther) {
    Passation& p = stubbed.passation;
    p.NomPrenom = "Zoé";
    p.ScoreEPP5 = " 10 11 12 13 14 15";
    p.ScoreEVP = " 1 2 3 4 5 6 7 8";
    p.ReponsesEAR = "34";
    p.ReponsesEPP[1] = 3;
    // The EVP report is still asked for and logged, then fails. EAR and EPP5 must come after it,
    // with 1 returned and a single message.
    six.evp.textStatus = WriteStatus::Failed;

    EXPECT_EQ(EditionTexteVisite(stubbed), 1);
    EXPECT_EQ(log, (Strings{"text EPP", "text EVP", "text EAR", "text EPP5"}));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Impossible d'écrire vos comptes rendus dans le fichier " + dirText() + "/Zoé.txt.");
}

} // namespace

// The statistics screens: the menu, the norm building and its messages, the two choice screens of the
// counts, on a station whose shared folder is elsewhere.
#include "statistics/StatisticsController.h"

#include "storage/TextFile.h"
#include "support/RecordingNavigator.h"
#include "support/StationFixture.h"

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// Each test has two separate places: file(...), beside the program, where Etalon.par is expected,
// and `shared`, where the records are read. A test fills `shared`, drives a controller built on
// the station, then compares the screen, the dialogs and the files on disk. The dialogs and the
// navigator outlive a controller, so they are cleared before their entries are counted.
class StatisticsScreens : public StationFixture {
protected:
    void SetUp() override {
        // The shared folder on another file system when the machine has one in memory.
        const std::filesystem::path memory = "/dev/shm";
        // Created even when the folder in memory is used, because TearDown reads commun->path() in
        // both cases to decide what it has to remove.
        commun = std::make_unique<TempDir>();
        if (std::filesystem::is_directory(memory)) {
            // The process number keeps apart test processes running at the same time. Tests of one
            // process reuse the same name, which works because TearDown removes the folder after
            // each of them.
            shared = memory / ("oribel-commun-" + std::to_string(::getpid()));
            std::filesystem::create_directories(shared);
        } else {
            shared = commun->path();
        }
        writeBytes(file("Site.ini"), "NomSite=CIO de démonstration\nAdresseEnvoi=etalonnage@exemple.fr\n");
        std::filesystem::copy_file(std::filesystem::path(ORIBEL_SOURCE_DATA) / "kiosque.txt", file("kiosque.txt"));
        startLocal({.commonDirectory = shared.string() + "/"});
    }
    void TearDown() override {
        // With an error code the removal reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        // Only the folder in memory is removed by hand; in the other case `shared` is the path of
        // the TempDir, which is left to its owner.
        if (shared != commun->path())
            std::filesystem::remove_all(shared, ignored);
    }

    // `count` records of pupils of that sex and situation, each with an EPP, values and EAR line.
    void addRecords(int count, std::string_view sexe, std::string_view situation, std::string_view appreciation,
                    const std::string& ear = " 0 4 4") {
        // One turn adds the four lines of one record: header, EPP, values and EAR. The lines are
        // moved out of the temporary vector, which lives until the inner loop ends.
        for (int i = 0; i < count; ++i)
            for (std::string& line :
                 lignesEnregistrementStatistique(false, sexe, situation, appreciation,
                                                 "05 06 07 08 09 10 11 12 13 14 15 16 ", " 1 2 3 4 5 6 7 0", ear))
                m_records.push_back(std::move(line));
        // The whole file is written again from m_records, so calls add up: 49 records, then 2
        // more, leave a file of 51. Lines a test puts into m_records by hand reach the disk at the
        // next call.
        writeBytes(shared / "Resultat.par", encodeLinesCrLf(m_records));
    }

    std::unique_ptr<TempDir> commun;
    std::filesystem::path shared;
    RecordingNavigator navigator;
    // Lines of all the records added so far in the test, four for a whole record.
    Strings m_records;
};

// Both cases work on the same folder: the second build counts the 2 new pupils with the first 49
// and replaces the Etalon.par of the first. With 98 lines counted the message warns, with 102 it
// doesn't and the invitation to send the results appears instead.
TEST_F(StatisticsScreens, NormBuildingWritesEtalonParBesideTheProgramAndSaysWhatItMeans) {
    struct Case {
        int records;
        bool warning;
        bool invitation;
    } cases[] = {{49, true, false}, {2, false, true}}; // each pupil counts in both passes: 98, then 102
    for (const Case& c : cases) {
        addRecords(c.records, "F", "Seconde", "2");
        StatisticsController stats(*station, navigator);
        dialogs.clear();
        stats.fabriquerEtalonnage();
        EXPECT_EQ(stats.ecran(), EcranStatistique::Stat4);
        EXPECT_EQ(stats.titreEcran(), "Fabrication Etalonnage");
        ASSERT_TRUE(std::filesystem::exists(file("Etalon.par")));
        // The records come from the shared folder, but the norms must stay with this station.
        EXPECT_FALSE(std::filesystem::exists(shared / "Etalon.par"));
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].title, "Statistique de Oribel");
        EXPECT_EQ(dialogs.asked()[0].text.starts_with("   Effectif très faible"), c.warning);
        const auto& table = stats.tableauEtalonnage();
        // Six rows of EPP limits come first, then six rows of value figures in the same population
        // order, so the figures of row 3 are in row 3 + 6 = 9.
        ASSERT_EQ(table.size(), 12u);
        EXPECT_EQ(table[3].cle, "FILSPT");
        EXPECT_EQ(table[3].description, "filles, élèves de lycée (local)");
        EXPECT_TRUE(table[3].effectifFaible);
        EXPECT_FALSE(table[3].limitesReprises);
        // Row 0 is a population of boys and the records hold only girls, so it has no limits of
        // its own; row 3 has the pupils and isn't marked.
        EXPECT_TRUE(table[0].limitesReprises);
        EXPECT_EQ(table[9].cle, "FILSPTVALEUR");
        EXPECT_EQ(table[9].texte.size(), 8u);
        EXPECT_TRUE(table[6].texte.empty()) << "no figures without pupils";

        dialogs.clear();
        // Leaving the screen is what triggers the invitation; the build itself showed one dialog
        // only, checked above.
        stats.finFabrication();
        EXPECT_EQ(stats.ecran(), EcranStatistique::Stats);
        if (c.invitation) {
            ASSERT_EQ(dialogs.asked().size(), 1u);
            EXPECT_EQ(dialogs.asked()[0].title, "Etalonnage de Oribel");
            EXPECT_TRUE(dialogs.asked()[0].text.ends_with("\r\n\r\netalonnage@exemple.fr"));
        } else {
            EXPECT_TRUE(dialogs.asked().empty());
        }
    }
    const std::string etalon = readBytes(file("Etalon.par"));
    // The file is in a one-byte encoding, hence the escapes. The literal is cut after the last
    // \xE9 because a hexadecimal escape takes every hex digit that follows, and the next letter,
    // e, is one. The 51 shows that the second build was written.
    EXPECT_NE(etalon.find("FILSPT, 51 filles, \xE9l\xE8ves de lyc\xE9"
                          "e (local)\r\n"),
              std::string::npos);
    EXPECT_NE(etalon.find("(09/03/2026)"), std::string::npos);
}

// The controller keeps the mode and the sex from one screen to the next, and choosing a level runs
// the count. The calls therefore go mode, sex, level, then finNiveau and finSexe to come back.
TEST_F(StatisticsScreens, CountsGoThroughTheSexThenTheLevel) {
    addRecords(3, "F", "Seconde", "1");
    addRecords(1, "F", "Seconde", "3", " 4 4 0");
    addRecords(2, "G", "Terminal", "5");
    StatisticsController stats(*station, navigator);
    ASSERT_GE(stats.activites().size(), 3u);
    EXPECT_EQ(stats.activites()[2], "Préparer des plats dans la cuisine d'un restaurant");
    stats.choisirMode(ModeStatistique::Satisfaction);
    EXPECT_EQ(stats.ecran(), EcranStatistique::Stat2);
    stats.choisirSexe('F');
    EXPECT_EQ(stats.ecran(), EcranStatistique::Stat3);
    EXPECT_EQ(stats.libellesNiveaux()[2], "Elèves de Première et Terminale");
    stats.choisirNiveau(1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Taux de satisfaction : Filles  des élèves de seconde");
    ASSERT_TRUE(stats.satisfaction());
    // Slot 0 is code 1: three girls answered 1 and one answered 3. The two boys answered 5 and
    // must not appear in the last slot.
    EXPECT_EQ(stats.satisfaction()->parCode, (std::array<int, 5>{3, 0, 1, 0, 0}));

    // The ranking is the mode until another button of the menu is used; several counts in a row.
    stats.finNiveau();
    stats.finSexe();
    stats.choisirMode(ModeStatistique::Classement);
    // Zero stands for both sexes, as level 4 below stands for the whole population.
    stats.choisirSexe(0);
    dialogs.clear();
    // Two levels in a row without leaving the screen: mode and sex must still hold for the second
    // count.
    stats.choisirNiveau(4);
    stats.choisirNiveau(2);
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].title, " Filles et garçons  de toute la population");
    // Five records carry \" 0 4 4\" and one \" 4 4 0\": the second activity gets 5 + 1 = 6, the
    // third 5 and the first 1. The list goes by falling count, not by activity number.
    EXPECT_EQ(dialogs.asked()[0].text, "\r\n 6 Fabriquer des meubles en bois dans un atelier"
                                       "\r\n 5 Préparer des plats dans la cuisine d'un restaurant"
                                       "\r\n 1 Construire des murs en briques ou en pierres sur un chantier");
    // Only the two boys are in this level. Their equal counts stay in activity order, and the
    // first activity, with no 4, is left out.
    EXPECT_EQ(dialogs.asked()[1].text, "\r\n 2 Fabriquer des meubles en bois dans un atelier"
                                       "\r\n 2 Préparer des plats dans la cuisine d'un restaurant");
    // The satisfaction counts of the earlier mode must not survive a ranking.
    EXPECT_FALSE(stats.satisfaction());

    stats.finNiveau();
    stats.finSexe();
    // Emptied so that the comparison below sees the calls of fin() alone: exactly one reload.
    navigator.calls.clear();
    stats.fin();
    EXPECT_EQ(stats.ecran(), EcranStatistique::Ferme);
    EXPECT_EQ(navigator.calls, (Strings{"reload"}));
}

// A missing records file is told as missing, one that cannot be read as unreadable; nothing is written.
TEST_F(StatisticsScreens, AFileThatCannotBeReadIsToldAndNothingIsWritten) {
    // Dialog texts are compared character by character, so the path is put in the normalised form
    // the messages show.
    const std::string records = (shared / "Resultat.par").lexically_normal().string();
    const struct {
        const char* state;
        bool directory;
        std::string told;
    } cases[] = {
        {"absent", false, "Le fichier " + records + " n'existe pas."},
        {"illisible", true, "Impossible de lire le fichier " + records + "."},
    };
    // The order of the cases matters: the first needs the name to be free, and the directory made
    // for the second stays in place. A directory of that name exists but can't be read as a file,
    // which works whatever the rights of the user running the tests.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        dialogs.clear();
        if (c.directory)
            std::filesystem::create_directory(shared / "Resultat.par");
        StatisticsController stats(*station, navigator);
        stats.fabriquerEtalonnage();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, c.told);
        EXPECT_FALSE(std::filesystem::exists(file("Etalon.par")));
        stats.choisirMode(ModeStatistique::Satisfaction);
        stats.choisirSexe('G');
        stats.choisirNiveau(0);
        // The counts report the failure in the same words as the norm building.
        EXPECT_EQ(dialogs.asked().back().text, c.told);
    }
}

// Workstations write their records to files of their own: the counts and the norms take them with the
// shared file's, and a station file that cannot be read is named.
TEST_F(StatisticsScreens, StationFilesCountWithTheSharedFile) {
    addRecords(3, "F", "Seconde", "1");
    std::vector<std::string> own;
    for (int i = 0; i < 2; ++i)
        for (std::string& line : lignesEnregistrementStatistique(
                 false, "F", "Seconde", "5", "05 06 07 08 09 10 11 12 13 14 15 16 ", " 1 2 3 4 5 6 7 0", " 0 4 4"))
            own.push_back(std::move(line));
    // A second file beside Resultat.par, holding two girls of the same level who answered 5, so
    // that their share of each result can be told from that of the shared file.
    writeBytes(shared / "Resultat-poste2-02fc00000002.par", encodeLinesCrLf(own));
    StatisticsController stats(*station, navigator);
    EXPECT_EQ(stats.fichiersLus(),
              "Résultats lus dans " + (shared / "Resultat.par").string() + " et 1 fichier(s) de poste");
    stats.choisirMode(ModeStatistique::Satisfaction);
    stats.choisirSexe('F');
    stats.choisirNiveau(1);
    ASSERT_TRUE(stats.satisfaction());
    // Three answers of 1 from the shared file and two answers of 5 from the station file.
    EXPECT_EQ(stats.satisfaction()->parCode, (std::array<int, 5>{3, 0, 0, 0, 2}));
    stats.fabriquerEtalonnage();
    // Five pupils, not ten: the row counts heads in the EPP pass, while the total behind the
    // warning adds both passes.
    EXPECT_EQ(stats.tableauEtalonnage()[3].eleves, 5) << "FILSPT";

    // Made after the controller, so the norm building has to look at the folder again rather than
    // rely on the files found earlier.
    std::filesystem::create_directory(shared / "Resultat-poste3-02fc00000003.par");
    dialogs.clear();
    // Known content, to prove below that a failed reading leaves the old norms byte for byte.
    writeBytes(file("Etalon.par"), "ancien\r\n");
    stats.fabriquerEtalonnage();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Impossible de lire le fichier " +
                                           (shared / "Resultat-poste3-02fc00000003.par").lexically_normal().string() +
                                           ".");
    EXPECT_EQ(readBytes(file("Etalon.par")), "ancien\r\n");
}

// Norms of nobody never replace the norms built before: the operator is told, and Etalon.par stays.
TEST_F(StatisticsScreens, NormsWithoutAnyPupilNeverReplaceEtalonPar) {
    const std::string noPupil = encodeLinesCrLf({"ORIBEL;;00;Seconde;2", "05 06 07 08 09 10 11 12 13 14 15 16 ",
                                                 " 1 2 3 4 5 6 7 0", "",                      // no sex
                                                 "ORIBEL;F;00;Seconde;2", "", "", " 0 4 4"}); // neither EPP nor values
    const struct {
        const char* name;
        std::string records;
        bool before; // an Etalon.par built before
    } cases[] = {
        {"records of no population", noPupil, true},
        {"a hole of NUL bytes", std::string(std::size_t{1} << 20, '\0'), true},
        {"nothing built before", noPupil, false},
    };
    for (const auto& c : cases) {
        writeBytes(shared / "Resultat.par", c.records);
        // Each case starts without norms; otherwise the last one would find the file left by the
        // case before.
        std::filesystem::remove(file("Etalon.par"));
        if (c.before)
            writeBytes(file("Etalon.par"), "ancien\r\n");
        StatisticsController stats(*station, navigator);
        dialogs.clear();
        stats.fabriquerEtalonnage();
        ASSERT_EQ(dialogs.asked().size(), 1u) << c.name;
        if (c.before) {
            EXPECT_EQ(dialogs.asked()[0].text, "Aucun élève n'a été compté dans les résultats : l'étalonnage "
                                               "précédent (" +
                                                   file("Etalon.par").string() + ") est conservé.")
                << c.name;
            EXPECT_EQ(dialogs.asked()[0].icon, MessageIcon::Warning) << c.name;
            EXPECT_EQ(readBytes(file("Etalon.par")), "ancien\r\n") << c.name;
        } else {
            // With no earlier norms to protect, the file is written even though nobody was
            // counted, and the usual low-number warning is shown.
            EXPECT_TRUE(dialogs.asked()[0].text.starts_with("   Effectif très faible")) << c.name;
            EXPECT_NE(readBytes(file("Etalon.par")).find("ETALONNAGE"), std::string::npos) << c.name;
        }
    }
}

// Records left out by the reading (here two cut short) are told with every count; norms counted without
// them replace Etalon.par only when the operator says yes to the question, whose default button is no.
TEST_F(StatisticsScreens, RecordsLeftOutAreToldAndNormsOverThemAreAskedFor) {
    addRecords(3, "F", "Seconde", "1");
    // Put after the four lines of the first record: a header and one line, then the header of the
    // next record. Only m_records changes here; the addRecords call below writes the file.
    m_records.insert(m_records.begin() + 4, {"ORIBEL;G;00;3\xE8me;2", ""});
    // This one has its EPP line, so counting it by mistake would show as 5 girls instead of 4, and
    // as an answer of 4.
    m_records.insert(m_records.end(), {"ORIBEL;F;00;Seconde;4", "05 06 07 08 09 10 11 12 13 14 15 16 "});
    addRecords(1, "F", "Seconde", "3");
    const std::string question = "2 fiches abîmées ont été ignorées.\r\nLes étalonnages ont été calculés sans elles."
                                 "\r\n\r\nRemplacer quand même le fichier " +
                                 file("Etalon.par").string() + " ?";
    const struct {
        const char* name;
        std::optional<DialogAnswer> answer; // none: the box closed on its default button
        bool replaced;
    } cases[] = {{"default", std::nullopt, false}, {"no", DialogAnswer::No, false}, {"yes", DialogAnswer::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file("Etalon.par"), "ancien\r\n");
        StatisticsController stats(*station, navigator);
        dialogs.clear();
        // An answer is queued only when the case has one, so the first case exercises the default
        // button.
        if (c.answer)
            dialogs.answerMessage(*c.answer);
        stats.fabriquerEtalonnage();
        // After a yes the norms are written and the end message follows as a second dialog; after
        // a no the question is the last one.
        ASSERT_EQ(dialogs.asked().size(), c.replaced ? 2u : 1u);
        EXPECT_EQ(dialogs.asked()[0].text, question);
        EXPECT_EQ(dialogs.asked()[0].buttons, MessageButtons::YesNoDefaultNo);
        EXPECT_EQ(dialogs.asked()[0].icon, MessageIcon::Warning);
        // The table shows the norms just computed whatever the answer, which decides only about
        // the file.
        EXPECT_EQ(stats.tableauEtalonnage()[3].eleves, 4) << "FILSPT: the whole records";
        const std::string etalon = readBytes(file("Etalon.par"));
        EXPECT_EQ(etalon != "ancien\r\n", c.replaced);
        if (c.replaced) {
            EXPECT_NE(etalon.find("FILSPT, 4 filles"), std::string::npos);
            EXPECT_TRUE(dialogs.asked()[1].text.starts_with("   Effectif très faible"));
        }
    }

    // The counts write no file, so they ask nothing: the number of records left out is added at
    // the end of the result.
    StatisticsController stats(*station, navigator);
    dialogs.clear();
    stats.choisirMode(ModeStatistique::Satisfaction);
    stats.choisirSexe('F');
    stats.choisirNiveau(1);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(stats.satisfaction()->parCode, (std::array<int, 5>{3, 0, 1, 0, 0}));
    EXPECT_TRUE(dialogs.asked()[0].text.ends_with("Total              :  4\r\n\r\n2 fiches abîmées ont été ignorées."))
        << dialogs.asked()[0].text;
    stats.finNiveau();
    stats.finSexe();
    stats.choisirMode(ModeStatistique::Classement);
    stats.choisirSexe(0);
    stats.choisirNiveau(4);
    // The four whole records each have a 4 for the second and third activities; the cut ones add
    // nothing.
    EXPECT_EQ(dialogs.asked().back().text, "\r\n 4 Fabriquer des meubles en bois dans un atelier"
                                           "\r\n 4 Préparer des plats dans la cuisine d'un restaurant"
                                           "\r\n\r\n2 fiches abîmées ont été ignorées.");
}

// The edition is set before the controller is built. The five slots keep their meaning: the last
// is still the whole population.
TEST_F(StatisticsScreens, TheBelgianEditionNamesItsLevels) {
    station->EditionBelgique = true;
    StatisticsController stats(*station, navigator);
    EXPECT_EQ(stats.libellesNiveaux(), (Strings{"Elèves de 3G", "Elèves de Quatrième", "Elèves de Cinqième et Sixième",
                                                "Non Scolaires", "Ensemble de la population"}));
}

} // namespace

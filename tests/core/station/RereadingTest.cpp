// Reading saves back and producing their reports, as the re-reading window and oribel-admin do.
#include "station/Rereading.h"
#include "personality/EppSession.h"
#include "station/SaveFile.h"
#include "station/VisitReports.h"
#include "storage/FileNames.h"
#include "storage/TextFormat.h"
#include "support/ChildProcess.h"
#include "support/EppAnswers.h"
#include "support/RecordingProgress.h"
#include "support/StationFixture.h"
#include "support/UnwritableDirectory.h"

#include <sys/stat.h>

#include <cstring>
#include <functional>

using namespace oribel;
using namespace oribel::test;

namespace {

class Rereading : public StationFixture {
protected:
    void SetUp() override { startLocal(); }
    // A main-series save of a pupil who took the EPP (every answer 3) and EVP.
    void writeEppSave(const std::string& name, Sexe sexe) {
        Passation visit;
        visit.Sexe = sexe;
        visit.Situation = "Seconde";
        visit.Appreciation = "2";
        takeEpp(visit, [](int) { return 3; });
        visit.ScoreEVP = " 1 2 3 4 5 6 7 8";
        writeSave(file(name), visit, "14/05/22");
    }
    Sortie exportText(const std::string& name, bool supprimer = false) {
        station->passation.EditionTexte = true;
        station->passation.NomPrenom = name;
        return ProduireSorties(*station, progress, name, supprimer);
    }

    RecordingProgress progress;
};

} // namespace

TEST_F(Rereading, ReadsBothLayouts) {
    writeBytes(file("junior"),
               crlf({"WORIBELS;G;00;Segpa;03/02/26;", " 05 12 13", " 10 11 12 13 14 15", " 1 2", " 3 4", " 0 1"}));
    SaveRead junior = lireSauvegarde(*station, "JUNIOR");
    ASSERT_EQ(junior.status, SaveReadStatus::Loaded);
    const Passation& p = station->passation;
    EXPECT_TRUE(p.SerieJunior);
    EXPECT_EQ(p.Situation, "Segpa");
    EXPECT_EQ(junior.header.date, "03/02/26"); // the satisfaction field is empty
    EXPECT_EQ((std::array<int, 3>{p.ComptesReponses[0], p.ComptesReponses[1], p.ComptesReponses[2]}),
              (std::array<int, 3>{5, 12, 13}));
    EXPECT_EQ(p.ScoreEPP5, " 10 11 12 13 14 15");
    EXPECT_EQ(p.ReponsesEAR, " 0 1");

    // A short main-series save without date: missing lines stay empty.
    writeBytes(file("court"), crlf({"WORIBEL;F;00;Non;1", " 4 ", "", " 0 "}));
    SaveRead court = lireSauvegarde(*station, "court");
    ASSERT_EQ(court.status, SaveReadStatus::Loaded);
    EXPECT_FALSE(court.header.date);
    EXPECT_FALSE(p.SerieJunior);
    EXPECT_EQ(p.ReponsesEPP[1], 4);
    EXPECT_EQ(p.ReponsesEPP[2], 0) << "an empty answer line is the answer 0";
    EXPECT_EQ(p.ReponsesEPP[3], 0);
    EXPECT_EQ(court.sommeReponsesEPP, 4);
    EXPECT_EQ(p.ScoreEVP, "");
    EXPECT_EQ(p.ScoreEPP5, "") << "emptied from the junior read before";

    writeBytes(file("notes"), "Liste de courses\r\n");
    EXPECT_EQ(lireSauvegarde(*station, "notes").status, SaveReadStatus::NotASave);
    for (const char* name : {"absent", "../court", "sous/court", "", ".."})
        EXPECT_EQ(lireSauvegarde(*station, name).status, SaveReadStatus::Missing) << name;
}

TEST_F(Rereading, AnEmptyAnswerLineIsScoredAndReportedAsTheAnswerZero) {
    writeEppSave("eleve", Sexe::Fille);
    std::vector<std::string> lines;
    const std::string save = readBytes(file("eleve"));
    for (std::size_t start = 0, end; (end = save.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(save.substr(start, end - start));
    // Question 1, a statement of the first stage (it counts in the distribution), and question 31, the
    // first of the second stage when groups 1 to 3 tie (it moves the category scores).
    ASSERT_EQ(lines[1], " 3 ");
    ASSERT_EQ(lines[31], " 3 ");

    for (const int question : {1, 31}) {
        struct Output {
            std::string scoreEPP;
            std::string report;
        };
        auto exportWithLine = [&](const std::string& answer) {
            auto edited = lines;
            edited[static_cast<std::size_t>(question)] = answer;
            writeBytes(file("eleve"), crlf(edited));
            const Sortie sortie = exportText("eleve");
            EXPECT_EQ(sortie.status, SortieStatus::Produite);
            return Output{station->passation.ScoreEPP, readBytes(file("ELEVE.txt"))};
        };
        const Output zero = exportWithLine(" 0 ");
        const Output empty = exportWithLine("");
        EXPECT_EQ(station->passation.ReponsesEPP[static_cast<std::size_t>(question)], 0) << question;
        EXPECT_EQ(empty.scoreEPP, zero.scoreEPP) << question;
        EXPECT_EQ(empty.report, zero.report) << question;
    }
}

// The report is named after the save in capitals, whatever the earlier reports are called. Once it is
// written, the earlier ones whose names differ only in letter case go; a link among them is never
// written through nor removed, and anything but a regular file stays too. Reports are no visit: nothing
// is recorded.
TEST_F(Rereading, TextExportTakesTheNameInCapitalsAndRemovesOtherSpellings) {
    namespace fs = std::filesystem;
    writeEppSave("dupont_lea", Sexe::Fille);
    const TempDir elsewhere;
    const fs::path target = elsewhere.path() / "cible.txt";
    const std::string earlier = "ancien rapport\r\n";
    const struct Case {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> left; // the folder's reports and look-alikes afterwards
    } cases[] = {
        {"no earlier report", [] {}, {"DUPONT_LEA.txt"}},
        {"earlier report spelt otherwise", [&] { writeBytes(file("dupont_lea.TXT"), earlier); }, {"DUPONT_LEA.txt"}},
        {"earlier report under the name", [&] { writeBytes(file("DUPONT_LEA.txt"), earlier); }, {"DUPONT_LEA.txt"}},
        {"earlier reports and a link spelt otherwise",
         [&] {
             writeBytes(file("Dupont_Lea.txt"), earlier);
             writeBytes(file("dupont_lea.txt"), earlier);
             fs::create_symlink(target, file("DUPONT_lea.txt"));
         },
         {"DUPONT_LEA.txt", "DUPONT_lea.txt"}},
        {"a folder spelt otherwise",
         [&] { fs::create_directories(file("dupont_lea.txt") / "dedans"); },
         {"DUPONT_LEA.txt", "dupont_lea.txt"}},
        {"names that are no other spelling",
         [&] {
             writeBytes(file("dupont_lea.txt.bak"), earlier);
             writeBytes(file("dupont_lea2.txt"), earlier);
         },
         {"DUPONT_LEA.txt", "dupont_lea.txt.bak", "dupont_lea2.txt"}},
    };
    const auto reports = [&] {
        std::vector<std::string> names;
        for (const std::string& name : entries())
            if (equalsNoCase(name.substr(0, 10), "dupont_lea") && name != "dupont_lea")
                names.push_back(name);
        return names;
    };
    std::string report; // as written without an earlier report
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : reports())
            fs::remove_all(file(name));
        writeBytes(target, "à garder\r\n");
        c.make();
        const Sortie sortie = exportText("dupont_lea");
        EXPECT_EQ(sortie.status, SortieStatus::Produite);
        EXPECT_EQ(sortie.fichierTexte, file("DUPONT_LEA.txt"));
        EXPECT_EQ(reports(), c.left);
        const std::string written = readBytes(file("DUPONT_LEA.txt"));
        if (report.empty())
            report = written;
        EXPECT_EQ(written, report);
        EXPECT_EQ(readBytes(target), "à garder\r\n");
        if (fs::is_symlink(file("DUPONT_lea.txt"))) {
            EXPECT_EQ(fs::read_symlink(file("DUPONT_lea.txt")), target);
        }
    }
    EXPECT_EQ(report.find("ancien rapport"), std::string::npos);
    EXPECT_NE(report.find("Questionnaire Oribel de DUPONT_LEA pass\xE9 le 14/05/22"), std::string::npos);
    EXPECT_NE(report.find("ORIBEL EPP - R\xE9sultats de l'Exploration Personnalit\xE9 Professionnelle"),
              std::string::npos);
    EXPECT_TRUE(station->passation.ChargeeDepuisSauvegarde);
    EXPECT_FALSE(fs::exists(file("Resultat.par")));
    EXPECT_FALSE(fs::exists(file("WORIBEL.SOS")));
    EXPECT_TRUE(fs::exists(file("dupont_lea")));
}

TEST_F(Rereading, TextExportCanDeleteTheSaveAfterwards) {
    writeEppSave("dupont", Sexe::Garcon);
    const Sortie sortie = exportText("dupont", true);
    EXPECT_EQ(sortie.status, SortieStatus::Produite);
    EXPECT_TRUE(std::filesystem::exists(file("DUPONT.txt")));
    EXPECT_FALSE(std::filesystem::exists(file("dupont")));
}

TEST_F(Rereading, AFileThatIsNotASaveIsReported) {
    writeBytes(file("notes"), "Liste de courses\r\n");
    const Sortie sortie = exportText("notes");
    EXPECT_EQ(sortie.status, SortieStatus::PasUneSauvegarde);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "notes n'est pas une sauvegarde de Oribel sous Windows");
    EXPECT_FALSE(std::filesystem::exists(file("NOTES.txt")));
    EXPECT_EQ(exportText("personne").status, SortieStatus::Absente);
}

TEST_F(Rereading, PrintingGoesToThePrinterWithTheAnswersPage) {
    writeEppSave("WORIBEL.SOS", Sexe::Garcon);
    station->passation.EditionTexte = false;
    station->ImprimerReponses = false;
    const Sortie sortie = ProduireSorties(*station, progress, "Woribel.sos");
    EXPECT_EQ(sortie.status, SortieStatus::Produite);
    EXPECT_TRUE(station->ImprimerReponses);
    ASSERT_EQ(printer.documents.size(), 3u) << "the results, the answers page, then the EVP";
    EXPECT_EQ(printer.documents[1].module, "EPP");
    EXPECT_EQ(printer.documents[2].module, "EVP");
    EXPECT_EQ(progress.calls, (std::vector<std::string>{"show", "hide", "show", "hide"}));
}

TEST_F(Rereading, TextExportTouchesNoTextFileOfAnythingButASave) {
    writeBytes(file("Autodoc.txt"), "Fichier d'activités\r\n");
    writeBytes(file("notes"), "Liste de courses\r\n");
    writeBytes(file("notes.txt"), "Mes notes\r\n");
    // Named like the station's activity file: refused, found or not.
    EXPECT_EQ(exportText("Autodoc").status, SortieStatus::PasUneSauvegarde);
    EXPECT_EQ(exportText("notes").status, SortieStatus::PasUneSauvegarde);
    EXPECT_EQ(readBytes(file("Autodoc.txt")), "Fichier d'activités\r\n");
    EXPECT_EQ(readBytes(file("notes.txt")), "Mes notes\r\n");
}

TEST_F(Rereading, ASaveIsDeletedOnlyWhenItsReportsWereWritten) {
    writeEppSave("dupont", Sexe::Garcon);
    writeBytes(file("DUPONT.txt"), "rapport précédent\r\n");
    // The disk is full once 2 KB are written: the report cannot be written.
    const int code = runInChildWithFileLimit(2048, [&] {
        const Sortie sortie = exportText("dupont", true);
        if (sortie.status != SortieStatus::EcritureEchouee || dialogs.asked().size() != 1)
            return 1;
        const std::string expected = "Impossible d'écrire le fichier " + (dir.path() / "DUPONT.txt").string() +
                                     ".\r\nLa sauvegarde « dupont » est conservée.";
        return dialogs.asked()[0].text == expected ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(std::filesystem::exists(file("dupont")));
    // The reports go out whole or not at all: the earlier file stays as it was, no temporary is left.
    EXPECT_EQ(readBytes(file("DUPONT.txt")), "rapport précédent\r\n");
    for (const std::string& name : entries())
        EXPECT_NE(name.front(), '.') << name;
}

TEST_F(Rereading, ASaveThatCannotBeReadIsToldAndItsTextFileKept) {
    ASSERT_EQ(::mkfifo(file("tuyau").c_str(), 0644), 0);
    writeBytes(file("TUYAU.txt"), "rapport précédent\r\n");
    const Sortie sortie = exportText("tuyau");
    EXPECT_EQ(sortie.status, SortieStatus::PasUneSauvegarde);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "tuyau n'est pas un fichier ordinaire : il ne peut pas être relu.");
    EXPECT_EQ(readBytes(file("TUYAU.txt")), "rapport précédent\r\n");
}

// The save of a visit that took every module of its series, with the other series' modules too, exports
// what the visit itself wrote in its text file, one report per module. A junior save keeps no EPP5 answers
// and puts the EAR after its own modules: only its order is checked.
TEST_F(Rereading, ASaveExportsWhatItsVisitWrote) {
    namespace fs = std::filesystem;
    for (const char* data : {"OribelFrance.etl", "kiosque.txt", "Metiers.txt"})
        fs::copy_file(fs::path(ORIBEL_SOURCE_DATA) / data,
                      file(data == std::string("OribelFrance.etl") ? "ORIBEL.ETL" : data));
    const struct {
        const char* name;
        bool junior;
        std::vector<std::string> headings; // the start of each report's heading, in order
    } cases[] = {
        {"Principal", false, {"ORIBEL EPP -", "ORIBEL - EVP", "ORIBEL -EAR ", "ORIBEL - ELA", "ORIBEL - EAR5"}},
        {"Junior", true, {"ORIBEL - EPP5", "ORIBEL - ELA", "ORIBEL - EAR5", "ORIBEL -EAR "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Passation& p = station->passation;
        p.effacerIdentite();
        p.NomPrenom = std::string("Visite ") + c.name;
        p.Sexe = Sexe::Fille;
        p.SerieJunior = c.junior;
        p.Situation = c.junior ? "Segpa" : "Seconde";
        if (c.junior) {
            p.ScoreEPP5 = " 10 03 07 07 11 05";
            p.ComptesReponses = {5, 12, 13, 0, 0};
        } else {
            takeEpp(p, [](int i) { return i % 5; });
            p.ScoreEVP = " 4 5 4 4 3 3 3 2";
        }
        p.ReponsesEAR = " 4 3 2 1 0 4 3 2 1 0";
        p.ScoreELA = " 2 3 4 5 6 7 8 1";
        p.ReponsesEAR5 = " 1 2 3 4 0 4 3 2";
        p.ChargeeDepuisSauvegarde = false;
        if (!c.junior)
            resultatsEPP(*station); // as the last answer of the questionnaire does
        station->ImprimerReponses = true;
        p.EditionTexte = true;
        ASSERT_EQ(EditionTexteVisite(*station), 0);
        writeSave(file(c.name), p, station->DatePassation);
        const std::string visit = readBytes(file(p.NomPrenom + ".txt"));

        const Sortie sortie = exportText(c.name);
        ASSERT_EQ(sortie.status, SortieStatus::Produite);
        const std::string reread = readBytes(sortie.fichierTexte);
        // Only the name in the headings differs: the visit's own, or the save's in capitals.
        std::string expected = visit;
        for (std::size_t at; (at = expected.find(std::string("Visite ") + c.name)) != std::string::npos;)
            expected.replace(at, 7 + std::strlen(c.name), enMajuscules(c.name));
        if (!c.junior) {
            EXPECT_EQ(reread, expected);
        }
        std::size_t last = 0;
        for (const std::string& heading : c.headings) {
            const std::size_t at = reread.find(heading, last);
            EXPECT_NE(at, std::string::npos) << heading;
            last = at == std::string::npos ? last : at + 1;
        }
    }
}

// Whatever stands under the report's name and is no regular file of the results folder is left as it
// was, and the failure told: a link is never followed, and the earlier report spelt otherwise stays.
TEST_F(Rereading, TextExportNeverWritesThroughALinkNorIntoWhatIsNoFile) {
    namespace fs = std::filesystem;
    writeEppSave("Dupont", Sexe::Garcon);
    const TempDir elsewhere;
    const fs::path target = elsewhere.path() / "cible.txt";
    const std::string link = " : c'est un lien symbolique, qui n'est pas suivi.";
    const std::string special = " : ce n'est pas un fichier ordinaire.";
    const struct Case {
        const char* name;
        std::function<void()> make;
        std::string why;
    } cases[] = {
        {"link beside the earlier report",
         [&] {
             writeBytes(file("Dupont.TXT"), "rapport précédent\r\n");
             fs::create_symlink(target, file("DUPONT.txt"));
         },
         link},
        {"dangling link", [&] { fs::create_symlink(elsewhere.path() / "absent.txt", file("DUPONT.txt")); }, link},
        {"directory", [&] { fs::create_directories(file("DUPONT.txt") / "dedans"); }, special},
        {"pipe", [&] { ::mkfifo(file("DUPONT.txt").c_str(), 0644); }, special},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* spelling : {"Dupont.TXT", "DUPONT.txt", "dupont.txt"})
            fs::remove_all(file(spelling));
        writeBytes(target, "à garder\r\n");
        c.make();
        dialogs.clear();
        const Sortie sortie = exportText("Dupont", true);
        EXPECT_EQ(sortie.status, SortieStatus::EcritureEchouee);
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, "Impossible d'écrire le fichier " + sortie.fichierTexte.string() + c.why +
                                               "\r\nLa sauvegarde « Dupont » est conservée.");
        EXPECT_EQ(fs::symlink_status(sortie.fichierTexte).type() == fs::file_type::symlink, c.why == link);
        EXPECT_EQ(readBytes(target), "à garder\r\n");
        EXPECT_TRUE(fs::exists(file("Dupont")));
        EXPECT_FALSE(fs::exists(elsewhere.path() / "absent.txt"));
        if (fs::exists(file("Dupont.TXT"))) {
            EXPECT_EQ(readBytes(file("Dupont.TXT")), "rapport précédent\r\n");
        }
    }
}

// A folder that lets files be written but not created, removed or renamed (as some shares do): the export
// fails, says so, and the earlier report stays whole however often it is tried.
TEST_F(Rereading, AFolderThatForbidsReplacingKeepsTheEarlierReportWhole) {
    writeEppSave("Dupont", Sexe::Garcon);
    writeBytes(file("DUPONT.txt"), "rapport précédent\r\n");
    const UnwritableDirectory locked(dir.path());
    if (!locked.failure().empty())
        GTEST_SKIP() << locked.failure();
    for (int attempt = 0; attempt < 2; ++attempt) {
        dialogs.clear();
        EXPECT_EQ(exportText("Dupont").status, SortieStatus::EcritureEchouee);
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, "Impossible d'écrire le fichier " + file("DUPONT.txt").string() + ".");
        EXPECT_EQ(readBytes(file("DUPONT.txt")), "rapport précédent\r\n");
    }
}

// A save under the name of one of the station's own files is neither printed nor exported: its text report
// would take that file's place (KIOSQUE.txt is kiosque.txt, the activities).
TEST_F(Rereading, SavesNamedLikeStationFilesAreRefused) {
    const std::vector<std::string> stationFiles = {"Autodoc.txt", "Metiers.txt", "ORIBEL.ETL", "Site.ini",
                                                   "kiosque.txt"};
    for (const std::string& name : stationFiles)
        writeBytes(file(name), "fichier de la station " + name + "\r\n");
    for (const char* name : {"kiosque", "AUTODOC", "Metiers", "ORIBEL", "Oribel", "Site", "Etalon", "Resultat",
                             "WORIBEL", "woribels", "kiosque.sav", "Resultat-poste1", "oribelFrance"}) {
        SCOPED_TRACE(name);
        writeEppSave(name, Sexe::Fille);
        for (const bool text : {true, false}) {
            dialogs.clear();
            station->passation.EditionTexte = text;
            const Sortie sortie = text ? exportText(name, true) : ProduireSorties(*station, progress, name, true);
            EXPECT_EQ(sortie.status, SortieStatus::PasUneSauvegarde);
            ASSERT_EQ(dialogs.asked().size(), 1u);
            EXPECT_EQ(dialogs.asked()[0].text,
                      std::string(name) + " porte le nom d'un fichier de la station : ce n'est pas une sauvegarde.");
        }
        EXPECT_TRUE(std::filesystem::exists(file(name)));
        std::filesystem::remove(file(name));
    }
    EXPECT_TRUE(printer.documents.empty());
    for (const std::string& name : stationFiles)
        EXPECT_EQ(readBytes(file(name)), "fichier de la station " + name + "\r\n");
    std::vector<std::string> expected = stationFiles;
    expected.insert(expected.begin() + 3, "Oribel.Ini");
    EXPECT_EQ(entries(), expected) << "no report written";
}

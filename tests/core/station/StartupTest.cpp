/*
 * Starts a Station in a temporary folder and checks what Demarrer takes from Oribel.Ini, Site.ini
 * and the norms files, what it writes back, and what it passes to the printer and dialogs. A test
 * puts its files and the fake printer's state in place before calling Demarrer, since the start is
 * what reads them. Some tests start one station several times to see what it remembers, others
 * build a new Station on the same folder to see what the files alone carry over.
 */
#include "Modules.h"
#include "station/Station.h"
#include "storage/FileOps.h"
#include "support/ChildProcess.h"
#include "support/StationFixture.h"

#include <functional>
#include <sys/stat.h>

using namespace oribel;
using namespace oribel::test;

using Startup = StationFixture;

TEST_F(Startup, FirstStartCreatesTheElevenLinesWithTheWideRatio) {
    station->Demarrer(FullHd);
    EXPECT_EQ(ini(),
              crlf({"Arial", " 9 ", " 0 ", " 0 ", dirText(), dirText(), " 4 ", " 1 ", " 2.969072", " 2.25", "-1 "}));
    EXPECT_TRUE(station->PremierLancement);
    EXPECT_FALSE(station->PosteReseau);
    EXPECT_FLOAT_EQ(station->ratios.x, 2.969072f);
    EXPECT_FLOAT_EQ(station->ratios.y, 2.25f);
    EXPECT_EQ(station->DossierResultats, dirText() + "/");
    EXPECT_EQ(station->DossierCommun, dirText() + "/");
    EXPECT_TRUE(station->StopAffiche);
    EXPECT_EQ(station->VersionTexte, "Version 4.148 - Mai 2022");
    EXPECT_EQ(station->DateAffichee, "09/03/2026");
    EXPECT_EQ(station->DatePassation, "09/03/26");

    // The next start reads the file it wrote and uses the narrow divisor.
    auto second = std::make_unique<Station>(dir.path(), clock, dialogs, printer, modulesStation());
    // Same folder and same screen, yet x goes from 2.969072 to 3: the only difference is that
    // Oribel.Ini now exists, which also makes PremierLancement false.
    second->Demarrer(FullHd);
    EXPECT_FALSE(second->PremierLancement);
    EXPECT_FLOAT_EQ(second->ratios.x, 3.0f);
}

TEST_F(Startup, ReadsTheConfigurationAndAcceptsEitherFinalSeparator) {
    std::filesystem::create_directories(file("res"));
    writeIni({"\"Times New Roman\"", " 11 ", " 1 ", " 1 ", dirText() + "/res\\", dirText(), " 4 ", " 0 ", " 3", " 2.25",
              " 0 "});
    station->Demarrer(FullHd);
    EXPECT_EQ(station->PoliceNom, "Times New Roman");
    EXPECT_EQ(station->PoliceTaille, 11);
    EXPECT_TRUE(station->PoliceGras);
    EXPECT_TRUE(station->PoliceItalique);
    EXPECT_EQ(station->DossierResultats, dirText() + "/res/");
    EXPECT_EQ(station->DossierCommun, dirText() + "/");
    EXPECT_EQ(station->SourceDocumentaire, 0);
    EXPECT_FALSE(station->StopAffiche);
    EXPECT_FALSE(station->PremierLancement);
    ASSERT_FALSE(printer.fonts.empty());
    EXPECT_EQ(printer.fonts.back().name, "Times New Roman");
    EXPECT_EQ(printer.fonts.back().size, 11);
}

TEST_F(Startup, BadConfigurationFilesStartWithDefaults) {
    // The length 14 is given because the first byte is zero: without it the string would end there
    // and this case would only repeat the empty file.
    const std::string binary("\x00\xff\xfe\x81\x8d\r\n\x01\x02,\"\"\n\x7f", 14);
    const std::string cases[] = {"", "Arial\r\n 9", binary, "x\r\n-5\r\nabc\r\n\r\n\r\n\r\n 12 \r\n 99 \r\nz\r\n",
                                 std::string(100000, ',')};
    for (const std::string& content : cases) {
        writeBytes(file("Oribel.Ini"), content);
        // A new Station for each content, so that a value kept from the previous case cannot pass
        // for a default.
        Station fresh(dir.path(), clock, dialogs, printer, modulesStation());
        fresh.Demarrer(FullHd);
        EXPECT_EQ(fresh.PoliceTaille, 9);
        EXPECT_EQ(fresh.ModePassation, 4);
        EXPECT_FALSE(fresh.PassationReduite);
        EXPECT_EQ(fresh.SourceDocumentaire, 1);
        EXPECT_EQ(fresh.DossierCommun, dirText() + "/");
        EXPECT_EQ(fresh.DossierResultats, dirText() + "/");
        EXPECT_FALSE(fresh.EditionBelgique);
        EXPECT_FALSE(fresh.PosteReseau);
    }
}

// The norms in use are renamed to OribelFrance.etl and the Belgian ones take their place as
// oribel.etl. The contents are compared as well as the names, because only they show which file
// went where.
TEST_F(Startup, BelgianEditionSwapsTheNormsFilesOnce) {
    writeIni(localIniLines({.belgian = true}));
    writeBytes(file("ORIBEL.ETL"), "normes françaises");
    writeBytes(file("oribelBelgique.etl"), "normes belges");

    station->Demarrer(FullHd);
    EXPECT_TRUE(station->EditionBelgique);
    EXPECT_EQ(station->SourceDocumentaire, 2);
    EXPECT_EQ(station->VersionTexte, "Version adaptée pour la Belgique 4.140 - Novembre 2016");
    EXPECT_EQ(station->Interlocuteur, "le Centre PMS ");
    EXPECT_EQ(readBytes(file("oribel.etl")), "normes belges");
    EXPECT_EQ(readBytes(file("OribelFrance.etl")), "normes françaises");
    EXPECT_FALSE(std::filesystem::exists(file("oribelBelgique.etl")));
    EXPECT_FALSE(std::filesystem::exists(file("ORIBEL.ETL")));

    // A later start changes no file, even if a Belgian file comes back.
    writeBytes(file("oribelBelgique.etl"), "autres normes");
    // A second swap would move the Belgian norms over OribelFrance.etl and lose the French ones,
    // so all three files are checked again.
    Station again(dir.path(), clock, dialogs, printer, modulesStation());
    again.Demarrer(FullHd);
    EXPECT_EQ(readBytes(file("oribel.etl")), "normes belges");
    EXPECT_EQ(readBytes(file("OribelFrance.etl")), "normes françaises");
    EXPECT_EQ(readBytes(file("oribelBelgique.etl")), "autres normes");

    // Every rewrite keeps the marker and forces no documentation references.
    again.EcrireConfiguration();
    auto written = readBytes(file("Oribel.Ini"));
    EXPECT_NE(written.find("\r\n 2 \r\n 3\r\n548\r\n"), std::string::npos) << written;
}

TEST_F(Startup, FrenchEditionLeavesTheNormsFilesAlone) {
    writeIni(localIniLines());
    writeBytes(file("ORIBEL.ETL"), "fr");
    writeBytes(file("oribelBelgique.etl"), "be");
    station->Demarrer(FullHd);
    EXPECT_FALSE(station->EditionBelgique);
    EXPECT_EQ(readBytes(file("ORIBEL.ETL")), "fr");
    EXPECT_EQ(readBytes(file("oribelBelgique.etl")), "be");
}

TEST_F(Startup, CommonDirectoryOnAnotherFileSystemMeansWorkstation) {
    struct stat own {
    }, proc{};
    std::vector<std::string> commons = {"/nonexistent-oribel-share/commun/"};
    // /proc is tried only when its device number differs from that of the test folder, as the case
    // needs a folder on another file system. The path that does not exist is tried in any case.
    if (stat(dirText().c_str(), &own) == 0 && stat("/proc", &proc) == 0 && own.st_dev != proc.st_dev)
        commons.push_back("/proc/");
    for (const std::string& commun : commons) {
        auto lines = localIniLines({.commonDirectory = commun});
        lines[4] = "/somewhere/else/";
        writeIni(lines);
        Station s(dir.path(), clock, dialogs, printer, modulesStation());
        s.Demarrer(FullHd);
        EXPECT_TRUE(s.PosteReseau) << commun;
        EXPECT_EQ(s.DossierResultats, dirText() + "/") << commun;
        EXPECT_EQ(s.DossierCommun, commun);
        // The wide divisor applies here although Oribel.Ini exists, so it is not reserved for the
        // first start.
        EXPECT_FLOAT_EQ(s.ratios.x, 2.969072f);
        // A rewrite stores the workstation's own directory on line 5.
        s.EcrireConfiguration();
        EXPECT_NE(ini().find("\r\n" + dirText() + "/\r\n" + commun + "\r\n"), std::string::npos);
    }
}

TEST_F(Startup, PrintedLineWidthFollowsThePrintableWidth) {
    // The reference text has 204 characters; the fake prints one millimetre per character.
    struct Case {
        double pageWidth;
        // The width is the number of characters that fit, less 7, and at least 55. A page of 1000
        // holds all 204, giving 197; 203 gives 196; 63 gives 56; 61 would give 54 and is raised to
        // 55.
        int largeur;
    } cases[] = {{1000, 197}, {204, 197}, {203, 196}, {63, 56}, {62, 55}, {61, 55}, {10, 55}, {0, 55}};
    writeIni(localIniLines());
    for (const Case& c : cases) {
        // The same station is started again for each page, so the width has to be computed at
        // every start and not kept from the first.
        printer.pageWidth = c.pageWidth;
        station->Demarrer(FullHd);
        EXPECT_EQ(station->LargeurImpression, c.largeur) << c.pageWidth;
    }
}

// The PDF printer writes to Impressions/ in the results folder, taken from the station's folder when
// Oribel.Ini gives it relative, whatever the current directory of the program.
TEST_F(Startup, PrintedFilesGoToTheResultsFolderOfTheStation) {
    const std::string own = dirText();
    const struct {
        std::string resultats;
        std::string impressions;
    } cases[] = {
        {own + "/", own + "/Impressions/"},
        {"resultats", own + "/resultats/Impressions/"},
        {"resultats/", own + "/resultats/Impressions/"},
        {"/srv/oribel/resultats/", "/srv/oribel/resultats/Impressions/"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = localIniLines();
        lines[4] = c.resultats;
        writeIni(lines);
        station->Demarrer(FullHd);
        // This has to stop the test when nothing was recorded, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(printer.pdfDirectories.empty());
        EXPECT_EQ(printer.pdfDirectories.back(), c.impressions) << c.resultats;
    }
}

TEST_F(Startup, MissingPrinterIsReportedOnceAndDefersPrinting) {
    writeIni(localIniLines());
    printer.present = false;
    station->Demarrer(FullHd);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Vous n'avez pas d'imprimante active sur ce poste\r\n");
    EXPECT_TRUE(station->ImprimanteSignalee);
    EXPECT_TRUE(station->passation.ImpressionDifferee);
    // With no printer to measure the text, the width is a fixed 183 and not the minimum of 55.
    EXPECT_EQ(station->LargeurImpression, 183);

    // Cleared by hand so that the second start has to set it again. ImprimanteSignalee stays true,
    // and the count of dialogs stays at 1.
    station->passation.ImpressionDifferee = false; // as identification does
    station->Demarrer(FullHd);
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(station->passation.ImpressionDifferee);
}

TEST_F(Startup, MissingPrinterOnAWorkstationPointsToTheServer) {
    // A common folder that cannot be found makes the station a workstation, which selects the
    // other message.
    writeIni(localIniLines({.commonDirectory = "/nonexistent-oribel-share/"}));
    printer.present = false;
    station->Demarrer(FullHd);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              "Vous n'avez pas d'imprimante sur ce poste\r\nLes impressions se feront à partir de la tête de réseau.");
    EXPECT_TRUE(station->ImprimanteSignalee);
    EXPECT_TRUE(station->passation.ImpressionDifferee);
    EXPECT_EQ(station->passation.ModeImpression, 0);
}

TEST_F(Startup, InterlocuteurAndReducedPassation) {
    struct Case {
        int mode;
        std::string site;
        bool reduced;
        std::string interlocuteur;
    } cases[] = {
        {4, "", false,
         "la ou le Psychologue de l'Education Nationale (spécialité éducation, développement et conseil en "
         "orientation scolaire et professionnelle)"},
        {3, "ResponsableGenerique=1\n", true, "la personne responsable de l'orientation"},
    };
    for (const Case& c : cases) {
        writeIni(localIniLines({.mode = c.mode}));
        writeBytes(file("Site.ini"), "NomSite=CIO de démonstration\n" + c.site);
        // The second case starts the same station again, so its values must replace those of the
        // first and not only fill empty ones.
        station->Demarrer(FullHd);
        EXPECT_EQ(station->PassationReduite, c.reduced);
        EXPECT_EQ(station->Interlocuteur, c.interlocuteur);
        EXPECT_EQ(station->site.NomSite, "CIO de démonstration");
    }
}

TEST_F(Startup, StationFilesThatCannotBeReadAreNotedAndDefaultsHold) {
    // Each would block the start, read without end or fill the memory; each is named on stderr.
    const struct {
        std::string name;
        std::function<void()> prepare;
        std::string noted;
    } cases[] = {
        {"pipe as Site.ini", [&] { ASSERT_EQ(::mkfifo(file("site.INI").c_str(), 0644), 0); },
         "site\\.INI n'est pas un fichier ordinaire"},
        {"device as Site.ini", [&] { std::filesystem::create_symlink("/dev/zero", file("Site.ini")); },
         "Site\\.ini n'est pas un fichier ordinaire"},
        {"oversized Oribel.Ini",
         [&] {
             // The lines are valid and hold size 11, so a station that read the file despite its
             // length would show 11 where the check wants 9.
             auto lines = localIniLines();
             lines[1] = " 11 ";
             writeBytes(file("Oribel.Ini"), crlf(lines) + std::string(MaxSettingsFileSize, ' '));
         },
         "Oribel\\.Ini est trop volumineux"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both spellings are removed because they are separate files where case counts, and the
        // pipe of the first case would otherwise still be there in the second. Removing the link
        // leaves /dev/zero itself alone.
        for (const char* name : {"Site.ini", "site.INI"})
            std::filesystem::remove(file(name));
        writeIni(localIniLines());
        c.prepare();
        expectInBoundedChild(
            [&] {
                station->Demarrer(FullHd);
                // Checked inside the child, as what the start changes there does not come back to
                // the parent's station. PremierLancement must be false: an Oribel.Ini too large to
                // read still counts as present.
                return station->PoliceTaille == 9 && station->site.NomSite.empty() && !station->PremierLancement;
            },
            c.noted);
    }
}

TEST_F(Startup, NouveauDepartClearsTheVisitFlags) {
    // A reference, not a copy: the checks below must see the station's own flags after
    // NouveauDepart.
    Passation& p = station->passation;
    p.ModuleTermine = p.SerieJunior = p.EditionTexte = p.ChargeeDepuisSauvegarde = p.EnRelecture = true;
    // Set apart from the others because it must survive NouveauDepart.
    p.NonImprime = true;
    station->NouveauDepart();
    EXPECT_FALSE(p.ModuleTermine || p.SerieJunior || p.EditionTexte || p.ChargeeDepuisSauvegarde || p.EnRelecture);
    EXPECT_TRUE(p.NonImprime);
}

// Where an export asked by the operator may land: never on the station's own files, its records or a
// save, whatever name or link leads there, and never on anything but a regular file or a new name.
#include "station/ExportDestination.h"

#include "support/StationFixture.h"
#include "support/UnwritableDirectory.h"

#include <sys/stat.h>

#include <functional>

using namespace oribel;
using namespace oribel::test;

namespace {

namespace fs = std::filesystem;

// Keeps three places apart: the station's own folder, the common folder with the records, and an
// exports folder the station does not use. A refusal in the last one therefore comes from the
// name, the content or the nature of the destination, not from where it lies.
class ExportDestinationCheck : public StationFixture {
protected:
    void SetUp() override {
        fs::create_directory(common());
        fs::create_directory(other());
        startLocal({.commonDirectory = common().string() + "/"});
        writeBytes(file("Site.ini"), "NomSite=CIO\n");
        writeBytes(file("kiosque.txt"), "activités\r\n");
        writeBytes(common() / "Resultat.par", "ORIBEL;F;00;Seconde;2\r\n\r\n\r\n\r\n");
        writeBytes(common() / "Resultat-poste1.pa5", "ORIBELS;F;00;Segpa;2\r\n\r\n\r\n\r\n");
        // Nothing in this name marks a save; its first line does, beginning with WORIBEL. That is
        // also why copie.csv is refused below despite its ordinary name.
        writeBytes(file("Martin"), "WORIBEL;F;00;Seconde;14/05/22;2\r\n 3\r\n");
    }
    fs::path common() const { return dir.path() / "commun"; }
    fs::path other() const { return dir.path() / "exports"; }
};

TEST_F(ExportDestinationCheck, RefusesTheStationsFilesRecordsSavesAndWhatIsNoRegularFile) {
    using Verdict = ExportDestination::Verdict;
    const std::string keep = " : il n'est pas remplacé.";
    // This reason rests on the name alone: it ignores letter case, holds in any folder and applies
    // even where no such file exists yet, as with RESULTAT.PA5.
    const std::string stationName = " porte le nom d'un fichier de la station" + keep;
    // The kind of file has to be known before its content is looked at: opening a pipe that has no
    // writer blocks, and reading /dev/zero never reaches an end.
    const std::string special = " n'est pas un fichier ordinaire (périphérique, tube...)" + keep;
    const struct Case {
        fs::path destination;
        // Run just before the check; left empty when the destination already exists or is meant to
        // be missing.
        std::function<void(const fs::path&)> make;
        Verdict verdict;
        std::string why;   // after the destination's name (and the file its link names)
        fs::path linked{}; // the file a link names, when the destination is one
    } cases[] = {
        {other() / "fiches.csv", {}, Verdict::Accepted, ""},
        {other() / "ancien.csv", [](const fs::path& p) { writeBytes(p, "ancien\r\n"); }, Verdict::Accepted, ""},
        {common() / "fiches.csv", {}, Verdict::Accepted, ""},
        {common() / "Resultat.par", {}, Verdict::Refused, stationName},
        {common() / "RESULTAT.PA5", {}, Verdict::Refused, stationName},
        {common() / "Resultat-poste1.pa5", {}, Verdict::Refused, stationName},
        {common() / "resultat-poste2.PAR", {}, Verdict::Refused, stationName},
        {other() / "Resultat.par", {}, Verdict::Refused, stationName},
        {common() / "ancien.par", [](const fs::path& p) { writeBytes(p, "x"); }, Verdict::Refused,
         " est un fichier de fiches du dossier commun" + keep},
        {file("Oribel.Ini"), {}, Verdict::Refused, stationName},
        {file("SITE.INI"), {}, Verdict::Refused, stationName},
        {file("oribel.etl"), {}, Verdict::Refused, stationName},
        {file("Kiosque.txt"), {}, Verdict::Refused, stationName},
        {file("Etalon.par"), {}, Verdict::Refused, stationName},
        {file("WORIBEL.SOS"), {}, Verdict::Refused, stationName},
        {file("Martin"), {}, Verdict::Refused, " est une sauvegarde : elle n'est pas remplacée."},
        {other() / "copie.csv", [](const fs::path& p) { writeBytes(p, "WORIBELS;G;00;Segpa;03/02/26;\r\n"); },
         Verdict::Refused, " est une sauvegarde : elle n'est pas remplacée."},
        {other() / "dur.csv", [this](const fs::path& p) { fs::create_hard_link(common() / "Resultat.par", p); },
         Verdict::Refused, " est un des fichiers de la station" + keep},
        {other() / "config.csv", [this](const fs::path& p) { fs::create_hard_link(file("Oribel.Ini"), p); },
         Verdict::Refused, " est un des fichiers de la station" + keep},
        {other() / "lien.csv", [this](const fs::path& p) { fs::create_symlink(file("Oribel.Ini"), p); },
         Verdict::Refused, stationName, file("Oribel.Ini")},
        {other() / "vers-fiches.csv", [this](const fs::path& p) { fs::create_symlink(common() / "Resultat.par", p); },
         Verdict::Refused, stationName, common() / "Resultat.par"},
        {other() / "vers-csv.csv",
         [this](const fs::path& p) {
             writeBytes(other() / "vrai.csv", "ancien\r\n");
             fs::create_symlink(other() / "vrai.csv", p);
         },
         Verdict::Accepted, "", other() / "vrai.csv"},
        {"/dev/null", {}, Verdict::Refused, special},
        {other() / "tuyau", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, Verdict::Refused, special},
        {other() / "vers-zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, Verdict::Refused,
         special, "/dev/zero"},
        {other(), {}, Verdict::Refused, " est un dossier" + keep},
        {other() / "vers-dossier", [this](const fs::path& p) { fs::create_symlink(common(), p); }, Verdict::Refused,
         " est un dossier" + keep, common()},
        {other() / "perdu.csv", [this](const fs::path& p) { fs::create_symlink(other() / "absent.csv", p); },
         Verdict::Refused, " est un lien vers un fichier absent ou inaccessible" + keep},
    };
    // Some rows isolate one rule. ancien.par bears no station name but is a .par file in the
    // common folder. dur.csv and config.csv are hard links with harmless names, so only the
    // identity of the file gives them away. fiches.csv is accepted as a new name, yet must be
    // missing from the final listing, because the check creates nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination.string());
        if (c.make)
            c.make(c.destination);
        const ExportDestination checked = checkExportDestination(*station, c.destination);
        EXPECT_EQ(checked.verdict, c.verdict);
        // A link is reported with the file it leads to, so the operator can see why a harmless
        // name was refused. The dangling perdu.csv leaves linked empty: its message names the link
        // alone.
        const std::string named =
            c.destination.string() + (c.linked.empty() ? "" : " (lien vers " + c.linked.string() + ")");
        EXPECT_EQ(checked.message, c.verdict == Verdict::Accepted ? "" : named + c.why);
        if (c.verdict == Verdict::Accepted) {
            // For an accepted link the target is the file behind it: vers-csv.csv yields vrai.csv,
            // so writing to the target leaves the link in place.
            EXPECT_EQ(checked.target, c.linked.empty() ? c.destination : c.linked);
        }
    }
    // Looking wrote nothing anywhere.
    EXPECT_EQ(
        entryNames(other()),
        (std::vector<std::string>{"ancien.csv", "config.csv", "copie.csv", "dur.csv", "lien.csv", "perdu.csv", "tuyau",
                                  "vers-csv.csv", "vers-dossier", "vers-fiches.csv", "vers-zero", "vrai.csv"}));
    EXPECT_EQ(readBytes(file("kiosque.txt")), "activités\r\n");
}

// A copy kept beside a station file (by the operator, an editor, an installer) may be all that is left of
// it one day: any name made of a station file's name, in any letter case, then '.' or '~' and anything.
// A name that merely begins like a station file is an export like any other.
TEST_F(ExportDestinationCheck, RefusesCopiesOfTheStationsFiles) {
    using Verdict = ExportDestination::Verdict;
    const std::string stationName = " porte le nom d'un fichier de la station : il n'est pas remplacé.";
    // Neutral text, neither a record nor a save, so that a refusal can only come from the name.
    const std::string copy = "copie gardée\r\n";
    const struct Case {
        fs::path destination;
        Verdict verdict;
    } cases[] = {
        {file("kiosque.txt.bak"), Verdict::Refused},
        {file("Site.ini.bak"), Verdict::Refused},
        {file("SITE.INI.BAK"), Verdict::Refused},
        {file("Site.ini.bak.2"), Verdict::Refused},
        {file("Oribel.Ini~"), Verdict::Refused},
        {file("ORIBEL.ETL.orig"), Verdict::Refused},
        {file("Etalon.par.1"), Verdict::Refused},
        {file("WORIBEL.SOS.old"), Verdict::Refused},
        {file(".oribel-sauvegardes.cache~"), Verdict::Refused},
        {other() / "Resultat.par.old", Verdict::Refused},
        {common() / "resultat-poste1.PA5~", Verdict::Refused},
        {other() / "Site.csv", Verdict::Accepted},
        {other() / "Resultat.csv", Verdict::Accepted},
        {other() / "kiosque-2026.csv", Verdict::Accepted},
        {other() / "Resultat.parc", Verdict::Accepted},
        {other() / "Site.ini-copie.csv", Verdict::Accepted},
        {other() / "copie.Site.ini", Verdict::Accepted},
    };
    // What follows the station name decides. Resultat.par.old goes on with a dot and is refused;
    // Resultat.parc goes on with a letter and Site.ini-copie.csv with a hyphen, so both are
    // accepted. copie.Site.ini is accepted too, as the station name is not at its start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination.string());
        // Accepted names are created as well, which shows that replacing an existing ordinary file
        // is allowed.
        writeBytes(c.destination, copy);
        const ExportDestination checked = checkExportDestination(*station, c.destination);
        EXPECT_EQ(checked.verdict, c.verdict);
        EXPECT_EQ(checked.message, c.verdict == Verdict::Accepted ? "" : c.destination.string() + stationName);
        EXPECT_EQ(readBytes(c.destination), copy);
    }
    // Reached through a link, the copy is refused all the same.
    const fs::path link = other() / "vers-copie.csv";
    // Relies on the loop above having written Site.ini.bak; otherwise the link would be dangling
    // and refused for another reason.
    fs::create_symlink(file("Site.ini.bak"), link);
    const ExportDestination linked = checkExportDestination(*station, link);
    EXPECT_EQ(linked.verdict, Verdict::Refused);
    EXPECT_EQ(linked.message, link.string() + " (lien vers " + file("Site.ini.bak").string() + ")" + stationName);
}

// A folder problem has its own verdict, distinct from Refused: the name is acceptable, but nothing
// can be created there.
TEST_F(ExportDestinationCheck, AFolderThatCannotTakeTheFileIsToldApart) {
    using Verdict = ExportDestination::Verdict;
    const fs::path missing = other() / "absent" / "fiches.csv";
    const ExportDestination absent = checkExportDestination(*station, missing);
    EXPECT_EQ(absent.verdict, Verdict::FolderUnwritable);
    EXPECT_EQ(absent.message, "Le dossier " + (other() / "absent").string() + " n'existe pas : " + missing.string() +
                                  " n'est pas écrit.");

    const UnwritableDirectory locked(other());
    // If the folder cannot be made unwritable here, only this second half is skipped; the missing
    // folder has already been checked.
    if (!locked.failure().empty())
        GTEST_SKIP() << locked.failure();
    // The first test accepts this same path, so the folder's state alone changes the verdict. The
    // file does not exist, and creating it needs write access to the folder.
    const ExportDestination forbidden = checkExportDestination(*station, other() / "fiches.csv");
    EXPECT_EQ(forbidden.verdict, Verdict::FolderUnwritable);
    EXPECT_EQ(forbidden.message, "Impossible de créer un fichier dans le dossier " + other().string() + " : " +
                                     (other() / "fiches.csv").string() + " n'est pas écrit.");
}

} // namespace

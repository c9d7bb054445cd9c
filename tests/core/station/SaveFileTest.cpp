// Reading saves back: files that cannot be saves are refused with a message naming them.
#include "station/SaveFile.h"

#include "storage/FileOps.h"
#include "support/ChildProcess.h"
#include "support/StationFixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace oribel;
using namespace oribel::test;

namespace {

// Reading and listing are tried on files that could block or never end. Those calls therefore run
// first in a child process with a time limit, so that a mistake fails the test instead of hanging
// the whole run.
class SaveReading : public StationFixture {
protected:
    void SetUp() override { startLocal(); }
};

TEST_F(SaveReading, RefusesWhatCannotBeASaveAndNamesIt) {
    const std::string save = crlf({"WORIBEL;F;00;Seconde;14/05/22;2", " 3"});
    // Opening a pipe for reading waits for a writer, and none will come here.
    ASSERT_EQ(::mkfifo(file("Tuyau").c_str(), 0644), 0);
    // This link leads to a device that has no end, so a reader that followed it without checking
    // the file type would not stop.
    std::filesystem::create_symlink("/dev/zero", file("Zero"));
    std::filesystem::create_directory(file("Dossier"));
    writeBytes(file("Enorme"), save);
    // Stretched to one byte over the limit. The beginning is still that of a valid save, so its
    // size alone gets it refused.
    ASSERT_EQ(::truncate(file("Enorme").c_str(), static_cast<off_t>(MaxSettingsFileSize + 1)), 0);
    writeBytes(file("Martin"), save);
    std::filesystem::create_symlink(file("Martin"), file("Lien"));

    const struct {
        // Names are found whatever their case, "tuyau" for "Tuyau", and the message repeats the
        // name as it was asked. A missing file gives a status without a message, leaving the
        // wording to the caller.
        std::string name;
        SaveReadStatus status;
        std::string message;
    } cases[] = {
        {"tuyau", SaveReadStatus::Unreadable, "tuyau n'est pas un fichier ordinaire : il ne peut pas être relu."},
        {"ZERO", SaveReadStatus::Unreadable, "ZERO n'est pas un fichier ordinaire : il ne peut pas être relu."},
        {"Dossier", SaveReadStatus::Unreadable, "Dossier n'est pas un fichier ordinaire : il ne peut pas être relu."},
        {"Enorme", SaveReadStatus::Unreadable, "Enorme est trop volumineux pour être une sauvegarde."},
        {"Absent", SaveReadStatus::Missing, ""},
        {"lien", SaveReadStatus::Loaded, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectInBoundedChild([&] {
            const SaveRead read = lireSauvegarde(*station, c.name);
            return read.status == c.status && read.message == c.message;
        });
    }
    // What the child loaded stayed in its own memory, so the save is read again here before
    // looking at the station.
    const SaveRead lien = lireSauvegarde(*station, "lien");
    EXPECT_EQ(lien.status, SaveReadStatus::Loaded);
    // Answers are numbered from 1: the " 3" after the header is the answer to question 1.
    EXPECT_EQ(station->passation.ReponsesEPP[1], 3);
}

// Every regular file that starts as a save is listed, whatever dots its name holds; text reports, the
// station's own files and hidden temporaries are not, and what cannot be read is named apart.
TEST_F(SaveReading, ListsEverySaveWhateverDotsItsNameHolds) {
    const std::string save = crlf({"WORIBEL;F;00;Seconde;14/05/22;2", " 3"});
    // Several files hold a valid save and are refused for their name alone. Among the links,
    // "Lien.sav" counts as the file it leads to, "Boucle" leads to itself and is reported as
    // unreadable, and "Perdu", whose target does not exist, appears in neither list.
    const struct Entry {
        std::string name;
        std::string content; // "->TARGET" for a symbolic link
    } entries[] = {
        {"M. Léa", save},         {"Dupont J.P", save},
        {"Martin", save},         {"Élodie.2", crlf({"WORIBELS;G;00;Segpa;03/02/26;", " 05 12 13"})},
        {"Lien.sav", "->Martin"}, {"Boucle", "->Boucle"},
        {"Perdu", "->Absent"},    {"Dupont J.P.txt", save},
        {"MARTIN.TXT", save},     {"notes.doc", "Liste de courses\r\n"},
        {"WORIB", "WORIB"},       {"Oribel", save},
        {"kiosque", save},        {"Resultat-poste1.par", save},
        {"WORIBEL.SOS", save},    {".Dupont.oribel-tmp.poste.12.0", save},
        {"Zero", "->/dev/zero"},
    };
    for (const Entry& entry : entries) {
        if (entry.content.starts_with("->"))
            std::filesystem::create_symlink(entry.content.substr(2), file(entry.name));
        else
            writeBytes(file(entry.name), entry.content);
    }
    ASSERT_EQ(::mkfifo(file("Tuyau.fifo").c_str(), 0644), 0);
    std::filesystem::create_directory(file("Dossier.1"));

    expectInBoundedChild([&] {
        const ListeSauvegardes liste = listerSauvegardes(dir.path(), dir.path());
        return liste.noms ==
                   std::vector<std::string>{"Dupont J.P", "Élodie.2", "Lien.sav", "M. Léa", "Martin", "Woribel.sos"} &&
               liste.illisibles == std::vector<std::string>{"Boucle"} && liste.dernier == "WORIBEL.SOS";
    });
    // Listed again in this process, because the child returns only true or false while these
    // comparisons print the names that differ.
    const ListeSauvegardes liste = listerSauvegardes(dir.path(), dir.path());
    EXPECT_EQ(liste.noms,
              (std::vector<std::string>{"Dupont J.P", "Élodie.2", "Lien.sav", "M. Léa", "Martin", "Woribel.sos"}));
    EXPECT_EQ(liste.illisibles, std::vector<std::string>{"Boucle"});
}

} // namespace

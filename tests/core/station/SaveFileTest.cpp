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

class SaveReading : public StationFixture {
protected:
    void SetUp() override { startLocal(); }
};

TEST_F(SaveReading, RefusesWhatCannotBeASaveAndNamesIt) {
    const std::string save = crlf({"WORIBEL;F;00;Seconde;14/05/22;2", " 3"});
    ASSERT_EQ(::mkfifo(file("Tuyau").c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/zero", file("Zero"));
    std::filesystem::create_directory(file("Dossier"));
    writeBytes(file("Enorme"), save);
    ASSERT_EQ(::truncate(file("Enorme").c_str(), static_cast<off_t>(MaxSettingsFileSize + 1)), 0);
    writeBytes(file("Martin"), save);
    std::filesystem::create_symlink(file("Martin"), file("Lien"));

    const struct {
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
    const SaveRead lien = lireSauvegarde(*station, "lien");
    EXPECT_EQ(lien.status, SaveReadStatus::Loaded);
    EXPECT_EQ(station->passation.ReponsesEPP[1], 3);
}

} // namespace

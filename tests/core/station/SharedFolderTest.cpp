// Stations writing their records into one common folder, each through a mount of its own, as network
// clients of one share do: locks and append positions need not reach the other mount, and no record may
// be lost, cut or written twice.
#include "Modules.h"
#include "station/Clock.h"
#include "station/Station.h"
#include "station/VisitFiles.h"

#include "storage/FileOps.h"
#include "storage/StatisticsRecords.h"
#include "support/FakePrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace oribel;
using namespace oribel::test;

namespace {

namespace fs = std::filesystem;

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const fs::path candidate = fs::path(rest.substr(0, colon)) / program;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

// Runs a command line quietly; true when it exits 0.
bool run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A folder and two bindfs mounts of it: two clients of one share.
class TwoMounts : public ::testing::Test {
protected:
    void SetUp() override {
        if (::access("/dev/fuse", R_OK | W_OK) != 0)
            GTEST_SKIP() << "pas de /dev/fuse utilisable : le partage à deux montages n'est pas essayé";
        if (!onPath("bindfs"))
            GTEST_SKIP() << "bindfs n'est pas installé : le partage à deux montages n'est pas essayé";
        for (const char* name : {"partage", "montageA", "montageB"})
            fs::create_directory(m_dir.path() / name);
        for (const char* mount : {"montageA", "montageB"}) {
            if (!run("bindfs '" + share().string() + "' '" + (m_dir.path() / mount).string() + "'"))
                GTEST_SKIP() << "bindfs ne peut pas monter le dossier ici : le partage à deux montages n'est pas "
                                "essayé";
            m_mounted.push_back(m_dir.path() / mount);
        }
        ASSERT_FALSE(onSameFileSystem(mount(0), share()));
    }
    void TearDown() override {
        for (const fs::path& mount : m_mounted)
            if (!run("fusermount3 -u '" + mount.string() + "'") && !run("fusermount -u '" + mount.string() + "'"))
                run("umount -l '" + mount.string() + "'");
    }

    fs::path share() const { return m_dir.path() / "partage"; }
    const fs::path& mount(int i) const { return m_mounted[static_cast<std::size_t>(i)]; }

private:
    TempDir m_dir;
    std::vector<fs::path> m_mounted;
};

// Two stations cloned from one disk image (one host name, two network cards), in workstation mode, end
// 2,000 visits each at the same time through their own mounts.
TEST_F(TwoMounts, WorkstationsLoseNoRecord) {
    constexpr int Stations = 2;
    constexpr int Visits = 2000;
    const auto situation = [](int station) { return "Poste" + std::to_string(station); };
    const auto ear = [](int station) { return std::string(40 + station, static_cast<char>('a' + station)); };

    int startPipe[2];
    ASSERT_EQ(::pipe(startPipe), 0);
    std::vector<pid_t> pids;
    for (int s = 0; s < Stations; ++s) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(startPipe[1]);
            simulateStationIdentity(stationIdentityOf("clone", "02:fc:00:00:00:0" + std::to_string(s + 1)));
            const TempDir own; // the station's own directory, on its local disk
            FixedClock clock(Date{2026, 3, 9});
            ScriptedDialogs dialogs;
            FakePrinter printer;
            Station station(own.path(), clock, dialogs, printer, modulesStation());
            station.DossierCommun = mount(s).string() + "/";
            station.DossierResultats = own.path().string() + "/";
            station.PosteReseau = true;
            char go;
            [[maybe_unused]] const ssize_t n = ::read(startPipe[0], &go, 1);
            for (int visit = 0; visit < Visits; ++visit) {
                station.passation = Passation{};
                station.passation.Sexe = s % 2 ? Sexe::Fille : Sexe::Garcon;
                station.passation.Situation = situation(s);
                station.passation.Appreciation = std::to_string(visit % 5 + 1);
                station.passation.ScoreEVP = " " + std::to_string(visit);
                station.passation.ReponsesEAR = ear(s);
                EcrireResultat(station);
            }
            ::_exit(dialogs.asked().empty() ? 0 : 1);
        }
        pids.push_back(pid);
    }
    ::close(startPipe[0]);
    ::close(startPipe[1]);
    for (const pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a station reported a failed write";
    }

    // Read as the statistics read them, from the share itself.
    std::set<std::pair<int, int>> seen;
    int torn = 0;
    int twice = 0;
    const LectureSerie lecture = lireSerie(fichiersSerie(share(), false), [&](const EnregistrementStatistique& e) {
        for (int s = 0; s < Stations; ++s) {
            const std::string head = "ORIBEL;" + std::string(s % 2 ? "F" : "G") + ";00;" + situation(s) + ";";
            int visit = -1;
            if (e.entete.starts_with(head) && e.ligne2.empty() && e.ligne4 == ear(s) && e.ligne3.size() > 1)
                visit = std::atoi(std::string(e.ligne3.substr(1)).c_str());
            if (visit >= 0 && e.ligne3 == " " + std::to_string(visit) &&
                e.entete == head + std::to_string(visit % 5 + 1)) {
                twice += seen.insert({s, visit}).second ? 0 : 1;
                return;
            }
        }
        ++torn;
    });
    EXPECT_EQ(lecture.status, LectureStatus::Lue);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(static_cast<int>(seen.size()), Stations * Visits)
        << Stations * Visits - static_cast<int>(seen.size()) << " lost";
    EXPECT_EQ(entryNames(share()),
              (std::vector<std::string>{"Resultat-clone-02fc00000001.par", "Resultat-clone-02fc00000002.par"}));
}

} // namespace

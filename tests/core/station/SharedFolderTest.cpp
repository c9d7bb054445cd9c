// Stations writing their records into one common folder, each through a mount of its own, as network
// clients of one share do: locks and append positions need not reach the other mount, and no record may
// be lost, cut or written twice.
#include "Modules.h"
#include "station/Clock.h"
#include "station/Station.h"
#include "station/VisitFiles.h"
#include "storage/RecordSpool.h"

#include "storage/FileOps.h"
#include "storage/StationIdentity.h"
#include "storage/StatisticsRecords.h"
#include "support/FakePrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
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
        simulateStationIdentity("");
        for (const fs::path& mount : m_mounted)
            if (!run("fusermount3 -u '" + mount.string() + "'") && !run("fusermount -u '" + mount.string() + "'"))
                run("umount -l '" + mount.string() + "'");
    }

    fs::path share() const { return m_dir.path() / "partage"; }
    const fs::path& mount(int i) const { return m_mounted[static_cast<std::size_t>(i)]; }
    // The bindfs process that serves mount i: its command line ends with the mount point.
    pid_t mountProcess(int i) const {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator("/proc", error)) {
            const std::string pid = entry.path().filename().string();
            if (pid.find_first_not_of("0123456789") != std::string::npos)
                continue;
            std::string line = readBytes(entry.path() / "cmdline");
            std::vector<std::string> arguments;
            for (std::size_t start = 0; start < line.size();) {
                const std::size_t end = line.find('\0', start);
                arguments.push_back(line.substr(start, end - start));
                start = end == std::string::npos ? line.size() : end + 1;
            }
            if (arguments.size() >= 3 && fs::path(arguments.front()).filename() == "bindfs" &&
                arguments.back() == mount(i).string())
                return static_cast<pid_t>(std::atoi(pid.c_str()));
        }
        return -1;
    }
    bool unmount(int i) const {
        return run("fusermount3 -u '" + mount(i).string() + "'") || run("fusermount -u '" + mount(i).string() + "'");
    }
    bool remount(int i) const { return run("bindfs '" + share().string() + "' '" + mount(i).string() + "'"); }

private:
    TempDir m_dir;
    std::vector<fs::path> m_mounted;
};

// Ends `visits` visits of the station whose number is `s`, each with a record that tells it from the others.
// Visits `first` to `first + visits - 1`; the first of them leaves a named save when `saveName` is given.
void endVisits(Station& station, int s, int visits, const std::string& saveName = "", int first = 0) {
    for (int visit = first; visit < first + visits; ++visit) {
        station.passation = Passation{};
        station.passation.FichierSauvegarde = visit == first ? saveName : "";
        station.passation.Sexe = s % 2 ? Sexe::Fille : Sexe::Garcon;
        station.passation.Situation = "Poste" + std::to_string(s);
        station.passation.Appreciation = std::to_string(visit % 5 + 1);
        station.passation.ScoreEVP = " " + std::to_string(visit);
        station.passation.ReponsesEAR = std::string(40 + s, static_cast<char>('a' + s));
        EcrireResultat(station);
    }
}

struct Count {
    int seen = 0;
    int torn = 0;
    int twice = 0;
};

// The records of the series in `share`, by station, as the statistics read them.
Count countRecords(const fs::path& share, int stations, int visits) {
    std::set<std::pair<int, int>> seen;
    Count count;
    const LectureSerie lecture = lireSerie(fichiersSerie(share, false), false, [&](const EnregistrementStatistique& e) {
        for (int s = 0; s < stations; ++s) {
            const std::string head = "ORIBEL;" + std::string(s % 2 ? "F" : "G") + ";00;Poste" + std::to_string(s) + ";";
            int visit = -1;
            if (e.entete.starts_with(head) && e.ligne2.empty() &&
                e.ligne4 == std::string(40 + s, static_cast<char>('a' + s)) && e.ligne3.size() > 1)
                visit = std::atoi(std::string(e.ligne3.substr(1)).c_str());
            if (visit >= 0 && visit < visits && e.ligne3 == " " + std::to_string(visit) &&
                e.entete == head + std::to_string(visit % 5 + 1)) {
                count.twice += seen.insert({s, visit}).second ? 0 : 1;
                return;
            }
        }
        ++count.torn;
    });
    EXPECT_EQ(lecture.status, LectureStatus::Lue);
    EXPECT_EQ(lecture.endommages, 0u) << "records cut short";
    count.seen = static_cast<int>(seen.size());
    return count;
}

// Stations cloned from one disk image (one host name, one card address, copies of one station folder), each
// through its own mount, end visits at the same time: with their station folders on their own disks, and
// with their station folders on the share itself.
TEST_F(TwoMounts, ClonedStationsLoseNoRecord) {
    constexpr int Stations = 2;
    constexpr int Visits = 400;
    for (const bool foldersOnShare : {false, true}) {
        SCOPED_TRACE(foldersOnShare ? "station folders on the share" : "station folders on their own disks");
        // A common folder of its own for each round: the mounts may still remember the files of the last one
        // for a moment after they were removed behind them.
        const std::string round = foldersOnShare ? "tour2" : "tour1";
        fs::create_directory(share() / round);
        // The image: a station folder that has already run, identity file included.
        const TempDir image;
        simulateStationIdentity(stationIdentityOf("clone", "02:fc:00:00:00:01"));
        recordIdentity(image.path());

        int startPipe[2];
        ASSERT_EQ(::pipe(startPipe), 0);
        std::vector<pid_t> pids;
        for (int s = 0; s < Stations; ++s) {
            const fs::path own =
                foldersOnShare ? mount(s) / round / ("poste" + std::to_string(s)) : image.path() / std::to_string(s);
            fs::create_directories(own);
            fs::copy_file(image.path() / RecordIdentityFileName, own / RecordIdentityFileName);
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(startPipe[1]);
                simulateStationIdentity(stationIdentityOf("clone", "02:fc:00:00:00:01"));
                FixedClock clock(Date{2026, 3, 9});
                ScriptedDialogs dialogs;
                FakePrinter printer;
                Station station(own, clock, dialogs, printer, modulesStation());
                station.DossierCommun = (mount(s) / round).string() + "/";
                station.DossierResultats = own.string() + "/";
                station.PosteReseau = station.estPosteReseau();
                if (!station.commonFolderShared || station.PosteReseau == foldersOnShare)
                    ::_exit(2);
                char go;
                [[maybe_unused]] const ssize_t n = ::read(startPipe[0], &go, 1);
                endVisits(station, s, Visits);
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
            EXPECT_NE(WEXITSTATUS(status), 2) << "the share was not seen as a share";
            EXPECT_EQ(WEXITSTATUS(status), 0) << "a station reported a failed write";
        }
        const Count count = countRecords(share() / round, Stations, Visits);
        EXPECT_EQ(count.torn, 0);
        EXPECT_EQ(count.twice, 0);
        EXPECT_EQ(count.seen, Stations * Visits) << Stations * Visits - count.seen << " lost";
        EXPECT_EQ(fichiersSerie(share() / round, false).size(), 1u + Stations) << "one file per station";
    }
}

// The share stops answering (its file system process stopped) while a pupil ends a visit: the visit ends
// after a moment, the station can be killed, and the record reaches the share once it answers again.
TEST_F(TwoMounts, AShareThatHangsHoldsUpNeitherThePupilNorTheStation) {
    const pid_t server = mountProcess(0);
    ASSERT_GT(server, 0);
    int toParent[2];
    ASSERT_EQ(::pipe(toParent), 0);
    const TempDir own;
    ::kill(server, SIGSTOP);
    struct Resume {
        pid_t server;
        ~Resume() { ::kill(server, SIGCONT); }
    } resume{server};
    const pid_t station = ::fork();
    ASSERT_GE(station, 0);
    if (station == 0) {
        ::close(toParent[0]);
        FixedClock clock(Date{2026, 3, 9});
        ScriptedDialogs dialogs;
        FakePrinter printer;
        Station s(own.path(), clock, dialogs, printer, modulesStation());
        s.DossierCommun = mount(0).string() + "/";
        s.DossierResultats = own.path().string() + "/";
        s.PosteReseau = s.estPosteReseau();
        const auto start = std::chrono::steady_clock::now();
        endVisits(s, 0, 1, "Dupont Léa");
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        const std::string report = std::to_string(waited) + (dialogs.asked().empty() ? " ok" : " message");
        [[maybe_unused]] const ssize_t n = ::write(toParent[1], report.data(), report.size());
        ::close(toParent[1]);
        for (;;)
            ::pause(); // a station waiting for the next pupil
    }
    ::close(toParent[1]);
    char buffer[64] = {};
    const ssize_t n = ::read(toParent[0], buffer, sizeof buffer - 1);
    ::close(toParent[0]);
    ASSERT_GT(n, 0) << "the end of the visit never came back";
    const std::string report(buffer, static_cast<std::size_t>(n));
    EXPECT_LT(std::atoi(report.c_str()), 4000) << report;
    EXPECT_TRUE(report.ends_with(" ok")) << report;
    EXPECT_TRUE(fs::exists(own.path() / "Dupont Léa")) << "the save is local: written first";

    // The kiosk session ends the station: it goes at once, though its sender is still held up by the share.
    ::kill(station, SIGKILL);
    const auto killed = std::chrono::steady_clock::now();
    int status = 0;
    ASSERT_EQ(::waitpid(station, &status, 0), station);
    EXPECT_LT(std::chrono::steady_clock::now() - killed, std::chrono::seconds(2));

    ::kill(server, SIGCONT);
    Count count;
    for (int i = 0; i < 300 && count.seen == 0; ++i) {
        ::usleep(20000);
        count = countRecords(share(), 1, 1);
    }
    EXPECT_EQ(count.seen, 1);
    // A new start of the station finds nothing more to send: the record is there once.
    FixedClock clock(Date{2026, 3, 9});
    ScriptedDialogs dialogs;
    FakePrinter printer;
    Station restarted(own.path(), clock, dialogs, printer, modulesStation());
    RecordSpool spool(own.path(), mount(0), restarted.shareCaller());
    for (int i = 0; i < 300 && spool.hasWork(); ++i)
        ::usleep(20000);
    EXPECT_EQ(spool.send(std::chrono::milliseconds(5000)), Delivery::Sent);
    count = countRecords(share(), 1, 1);
    EXPECT_EQ(count.seen, 1);
    EXPECT_EQ(count.twice, 0);
}

// The share is not mounted: its mount point is an empty local folder. Nothing is written into it, and the
// records reach the share when it is mounted again.
TEST_F(TwoMounts, AShareThatIsNotMountedIsNeverWrittenInItsPlace) {
    const TempDir own;
    FixedClock clock(Date{2026, 3, 9});
    ScriptedDialogs dialogs;
    FakePrinter printer;
    Station station(own.path(), clock, dialogs, printer, modulesStation());
    station.DossierCommun = mount(0).string() + "/";
    station.DossierResultats = own.path().string() + "/";
    const auto classify = [&] { station.PosteReseau = station.estPosteReseau(); };
    classify();
    endVisits(station, 0, 2);

    ASSERT_TRUE(unmount(0));
    classify();
    EXPECT_FALSE(station.commonFolderShared);
    endVisits(station, 0, 4, "", 2);
    EXPECT_TRUE(dialogs.asked().empty()) << "the pupil is told nothing: the records are safe";
    EXPECT_TRUE(entryNames(mount(0)).empty()) << "written into the mount point";
    EXPECT_EQ(RecordSpool(own.path(), mount(0), station.shareCaller()).waiting(), 4u);

    ASSERT_TRUE(remount(0));
    classify();
    endVisits(station, 0, 1, "", 6);
    const Count count = countRecords(share(), 1, 7);
    EXPECT_EQ(count.seen, 7);
    EXPECT_EQ(count.twice, 0);
    EXPECT_EQ(count.torn, 0);
}

} // namespace

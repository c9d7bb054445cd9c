// Records that wait in the station's spool for a common folder that hangs or is away, the identity of the
// station's own records file, and the work done in child processes.
#include "storage/RecordSpool.h"
#include "storage/ChildCall.h"
#include "storage/FileOps.h"
#include "storage/FileSystems.h"
#include "storage/StationIdentity.h"
#include "storage/StatisticsRecords.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace oribel;
using namespace oribel::test;

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

const std::string RecordA = "ORIBEL;F;00;Seconde;2\r\n\r\n 3 1 4 1 5 9 2 6\r\n\r\n";
const std::string RecordB = "ORIBEL;G;00;3\xE8me;5\r\n\r\n\r\n 1 2 0\r\n";
const std::string JuniorRecord = "ORIBELS;G;00;Segpa;4\r\n\r\n\r\n 1 0 1 1 0 2\r\n";

// Tests in one process share the identity cache: each starts from a known identity and leaves none behind.
struct IdentityReset {
    IdentityReset() { simulateStationIdentity("clone-02fc00000001"); }
    ~IdentityReset() {
        simulateStationIdentity("");
        simulateInstanceFingerprint("");
    }
};

// A pipe whose read end a child waits on: the child stays stuck until release().
class Latch {
public:
    Latch() { EXPECT_EQ(::pipe(m_fds), 0); }
    ~Latch() {
        release();
        ::close(m_fds[0]);
    }
    // In the child: its copy of the write end closed, it waits for the parent's to close.
    void wait() {
        release();
        char c;
        [[maybe_unused]] const ssize_t n = ::read(m_fds[0], &c, 1);
    }
    void release() {
        if (m_fds[1] >= 0)
            ::close(m_fds[1]);
        m_fds[1] = -1;
    }

private:
    int m_fds[2] = {-1, -1};
};

TEST(ChildCaller, ALateJobGoesOnAloneAndKeepsTheNextOneOut) {
    ChildCaller caller;
    Latch latch;
    EXPECT_EQ(caller.run(
                  [&] {
                      latch.wait();
                      return 0;
                  },
                  milliseconds(50)),
              ChildCaller::Outcome::Late);
    EXPECT_TRUE(caller.busy());
    EXPECT_EQ(caller.run([] { return 0; }, milliseconds(1000)), ChildCaller::Outcome::Busy);
    latch.release();
    for (int i = 0; i < 500 && caller.busy(); ++i)
        ::usleep(10000);
    EXPECT_FALSE(caller.busy());
    EXPECT_EQ(caller.status(), 0);
    EXPECT_EQ(caller.run([] { return 3; }, milliseconds(5000)), ChildCaller::Outcome::Failed);
    EXPECT_EQ(caller.status(), 3);
    EXPECT_EQ(caller.run([] { return 0; }, milliseconds(5000)), ChildCaller::Outcome::Done);
}

TEST(RecordIdentity, KeptOnRestartRedrawnForACopiedFolderOrAnotherBoot) {
    const IdentityReset reset;
    const TempDir station;
    const RecordIdentity first = recordIdentity(station.path());
    EXPECT_TRUE(first.current.starts_with("clone-02fc00000001-")) << first.current;
    EXPECT_EQ(first.current.size(), std::string("clone-02fc00000001-").size() + 16);
    EXPECT_TRUE(estFichierPoste(nomFichierPoste(first.current, false), false));

    // A restart: the cache is emptied, the file in the folder says the same.
    simulateStationIdentity("clone-02fc00000001");
    EXPECT_EQ(recordIdentity(station.path()).current, first.current);

    // The folder copied into another one, as a disk image is: the identity file comes along, the folder differs.
    const TempDir copy;
    fs::copy(station.path() / RecordIdentityFileName, copy.path() / RecordIdentityFileName);
    const RecordIdentity copied = recordIdentity(copy.path());
    EXPECT_NE(copied.current, first.current);
    EXPECT_EQ(copied.replaced, first.current);

    // The same folder after another boot.
    simulateInstanceFingerprint("another-boot|1|2");
    const RecordIdentity rebooted = recordIdentity(station.path());
    EXPECT_NE(rebooted.current, first.current);
    EXPECT_EQ(rebooted.replaced, first.current);
}

TEST(FileSystems, TheMountTableTellsASharedFolderWithoutAskingIt) {
    const std::string table = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                              "40 22 0:45 / /mnt/cio rw,nosuid shared:20 - fuse.sshfs cio@serveur:/commun rw\n"
                              "41 22 0:46 / /mnt/mon\\040partage rw - cifs //serveur/commun rw\n"
                              "42 40 0:47 / /mnt/cio rw - nfs4 serveur:/autre rw\n"
                              "43 22 0:48 / /tmp rw - tmpfs tmpfs rw\n";
    const struct Case {
        const char* path;
        const char* mountPoint;
        const char* type;
        bool shared;
    } cases[] = {
        {"/home/cdi/station", "/", "ext4", false},
        {"/mnt/cio/commun/", "/mnt/cio", "nfs4", true}, // mounted over the sshfs mount: the last one counts
        {"/mnt/cio2/commun", "/", "ext4", false},
        {"/mnt/mon partage/x", "/mnt/mon partage", "cifs", true},
        {"/mnt/cio/../mon partage/y", "/mnt/mon partage", "cifs", true},
        {"/tmp", "/tmp", "tmpfs", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<MountEntry> mount = mountOfIn(table, c.path);
        ASSERT_TRUE(mount);
        EXPECT_EQ(mount->mountPoint, c.mountPoint);
        EXPECT_EQ(mount->type, c.type);
        EXPECT_EQ(isSharedFileSystemType(mount->type), c.shared);
    }
    EXPECT_TRUE(isSharedFileSystemType("fuse.bindfs"));
}

class RecordSpoolTest : public ::testing::Test {
protected:
    fs::path common() const { return m_common.path(); }
    fs::path station() const { return m_station.path(); }
    fs::path ownFile(bool junior = false) const {
        return common() / nomFichierPoste(recordIdentity(station()).current, junior);
    }
    std::string ownRecords(bool junior = false) const {
        std::error_code error;
        return fs::exists(ownFile(junior), error) ? readBytes(ownFile(junior)) : std::string();
    }
    RecordSpool spool() { return RecordSpool(station(), common(), m_caller); }
    // Waits for a send left running to end.
    void settle() {
        for (int i = 0; i < 1000 && m_caller.busy(); ++i)
            ::usleep(10000);
        ASSERT_FALSE(m_caller.busy());
    }

    IdentityReset m_reset;
    TempDir m_station;
    TempDir m_common;
    ChildCaller m_caller;
};

TEST_F(RecordSpoolTest, RecordsGoToTheStationsOwnFileInVisitOrder) {
    EXPECT_EQ(spool().deposit(false, RecordA, milliseconds(5000)), Delivery::Sent);
    EXPECT_EQ(spool().deposit(true, JuniorRecord, milliseconds(5000)), Delivery::Sent);
    EXPECT_EQ(spool().deposit(false, RecordB, milliseconds(5000)), Delivery::Sent);
    EXPECT_EQ(ownRecords(), RecordA + RecordB);
    EXPECT_EQ(ownRecords(true), JuniorRecord);
    EXPECT_EQ(spool().waiting(), 0u);
    EXPECT_TRUE(fs::exists(common() / CommonFolderMarkName));
}

// The share holds up the writer (here a lock another client keeps): the visit ends after the wait, the
// record waits in the spool, and reaches the file once, when the share answers again.
TEST_F(RecordSpoolTest, ARecordTheShareDoesNotTakeWaitsAndIsSentOnce) {
    ASSERT_EQ(spool().deposit(false, RecordA, milliseconds(5000)), Delivery::Sent);
    {
        const auto held = FileLock::acquire(ownFile(), O_RDWR);
        ASSERT_TRUE(held && held->locked());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(spool().deposit(false, RecordB, milliseconds(200)), Delivery::Waiting);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        // The next visit finds the sender still held up: its record waits behind, no second sender starts.
        EXPECT_EQ(spool().deposit(true, JuniorRecord, milliseconds(200)), Delivery::Waiting);
        EXPECT_EQ(spool().waiting(), 2u);
    }
    settle();
    EXPECT_EQ(spool().send(milliseconds(5000)), Delivery::Sent);
    EXPECT_EQ(ownRecords(), RecordA + RecordB);
    EXPECT_EQ(ownRecords(true), JuniorRecord);
    EXPECT_EQ(spool().waiting(), 0u);
}

// A sender killed while it wrote leaves its intent: the next one tells what reached the file.
TEST_F(RecordSpoolTest, ASendCutByAKillIsSettledFromWhatReachedTheFile) {
    const struct Case {
        const char* what;
        std::string inFile; // after RecordA, at the offset the intent gives
        bool offsetKnown;
    } cases[] = {
        {"the whole record reached the file", RecordB, true},
        {"a part of it", RecordB.substr(0, 9), true},
        {"nothing of it", "", true},
        {"killed before it knew where to write", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(spoolFolder(station()));
        writeBytes(ownFile(), RecordA + c.inFile);
        fs::create_directories(spoolFolder(station()));
        writeBytes(spoolFolder(station()) / "00000000000000000001-1-0.par", RecordB);
        const pid_t gone = [] {
            const pid_t child = ::fork();
            if (child == 0)
                ::_exit(0);
            ::waitpid(child, nullptr, 0);
            return child;
        }();
        std::string intent = std::to_string(gone) + " " + instanceTag();
        if (c.offsetKnown)
            intent += " " + std::to_string(RecordA.size()) + " " + ownFile().string();
        writeBytes(spoolFolder(station()) / "00000000000000000001-1-0.par.envoi", intent + "\n");

        EXPECT_EQ(spool().send(milliseconds(5000)), Delivery::Sent);
        EXPECT_EQ(ownRecords(), RecordA + RecordB);
        EXPECT_EQ(spool().waiting(), 0u);
    }
}

// An empty mount point where the share used to be: nothing is written there, and the records reach the
// share once it is back.
TEST_F(RecordSpoolTest, ACommonFolderThatLostItsMarkIsAwayUntilItComesBack) {
    ASSERT_EQ(spool().deposit(false, RecordA, milliseconds(5000)), Delivery::Sent);
    const fs::path share = station() / "partage";
    fs::rename(common(), share);
    fs::create_directory(common()); // the mount point, empty
    EXPECT_TRUE(commonFolderAway(station(), common(), false));
    EXPECT_EQ(spool().deposit(false, RecordB, milliseconds(5000)), Delivery::Waiting);
    EXPECT_TRUE(entryNames(common()).empty());
    EXPECT_EQ(spool().waiting(), 1u);

    fs::remove(common());
    fs::rename(share, common());
    EXPECT_FALSE(commonFolderAway(station(), common(), false));
    EXPECT_EQ(spool().send(milliseconds(5000)), Delivery::Sent);
    EXPECT_EQ(ownRecords(), RecordA + RecordB);
}

TEST_F(RecordSpoolTest, AShareSeenBeforeIsAwayWhenTheFolderIsNowLocal) {
    rememberCommonFolder(station(), common(), true);
    EXPECT_TRUE(fs::exists(common() / CommonFolderMarkName));
    EXPECT_TRUE(commonFolderAway(station(), common(), false));
    EXPECT_FALSE(commonFolderAway(station(), common(), true));
    EXPECT_FALSE(commonFolderAway(station(), station(), false)) << "the station's own folder";
}

// After another boot the station writes a new file; the one of its earlier identity is taken back into it.
TEST_F(RecordSpoolTest, TheFileOfAnEarlierIdentityIsTakenBack) {
    ASSERT_EQ(spool().deposit(false, RecordA, milliseconds(5000)), Delivery::Sent);
    ASSERT_EQ(spool().deposit(true, JuniorRecord, milliseconds(5000)), Delivery::Sent);
    const fs::path earlier = ownFile();
    // A write cut at the end of the earlier file: what follows the last line end is no record.
    writeBytes(earlier, readBytes(earlier) + "ORIBEL;F;00;Sec");

    simulateInstanceFingerprint("another-boot|1|2");
    ASSERT_NE(ownFile(), earlier);
    EXPECT_EQ(spool().deposit(false, RecordB, milliseconds(5000)), Delivery::Sent);
    EXPECT_FALSE(fs::exists(earlier));
    EXPECT_EQ(ownRecords(), RecordA + RecordB);
    EXPECT_EQ(ownRecords(true), JuniorRecord);
    EXPECT_FALSE(spool().hasWork());
    std::size_t files = 0;
    for (const bool junior : {false, true})
        files += fichiersSerie(common(), junior).size() - 1;
    EXPECT_EQ(files, 2u) << "one file per series";
}

} // namespace

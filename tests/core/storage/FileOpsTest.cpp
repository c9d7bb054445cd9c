// Tests of locking, atomic replacement, exclusive creation and renaming.
#include "storage/FileOps.h"
#include "storage/StationIdentity.h"

#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <map>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace oribel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test::limitFileSize;
using test::runInChild;

class FileOpsTest : public test::TempDirectoryTest {};

TEST_F(FileOpsTest, SecondOpenCannotLockUntilFirstReleases) {
    const auto path = dir() / "stats.sos";
    // O_CREAT lets the lock create the file it is taken on, so callers need not make it first.
    auto first = FileLock::acquire(path, O_RDWR | O_CREAT);
    ASSERT_TRUE(first.has_value());
    EXPECT_GE(first->fd(), 0);
    EXPECT_TRUE(fs::exists(path));

    // Starts as None, so the Timeout checked below can only have been set by the call.
    FileLock::Failure failure = FileLock::Failure::None;
    const auto start = std::chrono::steady_clock::now();
    // The second open is made by the same process and must still be refused. The lock has to
    // belong to the open file and not to the process: classic fcntl record locks would let this
    // one through.
    EXPECT_FALSE(FileLock::acquire(path, O_RDWR, 100ms, failure).has_value());
    // Measured on a clock that is never set back: the call must use up its whole wait before
    // giving up.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_EQ(failure, FileLock::Failure::Timeout);

    // Moving the lock keeps it held.
    auto moved = std::move(first);
    // The moved-from object in first still exists, and it must no longer own the descriptor, or
    // its destruction could release a lock held by moved.
    EXPECT_FALSE(FileLock::acquire(path, O_RDWR, 0ms).has_value());
    // Destroying the holder is what frees the lock; the next acquire succeeds without waiting.
    moved.reset();
    EXPECT_TRUE(FileLock::acquire(path, O_RDWR, 0ms).has_value());
}

TEST_F(FileOpsTest, WaitsForALockReleasedInTime) {
    const auto path = dir() / "stats.sos";
    auto held = FileLock::acquire(path, O_RDWR | O_CREAT);
    ASSERT_TRUE(held.has_value());
    // The thread changes held through a reference, so this test does not touch held again until
    // after the join.
    std::thread releaser([&] {
        std::this_thread::sleep_for(100ms);
        held.reset();
    });
    // The lock is freed after about 100 ms, and the 5 s allowance leaves room for a slow machine.
    // Success shows that a waiting call notices the release.
    const auto second = FileLock::acquire(path, O_RDWR, 5s);
    releaser.join();
    EXPECT_TRUE(second.has_value());
}

TEST_F(FileOpsTest, ReadOnlyOpensShareTheLockButExcludeWriters) {
    const auto path = writeFile("norms.etl", "x");
    // The open mode decides the lock: O_RDONLY takes a shared one, so two readers coexist, and
    // O_RDWR an exclusive one, which either reader is enough to block.
    const auto reader1 = FileLock::acquire(path, O_RDONLY, 0ms);
    const auto reader2 = FileLock::acquire(path, O_RDONLY, 0ms);
    EXPECT_TRUE(reader1.has_value());
    EXPECT_TRUE(reader2.has_value());
    EXPECT_FALSE(FileLock::acquire(path, O_RDWR, 0ms).has_value());
}

TEST_F(FileOpsTest, LockReportsOpenFailure) {
    FileLock::Failure failure = FileLock::Failure::None;
    EXPECT_FALSE(FileLock::acquire(dir() / "missing" / "f", O_RDWR | O_CREAT, 0ms, failure).has_value());
    // A path that cannot be opened is told apart from a lock held elsewhere, where trying again
    // later may help.
    EXPECT_EQ(failure, FileLock::Failure::Open);
}

TEST_F(FileOpsTest, AppendAddsAtTheEndAndCreatesMissingFile) {
    const auto path = dir() / "STATS.SOS";
    EXPECT_EQ(appendLocked(path, "one\r\n"), WriteStatus::Ok);
    EXPECT_EQ(appendLocked(path, "two\r\n"), WriteStatus::Ok);
    // Appending nothing counts as success and leaves the content unchanged.
    EXPECT_EQ(appendLocked(path, ""), WriteStatus::Ok);
    EXPECT_EQ(readFile(path), "one\r\ntwo\r\n");
}

TEST_F(FileOpsTest, WritesReportLockedWhileAnotherOpenHoldsTheLock) {
    const auto path = writeFile("STATS.SOS", "before\r\n");
    {
        const auto other = FileLock::acquire(path, O_RDWR);
        ASSERT_TRUE(other.has_value());
        EXPECT_EQ(appendLocked(path, "lost\r\n", 50ms), WriteStatus::Locked);
        EXPECT_EQ(writeLocked(path, "lost\r\n", 50ms), WriteStatus::Locked);
        // A write that emptied the file on opening, before it had the lock, would have destroyed
        // this text even while reporting Locked.
        EXPECT_EQ(readFile(path), "before\r\n");
    }
    EXPECT_EQ(appendLocked(path, "after\r\n", 50ms), WriteStatus::Ok);
    EXPECT_EQ(readFile(path), "before\r\nafter\r\n");
}

TEST_F(FileOpsTest, WritesFailOnUnreachablePaths) {
    // The second path is the folder itself, which exists but cannot be opened for writing. Both
    // must give Failed, not Locked.
    const fs::path unreachable[] = {dir() / "missing" / "f.txt", dir()};
    for (const auto& path : unreachable) {
        SCOPED_TRACE(path.string());
        EXPECT_EQ(appendLocked(path, "x", 0ms), WriteStatus::Failed);
        EXPECT_EQ(writeLocked(path, "x", 0ms), WriteStatus::Failed);
    }
}

TEST_F(FileOpsTest, FailedAppendLeavesNoPartialRecord) {
    const auto path = writeFile("STATS.SOS", "kept\r\n");
    // Run in a child so that the size limit does not bind the rest of the test program. The
    // child's exit code is 0 when the append reports failure as it should.
    const int code = runInChild([&] {
        // The file already holds 6 bytes, so at most 14 of the 100 new ones fit under the limit.
        // That beginning of a record must be taken back, leaving just the 6.
        limitFileSize(20);
        return appendLocked(path, std::string(100, 'x')) == WriteStatus::Failed ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(path), "kept\r\n");
}

TEST_F(FileOpsTest, WriteLockedReplacesWholeContent) {
    const auto path = dir() / "rapport.txt";
    EXPECT_EQ(writeLocked(path, "a long first report\r\n"), WriteStatus::Ok);
    // Shorter than the first text on purpose: overwriting without cutting the file would leave the
    // tail of the first report after it.
    EXPECT_EQ(writeLocked(path, "short\r\n"), WriteStatus::Ok);
    EXPECT_EQ(readFile(path), "short\r\n");
}

TEST_F(FileOpsTest, ReplaceAtomicallyReplacesAndLeavesNoTemporary) {
    const auto path = writeFile("Oribel.Ini", "old content that is longer");
    // Narrowed to the owner first, so the check below shows the replacement taking its mode from
    // the old file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(replaceAtomically(path, "new"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(), std::vector<std::string>{"Oribel.Ini"});

    // The target need not exist: a missing file is simply created.
    const auto fresh = dir() / "Etalon.par";
    ASSERT_TRUE(replaceAtomically(fresh, "created"));
    EXPECT_EQ(readFile(fresh), "created");
}

TEST_F(FileOpsTest, ReplaceAtomicallyFailsWhenTargetIsADirectory) {
    fs::create_directory(dir() / "WORIBEL.SOS");
    // The folder is not empty, so its content can be checked after the refusal.
    writeFile("WORIBEL.SOS/inside", "x");
    EXPECT_FALSE(replaceAtomically(dir() / "WORIBEL.SOS", "new"));
    EXPECT_TRUE(fs::is_directory(dir() / "WORIBEL.SOS"));
    EXPECT_EQ(readFile(dir() / "WORIBEL.SOS" / "inside"), "x");
    // The rename onto a folder cannot succeed, and the temporary must be gone after that failure
    // too.
    EXPECT_EQ(entries(), std::vector<std::string>{"WORIBEL.SOS"});
    EXPECT_FALSE(replaceAtomically(dir() / "missing" / "f", "new"));
}

TEST_F(FileOpsTest, ReplaceAtomicallyKeepsOldFileWhenWriteFails) {
    const auto path = writeFile("Oribel.Ini", "old");
    const int code = runInChild([&] {
        limitFileSize(10);
        // The result is turned round: replacing 100 bytes under a limit of 10 must fail, and that
        // gives exit code 0.
        return replaceAtomically(path, std::string(100, 'n')) ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"Oribel.Ini"});
}

TEST_F(FileOpsTest, ReplaceAtomicallyKeepsOldFileInReadOnlyDirectory) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    const auto path = writeFile("Oribel.Ini", "old");
    // Without the write bit no entry can be created or renamed here, though the folder can still
    // be read and entered.
    fs::permissions(dir(), fs::perms::owner_read | fs::perms::owner_exec);
    // A non-fatal check on purpose: an assertion that left the test here would skip the next line
    // and leave the folder locked.
    EXPECT_FALSE(replaceAtomically(path, "new"));
    fs::permissions(dir(), fs::perms::owner_all);
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(entries(), std::vector<std::string>{"Oribel.Ini"});
}

TEST_F(FileOpsTest, CreateExclusiveNeverOverwrites) {
    const auto path = dir() / "Ma sauvegarde";
    EXPECT_EQ(createExclusive(path, "first"), CreateStatus::Created);
    EXPECT_EQ(readFile(path), "first");
    // An existing name is reported apart from other failures, and its first content stays
    // untouched.
    EXPECT_EQ(createExclusive(path, "second"), CreateStatus::AlreadyExists);
    EXPECT_EQ(readFile(path), "first");
    EXPECT_EQ(createExclusive(dir() / "missing" / "f", "x"), CreateStatus::Failed);
}

TEST_F(FileOpsTest, CreateExclusiveRemovesPartlyWrittenFile) {
    const auto path = dir() / "Ma sauvegarde";
    const int code = runInChild([&] {
        limitFileSize(10);
        return createExclusive(path, std::string(100, 'x')) == CreateStatus::Failed ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    // The name must be free again: a truncated save left under it would look real and make the
    // next attempt answer AlreadyExists.
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(FileOpsTest, FailedAppendToANewFileLeavesNoEmptyFile) {
    const auto path = dir() / "Resultat.par";
    const int code = runInChild([&] {
        // Here the file does not exist before the call. Cutting the failed record back to length 0
        // is not enough; the file this append created has to go as well.
        limitFileSize(20);
        return appendLocked(path, std::string(100, 'x')) == WriteStatus::Failed ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(entries(), std::vector<std::string>{}) << "neither the file nor a temporary";
}

// A writer killed at any moment: a save name shows a whole save or nothing, and the temporaries it
// leaves are cleared by the next start-up of the station.
TEST_F(FileOpsTest, KilledCreatorLeavesWholeSavesOrNothing) {
    // 256 KiB makes each save long enough for a kill to have a fair chance of falling in the
    // middle of a write.
    const std::string content(256 * 1024, 's');
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The loop has no end, so the child never runs on into the rest of the test; it stops
            // when the parent kills it.
            for (int n = 0;; ++n)
                createExclusive(dir() / ("save " + std::to_string(round) + "-" + std::to_string(n)), content);
        }
        // The delay grows from 5 to 24 ms over the rounds, so that the kills fall at different
        // points of the work.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + round));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    // By now each child has been waited for. A killed process not yet reaped still holds its pid
    // and could pass for a live writer.
    removeStaleTemporaries(dir());
    std::size_t saves = 0;
    for (const auto& name : entries()) {
        // Temporaries have names starting with a dot, so any such name left after the clean-up is
        // a failure.
        ASSERT_NE(name.front(), '.') << "temporary left: " << name;
        EXPECT_EQ(fs::file_size(dir() / name), content.size()) << name;
        ++saves;
    }
    // Without this, the test would also pass if the children had been killed before completing a
    // single save.
    EXPECT_GT(saves, 0u);
}

TEST_F(FileOpsTest, StaleTemporariesOfDeadWritersAreRemoved) {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    std::string hostName(host);
    // Dots separate the fields of a temporary's name, so those inside the host name are replaced
    // before it becomes a field.
    std::replace(hostName.begin(), hostName.end(), '.', '_');
    const std::string own = hostName + "_" + instanceTag();
    // A clone of this system: the same host name, another boot or namespace.
    const std::string clone = hostName + "_" + (instanceTag() == "00000000" ? "11111111" : "00000000");
    // The child exits at once and is reaped, which provides a pid that belonged to a real process
    // and is no longer in use.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // By a pass of its own over the folder, or among the entries a listing of the saves has just read.
    const std::function<int()> cleaners[] = {
        [&] { return removeStaleTemporaries(dir()); },
        [&] { return removeStaleTemporariesListed(dir(), listDirectory(dir()).value()); },
    };
    for (const auto& clean : cleaners) {
        // Starts the second cleaner from an empty folder, since the first leaves behind the
        // entries it was right to keep.
        for (const std::string& name : entries())
            fs::remove(dir() / name);
        const std::string self = std::to_string(::getpid());
        const std::string gone = std::to_string(child);
        writeFile(".Dupont.oribel-tmp." + own + "." + gone + ".0", "dead writer");
        writeFile(".Dupont.oribel-tmp." + own + "." + self + ".3", "live writer");
        writeFile(".Martin.oribel-tmp." + clone + "." + gone + ".1",
                  "the clone's writer, whose pid means nothing here");
        writeFile(".Durand.oribel-tmp." + hostName + "." + gone + ".2", "dead writer of an earlier version");
        // Its pid is this very process, which is alive, so a check of the pid alone would keep the
        // file. Its age of 48 hours has to outweigh that.
        const auto reused = writeFile(".Leroy.oribel-tmp." + own + "." + self + ".4", "old, its pid given again since");
        fs::last_write_time(reused, fs::file_time_type::clock::now() - std::chrono::hours(48));
        // On another station's file the pid says nothing here, so age decides: this recent one
        // stays and the one dated back 48 hours goes.
        writeFile(".Resultat.par.oribel-tmp.autreposte.12.0", "recent, other station");
        const auto old = writeFile(".WORIBEL.SOS.oribel-tmp.autreposte.13.0", "old, other station");
        fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(48));
        writeFile(".cache", "not ours");
        writeFile("Dupont", "a save");

        // The four are the dead writer's file, the one without an instance tag, the old one with a
        // live pid and the old one from another station. The clone's file stays, although its pid
        // is dead here, because its tag differs and it is recent.
        EXPECT_EQ(clean(), 4);
        EXPECT_EQ(entries(),
                  (std::vector<std::string>{".Dupont.oribel-tmp." + own + "." + self + ".3",
                                            ".Martin.oribel-tmp." + clone + "." + gone + ".1",
                                            ".Resultat.par.oribel-tmp.autreposte.12.0", ".cache", "Dupont"}));
    }
}

// Some network mounts have no locks at all: writing unlocked beats losing every visit.
TEST_F(FileOpsTest, FileSystemWithoutLocksStillTakesRecordsAndSaves) {
    // The switch acts on the whole process. Resetting it in a destructor covers the fatal
    // assertion below, which leaves the function early.
    struct Restore {
        ~Restore() { simulateFileSystemWithoutLocks(false); }
    } restore;
    simulateFileSystemWithoutLocks(true);
    const auto path = dir() / "Resultat.par";
    testing::internal::CaptureStderr();
    EXPECT_EQ(appendLocked(path, "one\r\n"), WriteStatus::Ok);
    EXPECT_EQ(appendLocked(path, "two\r\n"), WriteStatus::Ok);
    EXPECT_EQ(writeLocked(dir() / "rapport.txt", "text"), WriteStatus::Ok);
    EXPECT_EQ(createExclusive(dir() / "Dupont", "save"), CreateStatus::Created);
    // Capture ends before the checks, so that none of them can leave the test with stderr still
    // redirected.
    const std::string noted = testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(path), "one\r\ntwo\r\n");
    EXPECT_EQ(readFile(dir() / "Dupont"), "save");
    const auto first = noted.find("sans verrou");
    ASSERT_NE(first, std::string::npos) << "noted on stderr";
    // Several writes went through without a lock, but the user is told once: a second occurrence
    // of the phrase fails.
    EXPECT_EQ(noted.find("sans verrou", first + 1), std::string::npos) << "noted once";
}

TEST_F(FileOpsTest, RenameNoReplaceRefusesExistingTarget) {
    const auto from = writeFile("ORIBEL.ETL", "france");
    const auto taken = writeFile("oribel.etl", "belgique");
    // A plain rename would silently replace the target. Both files have to keep their content
    // after the refusal.
    EXPECT_FALSE(renameNoReplace(from, taken));
    EXPECT_EQ(readFile(from), "france");
    EXPECT_EQ(readFile(taken), "belgique");

    const auto to = dir() / "OribelFrance.etl";
    EXPECT_TRUE(renameNoReplace(from, to));
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(readFile(to), "france");
    // The source has already moved away, so this fails for lack of a file, not because the new
    // name is taken.
    EXPECT_FALSE(renameNoReplace(from, dir() / "other.etl"));
}

TEST_F(FileOpsTest, RemoveFileRemovesOnlyFiles) {
    const auto path = writeFile("old.txt", "x");
    fs::create_directory(dir() / "sub");
    EXPECT_TRUE(removeFile(path));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(removeFile(path));
    // The folder is empty, so a general remove, such as the one in std::filesystem, would have
    // deleted it.
    EXPECT_FALSE(removeFile(dir() / "sub"));
    EXPECT_TRUE(fs::is_directory(dir() / "sub"));
}

TEST_F(FileOpsTest, OnSameFileSystemComparesDevices) {
    const auto file = writeFile("a.txt", "x");
    EXPECT_TRUE(onSameFileSystem(file, dir()));
    // /proc is a virtual file system mounted separately, so its device differs from that of the
    // temporary folder.
    EXPECT_FALSE(onSameFileSystem(dir(), "/proc"));
    // If either path cannot be examined the answer is false, which leads a caller away from
    // relying on a rename between them.
    EXPECT_FALSE(onSameFileSystem(dir(), dir() / "missing"));
    EXPECT_FALSE(onSameFileSystem(dir() / "missing", dir()));
}

TEST_F(FileOpsTest, CurrentDirectoryHasNoTrailingSlash) {
    const fs::path old = fs::current_path();
    fs::current_path(dir());
    const std::string inTemp = currentDirectory();
    fs::current_path("/");
    const std::string inRoot = currentDirectory();
    // Restored before the checks, so that later tests start from the usual directory whatever the
    // results.
    fs::current_path(old);
    // Compared in canonical form, because the temporary folder may itself be reached through a
    // link while the system reports the real path.
    EXPECT_EQ(inTemp, fs::canonical(dir()).string());
    // The root is the exception: its slash is the whole path and must not be stripped.
    EXPECT_EQ(inRoot, "/");
}

// Four processes append records of four lines at the same moment, with locks and on a file system that
// has none: each record must land exactly once, in one piece.
TEST_F(FileOpsTest, ConcurrentAppendsKeepEveryRecordWhole) {
    const struct {
        const char* name;
        bool withoutLocks;
        int records; // by each process
    } cases[] = {{"with locks", false, 250}, {"without locks", true, 1000}};
    constexpr int kChildren = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own file, so records of the first are not counted in the second.
        const auto path = dir() / (std::string(c.name) + ".SOS");

        // Used as a starting gate. The children block on reading it and are let go together, which
        // makes their appends overlap.
        int startPipe[2];
        ASSERT_EQ(::pipe(startPipe), 0);
        std::vector<pid_t> children;
        for (int child = 0; child < kChildren; ++child) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(startPipe[1]);
                // Set after the fork, so it affects this child alone and the parent keeps its own
                // setting.
                simulateFileSystemWithoutLocks(c.withoutLocks);
                // The read returns at end of file, once no process holds the write end. That is
                // why a child closes its inherited copy first; otherwise it would wait for itself
                // forever.
                char dummy;
                // Everybody starts when the parent closes the pipe.
                [[maybe_unused]] const ssize_t n = ::read(startPipe[0], &dummy, 1);
                // Process id and record number together make a tag that no other record in the
                // file shares.
                const std::string self = std::to_string(::getpid());
                for (int r = 0; r < c.records; ++r) {
                    const std::string tag = self + " " + std::to_string(r);
                    // A record is a header and three padding lines repeating its tag, filled with
                    // b, c and d in turn. A line from another record, or one out of order, is
                    // therefore recognisable.
                    std::string record = "record " + tag + "\r\n";
                    for (int line = 1; line <= 3; ++line)
                        record +=
                            "padding " + std::to_string(line) + " " + tag + " " + std::string(60, 'a' + line) + "\r\n";
                    if (appendLocked(path, record) != WriteStatus::Ok)
                        ::_exit(1);
                }
                ::_exit(0);
            }
            children.push_back(pid);
        }
        ::close(startPipe[0]);
        ::close(startPipe[1]);
        for (const pid_t pid : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        std::istringstream in(readFile(path));
        std::map<std::string, int> seen;
        std::string header;
        int torn = 0;
        while (std::getline(in, header)) {
            // getline drops the LF but keeps the CR, so a header without a final CR was cut. An
            // empty line already fails the first test, so back() is not called on an empty string.
            if (header.rfind("record ", 0) != 0 || header.back() != '\r') {
                ++torn;
                continue;
            }
            // Drops the 7 characters of "record " and the final CR: "record 41 5\r" has 12
            // characters, and 4 from position 7 give "41 5".
            const std::string tag = header.substr(7, header.size() - 8);
            for (int line = 1; line <= 3; ++line) {
                std::string padding;
                // The read comes first, so a file that ends inside a record counts its missing
                // lines as torn.
                const bool whole =
                    std::getline(in, padding) &&
                    padding == "padding " + std::to_string(line) + " " + tag + " " + std::string(60, 'a' + line) + "\r";
                torn += whole ? 0 : 1;
            }
            ++seen[tag];
        }
        EXPECT_EQ(torn, 0);
        int lost = 0;
        // A tag has to be seen exactly once. One that never arrived reads as 0 and one written
        // twice as 2, and both count as lost.
        for (const pid_t pid : children)
            for (int r = 0; r < c.records; ++r)
                lost += seen[std::to_string(pid) + " " + std::to_string(r)] == 1 ? 0 : 1;
        EXPECT_EQ(lost, 0) << "of " << kChildren * c.records;
    }
}

// A file replaced piece by piece: the old content until commit, the whole new one after it, and no
// temporary left either way.
TEST_F(FileOpsTest, FileReplacementShowsTheOldOrTheWholeNewContent) {
    const auto path = writeFile("export.par", "old\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    const std::string piece(100000, 'n');
    {
        // Left without a commit at the closing brace, where the destructor must drop the million
        // bytes already written.
        auto abandoned = FileReplacement::begin(path);
        ASSERT_TRUE(abandoned);
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(abandoned->write(piece));
        EXPECT_EQ(readFile(path), "old\r\n");
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"export.par"});

    auto replacement = FileReplacement::begin(path);
    ASSERT_TRUE(replacement);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(replacement->write(piece));
    // All ten pieces are written, yet a reader still gets the old text: nothing changes under the
    // target's name until commit.
    EXPECT_EQ(readFile(path), "old\r\n");
    EXPECT_TRUE(replacement->commit());
    EXPECT_EQ(readFile(path).size(), 10 * piece.size());
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(entries(), std::vector<std::string>{"export.par"});

    // A disk that fills up: the file keeps its content.
    const int code = runInChild([&] {
        // The limit is far below one piece of 100,000 bytes, so the new content can never be
        // completed.
        limitFileSize(1000);
        auto full = FileReplacement::begin(path);
        // The chain stops at the first step that fails. The error may appear in any write or in
        // commit, and the test accepts each of these as long as the whole is not reported as done.
        const bool written = full && full->write(piece) && full->write(piece) && full->write(piece) &&
                             full->write(piece) && full->commit();
        return written ? 1 : 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(readFile(path).size(), 10 * piece.size());
    // The child's replacement was destroyed on leaving the lambda, so its unfinished temporary
    // must be gone as well.
    EXPECT_EQ(entries(), std::vector<std::string>{"export.par"});
    EXPECT_FALSE(FileReplacement::begin(dir() / "missing" / "f"));
}

// Stations cloned from one disk image have one host name: their network cards tell them apart, in a
// name fit for any file system.
TEST_F(FileOpsTest, StationIdentityIsTheHostAndTheNetworkCard) {
    // In the host part, characters that do not fit become underscores byte by byte: the é of
    // "salle/2 é" takes two bytes and gives two of them. A 70-character name is cut to 64. The
    // address loses its colons, goes to small letters and is filled with zeros on the left to 12
    // digits, so "0a:0b" becomes 000000000a0b.
    const struct {
        std::string_view host, address, identity;
    } cases[] = {
        {"cdi-poste3", "02:fc:00:00:00:01", "cdi-poste3-02fc00000001"},
        {"CDI_Poste", "02:FC:0A:BB:00:01", "CDI_Poste-02fc0abb0001"},
        {"poste.lycee.lan", "02:fc:00:00:00:01", "poste_lycee_lan-02fc00000001"},
        {"salle/2 é", "02:fc:00:00:00:01", "salle_2___-02fc00000001"},
        {"", "02:fc:00:00:00:01", "poste-02fc00000001"},
        {"poste", "", "poste-000000000000"},
        {"poste", "0a:0b", "poste-000000000a0b"},
        {std::string_view("0123456789012345678901234567890123456789012345678901234567890123456789"),
         "02:fc:00:00:00:01", "0123456789012345678901234567890123456789012345678901234567890123-02fc00000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stationIdentityOf(c.host, c.address), c.identity) << c.host;

    // Kept for comparison: the simulated identity below must take its place, and the last check
    // must find the real one again, since later tests in this process share it.
    const std::string real = stationIdentity();
    EXPECT_EQ(stationIdentity(), real) << "the same for the whole run";
    simulateStationIdentity("clone-02fc00000002");
    EXPECT_EQ(stationIdentity(), "clone-02fc00000002");
    simulateStationIdentity("");
    EXPECT_EQ(stationIdentity(), real);
}

} // namespace
} // namespace oribel

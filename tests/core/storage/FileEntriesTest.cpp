// Writing and reading entries of folders that hold files nobody planned: links, pipes, devices, folders
// that forbid changes. Temporaries that never outlive their writer, even one ended by a signal.
#include "storage/FileOps.h"

#include "support/TempDirectory.h"
#include "support/UnwritableDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace oribel {
namespace {

namespace fs = std::filesystem;

class FileEntries : public test::TempDirectoryTest {};

TEST_F(FileEntries, ReplacingARegularFileNeverWritesThroughAnythingElse) {
    // The link case points here, so a write that followed the link would change this text. It is
    // read again after each case.
    const fs::path outside = writeFile("ailleurs.txt", "à garder\r\n");
    const struct Case {
        const char* name;
        std::function<void(const fs::path&)> make; // what stands under the name before
        ReplaceStatus status;
    } cases[] = {
        {"new file", [](const fs::path&) {}, ReplaceStatus::Replaced},
        {"regular file", [](const fs::path& p) { test::writeBytes(p, "ancien rapport, plus long\r\n"); },
         ReplaceStatus::Replaced},
        {"link to a file", [&](const fs::path& p) { fs::create_symlink(outside, p); }, ReplaceStatus::Symlink},
        {"dangling link", [&](const fs::path& p) { fs::create_symlink(dir() / "absent.txt", p); },
         ReplaceStatus::Symlink},
        {"directory", [](const fs::path& p) { fs::create_directory(p); }, ReplaceStatus::NotRegular},
        {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, ReplaceStatus::NotRegular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir() / "DUPONT.txt";
        // Clears what the previous case left. Given a link, remove_all deletes the link itself, so
        // ailleurs.txt survives.
        fs::remove_all(path);
        c.make(path);
        // Unlike status, symlink_status does not follow links, so a dangling link is seen as a
        // link and not as a missing file.
        const fs::file_type before = fs::symlink_status(path).type();
        EXPECT_EQ(replaceRegularFile(path, "nouveau\r\n"), c.status);
        if (c.status == ReplaceStatus::Replaced) {
            EXPECT_EQ(test::readBytes(path), "nouveau\r\n");
        } else {
            // A refused name must still hold the same kind of entry: a link replaced by a regular
            // file would show here.
            EXPECT_EQ(fs::symlink_status(path).type(), before);
        }
        EXPECT_EQ(test::readBytes(outside), "à garder\r\n");
        // Holds for all cases, since the "new file" case creates DUPONT.txt too. Capitals come
        // before small letters in byte order, hence DUPONT.txt first.
        EXPECT_EQ(entries(), (std::vector<std::string>{"DUPONT.txt", "ailleurs.txt"})) << "no temporary left";
    }
}

TEST_F(FileEntries, ReplacingKeepsThePermissionsAndFailsWholeInAFolderThatForbidsIt) {
    const fs::path path = writeFile("DUPONT.txt", "ancien\r\n");
    ::chmod(path.c_str(), 0600);
    ASSERT_EQ(replaceRegularFile(path, "second\r\n"), ReplaceStatus::Replaced);
    // The content is new but the mode is still the 0600 set above, so a private file does not
    // become readable by others when it is rewritten.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // Stays in scope to the end of the test, because the checks below need a folder that refuses
    // changes. If that state cannot be set up, failure() holds the reason and the rest is skipped.
    const test::UnwritableDirectory locked(dir());
    if (!locked.failure().empty())
        GTEST_SKIP() << locked.failure();
    EXPECT_EQ(replaceRegularFile(path, "troisième\r\n"), ReplaceStatus::Failed);
    // The failed call leaves the text of the previous successful one, neither emptied nor partly
    // overwritten.
    EXPECT_EQ(test::readBytes(path), "second\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"DUPONT.txt"});
    // DUPONT.txt exists and its owner may write it, yet the answer is Forbidden: the question is
    // whether a new entry can be made in its folder.
    EXPECT_EQ(createAccessBeside(path), CreateAccess::Forbidden);
}

TEST_F(FileEntries, CreateAccessTellsAMissingFolderFromAWritableOne) {
    EXPECT_EQ(createAccessBeside(dir() / "export.csv"), CreateAccess::Allowed);
    EXPECT_EQ(entries(), std::vector<std::string>{}) << "the probe is removed";
    EXPECT_EQ(createAccessBeside(dir() / "absent" / "export.csv"), CreateAccess::NoFolder);
    writeFile("fichier", "x");
    // A regular file standing where the folder should be gives the same answer as a folder that
    // does not exist.
    EXPECT_EQ(createAccessBeside(dir() / "fichier" / "export.csv"), CreateAccess::NoFolder);
}

TEST_F(FileEntries, APrefixIsReadOnlyFromRegularFilesAndNeverBlocks) {
    writeFile("Martin", "WORIBEL;F;00;Seconde;14/05/22;2\r\n");
    writeFile("court", "WOR");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait forever and
    // hang the test.
    ASSERT_EQ(::mkfifo((dir() / "tuyau").c_str(), 0644), 0);
    // An endless device behind a link: the refusal has to go by what the link leads to, since a
    // link to a regular file is accepted below.
    fs::create_symlink("/dev/zero", dir() / "zero");
    fs::create_symlink(dir() / "Martin", dir() / "lien");
    // A link to itself can never be resolved. It is reported as ReadError, not as Missing, because
    // an entry does stand under that name.
    fs::create_symlink(dir() / "boucle", dir() / "boucle");
    fs::create_directory(dir() / "dossier");
    const struct Case {
        const char* name;
        ReadFailure failure;
        std::string bytes;
    } cases[] = {
        {"Martin", ReadFailure::None, "WORIBE"}, {"court", ReadFailure::None, "WOR"},
        {"lien", ReadFailure::None, "WORIBE"},   {"tuyau", ReadFailure::NotRegular, ""},
        {"zero", ReadFailure::NotRegular, ""},   {"dossier", ReadFailure::NotRegular, ""},
        {"absent", ReadFailure::Missing, ""},    {"boucle", ReadFailure::ReadError, ""},
    };
    std::vector<std::string> names;
    for (const Case& c : cases) {
        // Six bytes are asked for, so the line in Martin is cut to "WORIBE". The file court holds
        // three, and a shorter answer is not a failure.
        const FileContent read = readFilePrefix(dir() / c.name, 6);
        EXPECT_EQ(read.failure, c.failure) << c.name;
        EXPECT_EQ(read.bytes, c.bytes) << c.name;
        names.push_back(c.name);
    }
    // Read many at a time, each name keeps its own answer.
    for (const unsigned inFlight : {1u, 3u, 64u}) {
        const std::vector<FileContent> reads = readFilePrefixes(dir(), names, 6, inFlight);
        ASSERT_EQ(reads.size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(reads[i].failure, cases[i].failure) << names[i] << " " << inFlight;
            EXPECT_EQ(reads[i].bytes, cases[i].bytes) << names[i] << " " << inFlight;
        }
    }
    const std::vector<FileContent> noFolder = readFilePrefixes(dir() / "absent", {"Martin"}, 6, 4);
    // A folder that cannot be opened still yields one result per name, so callers can index the
    // answers by name without checking for a shorter list.
    ASSERT_EQ(noFolder.size(), 1u);
    EXPECT_EQ(noFolder[0].failure, ReadFailure::Missing);
}

TEST_F(FileEntries, AListingGivesEachEntryWithItsSizeAndTimeToTheNanosecond) {
    writeFile("Martin", "WORIBEL;F;00;Seconde;14/05/22;2\r\n");
    // UTIME_OMIT leaves the access time as it is. The modification time ends in 789 nanoseconds,
    // so a listing that rounded to microseconds would give 123,456,000 and fail.
    const struct timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123'456'789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir() / "Martin").c_str(), times, 0), 0);
    // Created after Martin's time was set, so the link has a time and size of its own. The listing
    // must give those of the file it leads to.
    fs::create_symlink(dir() / "Martin", dir() / "lien");
    fs::create_symlink(dir() / "absent", dir() / "perdu");
    fs::create_symlink(dir() / "boucle", dir() / "boucle");
    fs::create_directory(dir() / "dossier");
    ASSERT_EQ(::mkfifo((dir() / "tuyau").c_str(), 0644), 0);

    const auto listed = listDirectory(dir());
    ASSERT_TRUE(listed);
    std::map<std::string, DirectoryEntry> byName;
    for (const DirectoryEntry& entry : *listed)
        byName[entry.name] = entry;
    const struct {
        const char* name;
        ReadFailure failure;
    } cases[] = {
        {"Martin", ReadFailure::None},      {"lien", ReadFailure::None},          {"perdu", ReadFailure::Missing},
        {"boucle", ReadFailure::ReadError}, {"dossier", ReadFailure::NotRegular}, {"tuyau", ReadFailure::NotRegular},
    };
    // Checked before the lookups below, because operator[] on the map adds a default entry for a
    // name the listing missed.
    EXPECT_EQ(byName.size(), std::size(cases));
    for (const auto& c : cases)
        EXPECT_EQ(byName[c.name].failure, c.failure) << c.name;
    for (const char* name : {"Martin", "lien"}) {
        // The line written to Martin has 31 characters plus CR and LF, 33 bytes in all.
        EXPECT_EQ(byName[name].size, 33u) << name;
        EXPECT_EQ(byName[name].mtimeSeconds, 1'700'000'000) << name;
        EXPECT_EQ(byName[name].mtimeNanoseconds, 123'456'789) << name;
    }
    // A folder that cannot be listed gives no list at all, which a caller can tell from an empty
    // folder.
    EXPECT_FALSE(listDirectory(dir() / "absent"));
}

TEST_F(FileEntries, KindsAndIdentitiesOfEntries) {
    const fs::path file = writeFile("Resultat.par", "x");
    fs::create_hard_link(file, dir() / "copie.csv");
    fs::create_symlink(file, dir() / "lien.csv");
    fs::create_directory(dir() / "dossier");
    EXPECT_EQ(entryKind(file), EntryKind::Regular);
    // entryKind describes the link itself, while fileIdentity below follows it to the file. Code
    // that compares two paths by identity therefore sees a link and its target as one file.
    EXPECT_EQ(entryKind(dir() / "lien.csv"), EntryKind::Symlink);
    EXPECT_EQ(entryKind(dir() / "dossier"), EntryKind::Directory);
    EXPECT_EQ(entryKind("/dev/null"), EntryKind::Other);
    EXPECT_EQ(entryKind(dir() / "absent"), EntryKind::Missing);
    // A hard link is a second name for the same file, so the identity cannot depend on the path.
    EXPECT_EQ(fileIdentity(dir() / "copie.csv"), fileIdentity(file));
    EXPECT_EQ(fileIdentity(dir() / "lien.csv"), fileIdentity(file));
    // An identity that came out the same, or empty, for all paths would pass the two equalities
    // above but fail here.
    EXPECT_NE(fileIdentity(dir() / "dossier"), fileIdentity(file));
    EXPECT_FALSE(fileIdentity(dir() / "absent"));
}

class TemporaryFiles : public test::TempDirectoryTest {};

TEST_F(TemporaryFiles, AreRemovedUnlessCommittedAndThenTakeTheTargetsPlace) {
    const fs::path target = writeFile("fiches.csv", "ancien\r\n");
    ::chmod(target.c_str(), 0640);
    {
        // The braces end this object's life without a commit, and its destructor has to delete the
        // file.
        auto temporary = TemporaryFile::create(target);
        ASSERT_TRUE(temporary);
        // The temporary sits beside its target because a rename can replace a file in one step
        // only within one file system.
        EXPECT_EQ(temporary->path().parent_path(), dir());
        EXPECT_TRUE(temporary->path().filename().string().starts_with(".fiches.csv.oribel-tmp."));
        std::ofstream(temporary->path()) << "abandonné";
    }
    EXPECT_EQ(entries(), std::vector<std::string>{"fiches.csv"});
    EXPECT_EQ(test::readBytes(target), "ancien\r\n");

    auto temporary = TemporaryFile::create(target);
    ASSERT_TRUE(temporary);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before commit puts it in place.
    std::ofstream(temporary->path()) << "nouveau\r\n";
    ASSERT_TRUE(temporary->commit());
    EXPECT_EQ(test::readBytes(target), "nouveau\r\n");
    // The new file carries the 0640 given to the old one, not the mode the temporary was created
    // with.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The object is still in scope here, so it was commit, not the destructor, that made the
    // temporary name disappear.
    EXPECT_EQ(entries(), std::vector<std::string>{"fiches.csv"});
    EXPECT_FALSE(TemporaryFile::create(dir() / "absent" / "fiches.csv"));
}

// A process ended from the terminal or by the system takes its temporaries with it, and still ends as
// the signal says; a signal it was told to ignore stays ignored.
TEST_F(TemporaryFiles, SignalsRemoveThemThenEndTheProcess) {
    const struct Case {
        int signal;
        bool ignored;
    } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::strsignal(c.signal) + std::string(c.ignored ? ", ignored" : ""));
        // The signal is raised in a child because it is meant to kill the process, which would
        // otherwise be the test program.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Set before the handlers are installed: removeTemporariesOnSignals must notice that
            // the signal is already ignored and leave it so, as for a program started with nohup.
            if (c.ignored)
                std::signal(c.signal, SIG_IGN);
            removeTemporariesOnSignals();
            // Two are alive at once, so clean-up that remembered just the latest temporary would
            // leave one behind.
            auto first = TemporaryFile::create(dir() / "fiches.csv");
            auto second = TemporaryFile::create(dir() / "Oribel.Ini");
            std::ofstream(first->path()) << "à moitié écrit";
            ::raise(c.signal);
            // Only an ignored signal gets here: keep the temporaries to tell it apart.
            ::_exit(::access(first->path().c_str(), F_OK) == 0 && ::access(second->path().c_str(), F_OK) == 0 ? 3 : 4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        if (c.ignored) {
            // Code 3 means the child outlived the signal with both files in place; 4 means at
            // least one was gone.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
        } else {
            // The parent must see death by that very signal. A handler that cleaned up and then
            // called exit would remove the files but fail this check.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
            EXPECT_EQ(entries(), std::vector<std::string>{});
        }
        // In the ignored case the child left through _exit, which runs no destructors, so its two
        // temporaries are still here and would upset a later case.
        for (const auto& name : entries())
            fs::remove(dir() / name);
    }
}

} // namespace
} // namespace oribel

// Tests of reading and writing Windows-1252 text files line by line.
#include "storage/TextFile.h"

#include "storage/TextCodec.h"
#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace oribel {
namespace {

using Lines = std::vector<std::string>;

// Supplies dir() and writeFile(), whose result is handed straight to readTextLines as the path to
// read.
class TextFileTest : public test::TempDirectoryTest {};

// A line end closes a line and does not open another: "a\nb\n" is two lines, "\r\n" is one empty
// line and no bytes at all are no lines.
TEST_F(TextFileTest, SplitsLinesWhateverTheLineEnds) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}}, // last line without newline
        {"a\nb\r", {"a", "b"}}, // last line ended by a lone CR
        {"\r\n", {""}},
        {"a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"x\ry\r\r\n", {"x\ry\r"}}, // only the CR before LF goes
        {"\xE9t\xE9 \x80\r\n\x9C", {"\u00E9t\u00E9 \u20AC", "\u0153"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The same bytes go through the in-memory decoder and through a file, so the two ways in
        // must split alike.
        EXPECT_EQ(decodeLines(c.bytes), c.lines);
        const auto read = readTextLines(writeFile("lines.txt", c.bytes));
        // ASSERT leaves the test here, before an empty optional is dereferenced.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.lines);
    }
}

TEST_F(TextFileTest, UnreadablePathsGiveNothing) {
    EXPECT_FALSE(readTextLines(dir() / "missing.txt").has_value());
    EXPECT_FALSE(readTextLines(dir() / "missing" / "file.txt").has_value());
    EXPECT_FALSE(readTextLines(dir()).has_value());
}

// Station files that are pipes, devices or far too large for their kind.
class TextFileKindsTest : public TextFileTest {
protected:
    void SetUp() override {
        // The base comes first because everything below is created under dir().
        TextFileTest::SetUp();
        ASSERT_EQ(::mkfifo((dir() / "pipe").c_str(), 0644), 0);
        std::filesystem::create_symlink("/dev/zero", dir() / "zero");
        std::filesystem::create_symlink("/dev/null", dir() / "null");
        std::filesystem::create_directory(dir() / "folder");
        writeFile("small.txt", "a\r\nb\r\n");
        std::filesystem::create_symlink(dir() / "small.txt", dir() / "link.txt");
        // Each bound gets a file of exactly that size and one a byte larger, which shows that the
        // bound itself is still accepted.
        sparseFile("data-limit", MaxDataFileSize);
        sparseFile("data-over", MaxDataFileSize + 1);
        sparseFile("settings-limit", MaxSettingsFileSize);
        sparseFile("settings-over", MaxSettingsFileSize + 1);
    }

    // A file of `size` zero bytes that takes no room on disk.
    void sparseFile(const std::string& name, std::uintmax_t size) const {
        const int fd = ::open((dir() / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        // Extending an empty file with ftruncate leaves a hole that reads as zeros, so the size is
        // real for stat and read without any data being written.
        ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
        ::close(fd);
    }
};

TEST_F(TextFileKindsTest, ReadsOnlyRegularFilesWithinTheirBound) {
    // Links are followed and judged by their target: "null" leads to a device and is refused,
    // "link.txt" leads to a regular file and is read.
    const struct {
        std::string name;
        bool read;
    } cases[] = {
        {"pipe", false}, // would wait for a writer
        {"zero", false}, // would read without end
        {"null", false},      {"folder", false},   {"data-over", false},
        {"data-limit", true}, {"small.txt", true}, {"link.txt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = dir() / c.name;
        // The lambda returns its verdict instead of using EXPECT, because a failure recorded in
        // another process would not reach the results of this one.
        test::expectInBoundedChild([&] { return readTextLines(path).has_value() == c.read; });
    }
    EXPECT_EQ(readTextLines(dir() / "link.txt"), (Lines{"a", "b"}));
}

// The table also fixes the order of the bounds: "data-limit" is too large for settings and
// "data-over" fits the records bound. A path that goes through a file, as "small.txt/file.txt"
// does, counts as missing. The last two cases use the 6 bytes of "a\r\nb\r\n": a bound of 6 reads
// them and 5 does not.
TEST_F(TextFileKindsTest, SaysWhyAFileWasNotRead) {
    const struct {
        std::string name;
        std::uintmax_t bound;
        ReadFailure failure;
    } cases[] = {
        {"pipe", MaxSettingsFileSize, ReadFailure::NotRegular},
        {"zero", MaxRecordsFileSize, ReadFailure::NotRegular},
        {"folder", MaxSettingsFileSize, ReadFailure::NotRegular},
        {"missing", MaxSettingsFileSize, ReadFailure::Missing},
        {"missing/file.txt", MaxSettingsFileSize, ReadFailure::Missing},
        {"small.txt/file.txt", MaxSettingsFileSize, ReadFailure::Missing},
        {"settings-over", MaxSettingsFileSize, ReadFailure::TooLarge},
        {"data-limit", MaxSettingsFileSize, ReadFailure::TooLarge},
        {"settings-limit", MaxSettingsFileSize, ReadFailure::None},
        {"data-over", MaxRecordsFileSize, ReadFailure::None},
        {"link.txt", 6, ReadFailure::None},
        {"link.txt", 5, ReadFailure::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " / " + std::to_string(c.bound));
        const std::filesystem::path path = dir() / c.name;
        test::expectInBoundedChild([&] {
            // Starts at a value that no case expects, so readTextLines has to set it, to None on
            // success as well.
            ReadFailure failure = ReadFailure::ReadError;
            const auto lines = readTextLines(path, c.bound, failure);
            return failure == c.failure && lines.has_value() == (c.failure == ReadFailure::None);
        });
    }
}

TEST_F(TextFileKindsTest, StopsReadingAtTheBoundWhateverTheSizeSaid) {
    // Files of /proc announce a size of 0 and still hold more.
    ReadFailure failure = ReadFailure::None;
    // The announced size of 0 passes a check made before reading, so only a count kept while
    // reading can give TooLarge at 16 bytes.
    EXPECT_FALSE(readTextLines("/proc/self/maps", 16, failure));
    EXPECT_EQ(failure, ReadFailure::TooLarge);
    EXPECT_TRUE(readTextLines("/proc/self/maps", MaxDataFileSize, failure));
    // The variable still held TooLarge from the first call, so a successful read must reset it.
    EXPECT_EQ(failure, ReadFailure::None);
}

TEST_F(TextFileKindsTest, UnreadableFileIsAReadError) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    // Removing the permissions blocks the opening but not the lookup, which depends on the folder;
    // the file is therefore found and the failure is ReadError, not Missing.
    std::filesystem::permissions(dir() / "small.txt", std::filesystem::perms::none);
    ReadFailure failure = ReadFailure::None;
    EXPECT_FALSE(readTextLines(dir() / "small.txt", MaxSettingsFileSize, failure));
    EXPECT_EQ(failure, ReadFailure::ReadError);
}

// Random bytes, lines ended at random by LF or CR LF: every byte other than the line ends survives a
// read and a CR LF write.
TEST_F(TextFileTest, BinaryDataReadsAndWritesBackUnchanged) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated. It also
    // settles the last line, which must not be empty: it has no line end, and the reader would
    // then count 299 lines.
    std::mt19937 random(1234);
    std::string bytes;
    Lines rawLines;
    for (int i = 0; i < 300; ++i) {
        std::string line;
        const int length = static_cast<int>(random() % 40);
        for (int j = 0; j < length; ++j) {
            char b;
            // Draws again until the byte is neither CR nor LF. An LF would split the line, and a
            // CR in last place would be dropped with the line end.
            do
                b = static_cast<char>(random() % 256);
            while (b == '\r' || b == '\n');
            line += b;
        }
        rawLines.push_back(line);
        bytes += line;
        if (i < 299)
            bytes += random() % 2 ? "\r\n" : "\n";
    }
    std::string crLf;
    for (const auto& line : rawLines)
        crLf += line + "\r\n";

    const auto read = readTextLines(writeFile("junk.bin", bytes));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), rawLines.size());
    EXPECT_EQ((*read)[7], decodeWindows1252(rawLines[7]));
    // The mixed line ends are gone after reading, so the result is compared with a copy ended by
    // CR LF throughout, the last line included.
    EXPECT_EQ(encodeLinesCrLf(*read), crLf);
}

TEST_F(TextFileTest, EncodesEveryLineWithCrLf) {
    // No lines give no bytes, while one empty line gives a CR LF; this difference is what lets the
    // reader tell the two apart.
    EXPECT_EQ(encodeLinesCrLf({}), "");
    EXPECT_EQ(encodeLinesCrLf({""}), "\r\n");
    EXPECT_EQ(encodeLinesCrLf({"\u00E9t\u00E9", "\u20AC", "\u65E5"}), "\xE9t\xE9\r\n\x80\r\n?\r\n");
}

// The final CR LF closes the last line, so {"a", ""} becomes "a\r\n\r\n" and comes back as two
// lines, not one or three.
TEST_F(TextFileTest, WrittenLinesReadBackIncludingTrailingEmptyLines) {
    const Lines cases[] = {
        {},
        {""},
        {"a", ""},
        {"Nom=\u00C9lise", "", "Classe=3\u00E8me", ""},
    };
    for (const auto& lines : cases) {
        const auto read = readTextLines(writeFile("round.txt", encodeLinesCrLf(lines)));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, lines);
    }
}

} // namespace
} // namespace oribel

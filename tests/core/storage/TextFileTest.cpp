// Tests of reading and writing Windows-1252 text files line by line.
#include "storage/TextFile.h"

#include "storage/TextCodec.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <random>

namespace oribel {
namespace {

using Lines = std::vector<std::string>;

class TextFileTest : public test::TempDirectoryTest {};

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
        EXPECT_EQ(decodeLines(c.bytes), c.lines);
        const auto read = readTextLines(writeFile("lines.txt", c.bytes));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.lines);
    }
}

TEST_F(TextFileTest, UnreadablePathsGiveNothing) {
    EXPECT_FALSE(readTextLines(dir() / "missing.txt").has_value());
    EXPECT_FALSE(readTextLines(dir() / "missing" / "file.txt").has_value());
    EXPECT_FALSE(readTextLines(dir()).has_value());
}

// Random bytes, lines ended at random by LF or CR LF: every byte other than the line ends survives a
// read and a CR LF write.
TEST_F(TextFileTest, BinaryDataReadsAndWritesBackUnchanged) {
    std::mt19937 random(1234);
    std::string bytes;
    Lines rawLines;
    for (int i = 0; i < 300; ++i) {
        std::string line;
        const int length = static_cast<int>(random() % 40);
        for (int j = 0; j < length; ++j) {
            char b;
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
    EXPECT_EQ(encodeLinesCrLf(*read), crLf);
}

TEST_F(TextFileTest, EncodesEveryLineWithCrLf) {
    EXPECT_EQ(encodeLinesCrLf({}), "");
    EXPECT_EQ(encodeLinesCrLf({""}), "\r\n");
    EXPECT_EQ(encodeLinesCrLf({"\u00E9t\u00E9", "\u20AC", "\u65E5"}), "\xE9t\xE9\r\n\x80\r\n?\r\n");
}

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

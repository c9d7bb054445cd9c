// Checks of the activity and trades files shipped in data/ (kiosque.txt, Autodoc.txt, Metiers.txt).
// The files are read here byte by byte, independently of the station's loaders: Windows-1252 holds
// one byte per character, so a line's width in columns is its length in bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// The widest line of a text report (its rules are 75 characters) and the text that the EAR and
// EAR5 text reports write before each field on the same line.
constexpr std::size_t kReportWidth = 75;

struct Field {
    const char* name;
    std::string prefix; // what the text report writes before the field on the same line
};

struct ShippedFile {
    const char* name;
    std::size_t headerLines;   // line 1 (the count) and the free lines before the first record
    const char* recordLabel;   // first word of each record's free line: "<label> NN - <category>"
    int minimumEntries;
    std::vector<Field> fields; // the three text lines of a record, after its free line
    std::set<std::string> categories;
};

const std::set<std::string> kEppCategories = {
    "CONCRET-MANUEL",       "CONCRET-TECHNIQUE", "INTELLECTUEL-SCIENCES", "INTELLECTUEL-LETTRES",
    "ART-PLASTIQUE",        "ART-SPECTACLE",     "SOCIAL-SOIN",           "SOCIAL-AIDE",
    "COMMERCE",             "COMMANDEMENT",      "BUREAU-ADMINISTRATION", "BUREAU-GESTION"};

const std::set<std::string> kEpp5Categories = {"MANUEL",      "TECHNIQUE", "SOINS",
                                               "SOCIAL-AIDE", "VENTE",     "TRAVAIL DE BUREAU"};

// "Activité" and "Métier" in Windows-1252.
const std::vector<ShippedFile> kFiles = {
    {"kiosque.txt", 9, "Activit\xE9", 40,
     {{"activity", " >>- "}, {"Kiosque domain", "   Domaine : "}, {"advice", " Conseils : "}},
     kEppCategories},
    {"Autodoc.txt", 9, "Activit\xE9", 40,
     {{"activity", " >>- "}, {"Autodoc shelf", "    Casier : "}, {"advice", " Conseils : "}},
     kEppCategories},
    {"Metiers.txt", 8, "M\xE9tier", 50,
     {{"trade", " >>- "}, {"first diploma line", "Formation(s) possible(s) : "}, {"second diploma line", ""}},
     kEpp5Categories},
};

// Test names and failure messages show the file's name.
void PrintTo(const ShippedFile& file, std::ostream* os) { *os << file.name; }

// The rating table of the questionnaires holds 60 answers.
constexpr int kQuestionnaireCapacity = 60;

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned byteAt(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Lines of a file whose every line ends with CR LF (checked separately).
std::vector<std::string> crlfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// The leading number of a line's first field, as the loaders take it ("58 métiers" gives 58).
int leadingNumber(const std::string& line) {
    int n = 0;
    for (std::size_t i = 0; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
        n = n * 10 + (line[i] - '0');
    return n;
}

class ShippedDataFile : public testing::TestWithParam<ShippedFile> {
protected:
    void SetUp() override {
        bytes_ = readBytes(std::filesystem::path(ORIBEL_SOURCE_DATA) / GetParam().name);
        ASSERT_FALSE(bytes_.empty()) << GetParam().name << " is missing or empty in data/";
        lines_ = crlfLines(bytes_);
    }

    std::string bytes_;
    std::vector<std::string> lines_;
};

TEST_P(ShippedDataFile, HoldsOnlyWindows1252TextThatTheDosConversionLeavesAlone) {
    // Codes that Windows-1252 leaves undefined, and those that ConversionDos turns into other letters
    // (an en dash would read as "û", an ellipsis as "à").
    const std::set<unsigned> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    const std::set<unsigned> convertedByDos = {0x80, 0x82, 0x83, 0x85, 0x87, 0x88, 0x89,
                                               0x8A, 0x8B, 0x8C, 0x93, 0x96, 0x97, 0x98};
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        const unsigned b = byteAt(bytes_, i);
        SCOPED_TRACE("byte " + std::to_string(i) + " of " + GetParam().name);
        EXPECT_FALSE(undefined.count(b)) << "undefined Windows-1252 code " << b;
        EXPECT_FALSE(convertedByDos.count(b)) << "code " << b << " is changed by ConversionDos";
        EXPECT_FALSE(b < 0x20 && b != '\r' && b != '\n') << "control character " << b;
        EXPECT_NE(b, 0x7Fu);
        // UTF-8 left unconverted: "é" would show as "Ã©".
        if (b == 0xC3 && i + 1 < bytes_.size()) {
            EXPECT_FALSE(byteAt(bytes_, i + 1) >= 0x80 && byteAt(bytes_, i + 1) <= 0xBF) << "UTF-8 sequence";
        }
    }
}

TEST_P(ShippedDataFile, EndsEveryLineWithCarriageReturnAndLineFeed) {
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (bytes_[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes_.size() && bytes_[i + 1] == '\n') << "lone CR at byte " << i;
        }
        if (bytes_[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes_[i - 1] == '\r') << "LF without CR at byte " << i;
        }
    }
    EXPECT_EQ(bytes_.substr(bytes_.size() - 2), "\r\n") << "the last line has no line end";
}

TEST_P(ShippedDataFile, DeclaresExactlyTheRecordsItHolds) {
    const ShippedFile& file = GetParam();
    ASSERT_GT(lines_.size(), file.headerLines);
    const int declared = leadingNumber(lines_[0]);
    const std::size_t recordLines = lines_.size() - file.headerLines;
    EXPECT_EQ(recordLines % 4, 0u) << "a record is four lines";
    EXPECT_EQ(static_cast<std::size_t>(declared), recordLines / 4) << "line 1 reads \"" << lines_[0] << "\"";
    EXPECT_GE(declared, file.minimumEntries);
    EXPECT_LE(declared, kQuestionnaireCapacity);
}

TEST_P(ShippedDataFile, KeepsCommasOutOfTheLinesReadAsOneField) {
    // Line 1, the free lines of the header and the first line of each record end at a comma for the
    // loaders; a comma there would shift every later line of the file.
    const ShippedFile& file = GetParam();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const bool singleField = i < file.headerLines || (i - file.headerLines) % 4 == 0;
        if (singleField) {
            EXPECT_EQ(lines_[i].find(','), std::string::npos) << "line " << i + 1 << ": " << lines_[i];
        }
    }
}

TEST_P(ShippedDataFile, FillsEveryFieldWithinTheReportWidth) {
    const ShippedFile& file = GetParam();
    for (std::size_t i = 0; i < lines_.size(); ++i)
        EXPECT_LE(lines_[i].size(), kReportWidth) << "line " << i + 1 << ": " << lines_[i];
    for (std::size_t start = file.headerLines; start + 4 <= lines_.size(); start += 4) {
        for (std::size_t f = 0; f < file.fields.size(); ++f) {
            const std::string& text = lines_[start + 1 + f];
            const Field& field = file.fields[f];
            SCOPED_TRACE("line " + std::to_string(start + 2 + f) + ", " + field.name + ": " + text);
            ASSERT_FALSE(text.empty());
            EXPECT_NE(text.front(), ' ');
            EXPECT_NE(text.back(), ' ');
            EXPECT_LE(field.prefix.size() + text.size(), kReportWidth);
        }
    }
}

TEST_P(ShippedDataFile, NumbersItsRecordsAndCoversEveryCategory) {
    const ShippedFile& file = GetParam();
    std::set<std::string> seen;
    int expected = 1;
    for (std::size_t start = file.headerLines; start < lines_.size(); start += 4, ++expected) {
        const std::string& free = lines_[start];
        SCOPED_TRACE("line " + std::to_string(start + 1) + ": " + free);
        const std::string label = file.recordLabel + std::string(" ");
        ASSERT_EQ(free.compare(0, label.size(), label), 0);
        const std::size_t dash = free.find(" - ", label.size());
        ASSERT_NE(dash, std::string::npos);
        EXPECT_EQ(std::stoi(free.substr(label.size(), dash - label.size())), expected);
        const std::string category = free.substr(dash + 3);
        EXPECT_TRUE(file.categories.count(category)) << "unknown category " << category;
        seen.insert(category);
    }
    EXPECT_EQ(seen, file.categories);
}

TEST_P(ShippedDataFile, SaysItIsDemonstrationData) {
    const std::string mark = "Donn\xE9" "es de d\xE9monstration";
    bool found = false;
    for (std::size_t i = 1; i < GetParam().headerLines; ++i)
        found = found || lines_[i].find(mark) != std::string::npos;
    EXPECT_TRUE(found);
}

TEST_P(ShippedDataFile, SpeaksToThePupilAsTheScreensDoWithVous) {
    // The words of "tu" ("Demande-toi si tu aimes...", "Garde tes dessins"), "t'" included; letters are
    // ASCII or the accented letters of Windows-1252 (0xC0 and above).
    const std::set<std::string> familiar = {"tu", "toi", "te", "ta", "ton", "tes", "tien", "tienne", "tiens"};
    auto isLetter = [](unsigned char c) { return std::isalpha(c) || c >= 0xC0; };
    for (std::size_t i = GetParam().headerLines; i < lines_.size(); ++i) {
        const std::string& line = lines_[i];
        for (std::size_t start = 0; start < line.size();) {
            if (!isLetter(static_cast<unsigned char>(line[start]))) {
                ++start;
                continue;
            }
            std::size_t end = start;
            std::string word;
            for (; end < line.size() && isLetter(static_cast<unsigned char>(line[end])); ++end)
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(line[end])));
            // "t'" but not the "-t-" of "a-t-il".
            const bool elided = word == "t" && end < line.size() && line[end] == '\'';
            EXPECT_FALSE(familiar.count(word) || elided) << "line " << i + 1 << ": " << line;
            start = end;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedData, ShippedDataFile, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<ShippedFile>& info) {
                             std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });

} // namespace

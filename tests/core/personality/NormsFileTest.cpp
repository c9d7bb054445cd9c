// Tests of the norms file: population keys, class placement, block reading, damaged files and the two
// shipped demonstration files.
#include "personality/NormsFile.h"

#include "storage/TextCodec.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace oribel {
namespace {

// Lines joined with CR LF, in Windows-1252.
std::string etl(const std::vector<std::string>& utf8Lines) {
    std::string bytes;
    // The last line gets its CR LF too, which the readers rely on: a block whose final line has no
    // line end counts as cut short.
    for (const auto& line : utf8Lines)
        bytes += encodeWindows1252(line) + "\r\n";
    return bytes;
}

// An EPP block as the norm builder writes it, category k having the limits k + 0.5, k + 3.5, k + 6.5,
// k + 9.5 unless `firstLimit` replaces the first field of every line.
std::vector<std::string> eppBlock(const std::string& key, const std::string& title,
                                  const std::string* firstLimit = nullptr) {
    // Layout that the damaged-file tests index into: 0 is the key line, 1 the heading, k + 1 the
    // line of category k, and 14 the blank line at the end.
    std::vector<std::string> lines = {key + "," + title,
                                      " Répartition en 5 groupes         1 (10%)  2 (20%)  3 (40%)  4 (20%)  5 (10%)"};
    for (int k = 1; k <= 12; ++k) {
        char line[128];
        // The string made by to_string lives until the end of the whole call, so its c_str() is
        // still valid while snprintf reads it. A null firstLimit means the usual k.5, which is
        // different from a pointer to an empty string.
        std::snprintf(line, sizeof line, "Categorie %d,    %s,    %5.1f,    %5.1f,    %5.1f", k,
                      firstLimit ? firstLimit->c_str() : (std::to_string(k) + ".5").c_str(), k + 3.5, k + 6.5, k + 9.5);
        lines.push_back(line);
    }
    lines.push_back("");
    return lines;
}

// Lets a test write a file as a sum of blocks. The left operand must be spelled as a vector,
// because a bare braced list cannot stand there. Taking it by value leaves the caller's block
// unchanged.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The key joins FIL or GAR to 43, SPT or NON according to the situation, and the values key adds
// VALEUR to it. The situation has to match a known spelling: 3ème is accepted but 3e is not.
// Without a population both functions return nothing.
TEST(NormsFile, PopulationKeyFromSexAndSituation) {
    struct Case {
        const char* sexe;
        const char* situation;
        std::optional<std::string> key;
        std::optional<std::string> valuesKey;
    } cases[] = {
        {"F", "3ème", "FIL43", "FIL43VALEUR"},      {"G", "3ème", "GAR43", "GAR43VALEUR"},
        {"G", "3Vp", "GAR43", "GAR43VALEUR"},       {"F", "4ème", "FIL43", "FIL43VALEUR"},
        {"G", "Seconde", "GARSPT", "GARSPTVALEUR"}, {"G", "Terminal", "GARSPT", "GARSPTVALEUR"},
        {"F", "Seconde", "FILSPT", "FILSPTVALEUR"}, {"F", "Non", "FILNON", "FILNONVALEUR"},
        {"G", "Non", "GARNON", "GARNONVALEUR"},     {"", "3ème", "GAR43", "GAR43VALEUR"},
        {"", "Seconde", "FILSPT", "FILSPTVALEUR"},  {"G", "Segpa", std::nullopt, std::nullopt},
        {"F", "INS", std::nullopt, std::nullopt},   {"G", "", std::nullopt, std::nullopt},
        {"G", "3e", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sexe) + " " + c.situation);
        EXPECT_EQ(NormsFile::populationKey(c.sexe, c.situation), c.key);
        EXPECT_EQ(NormsFile::valuesKey(c.sexe, c.situation), c.valuesKey);
    }
}

// A score belongs to class 1 plus the number of limits it exceeds. With these limits 0-3 give
// class 1, 4-6 class 2, 7-10 class 3, 11-14 class 4, and 15 and above class 5.
TEST(NormClass, LimitsCutTheScoresIntoFiveClasses) {
    const NormLimits limits{3.5, 6.5, 10.5, 14.5};
    const int expected[27] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    for (int score = 0; score <= 26; ++score)
        EXPECT_EQ(normClass(score, limits), expected[score]) << score;
}

// What decides is the last limit exceeded, not how many are. With 10.5, 6.5, 3.5, 14.5 a score of
// 8 exceeds the second and third, and the third gives class 4. The comparison is strict: 0 does
// not exceed a limit of 0, but 1 does.
TEST(NormClass, LimitsOutOfOrderGiveTheHighestClassExceeded) {
    struct Case {
        NormLimits limits;
        int score;
        int cls;
    } cases[] = {
        {{10.5, 6.5, 3.5, 14.5}, 8, 4}, {{10.5, 6.5, 3.5, 14.5}, 2, 1}, {{0, 6.5, 10.5, 14.5}, 0, 1},
        {{0, 6.5, 10.5, 14.5}, 1, 2},   {{5.5, 5.5, 5.5, 5.5}, 6, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(normClass(c.score, c.limits), c.cls) << c.score;
}

class NormsFileTest : public test::TempDirectoryTest {};

TEST_F(NormsFileTest, ReadsThePupilsBlockAmongOthers) {
    const std::string garTitle = " 120 garçons, élèves de collège (local)";
    // The case of the file name differs between tests, since the lookup has to find the file
    // however it is written. The block sought stands after a heading and among other blocks.
    writeFile("Oribel.etl",
              etl(std::vector<std::string>{"                      ETALONNAGE", "", ""} + eppBlock("GAR43", garTitle) +
                  eppBlock("fil43", " 98 filles") +
                  std::vector<std::string>{"GAR43VALEUR, 120 garçons", " 512 , 433 , 1 , 2 , 3 , 4 , 5 , 6 "}));
    const auto lookup = NormsFile::loadEpp(dir(), "G", "3ème");
    ASSERT_EQ(lookup.status, NormsStatus::Loaded);
    ASSERT_TRUE(lookup.norms);
    EXPECT_EQ(lookup.norms->title, garTitle);
    // Categories count from 1, limits from index 0.
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(lookup.norms->limits[static_cast<std::size_t>(k - 1)],
                  (NormLimits{k + 0.5, k + 3.5, k + 6.5, k + 9.5}));
    // classOf takes the category number from 1. Category 3 has the limits 3.5, 6.5, 9.5 and 12.5,
    // and 7 exceeds two of them, hence class 3.
    EXPECT_EQ(lookup.norms->classOf(3, 7), 3);

    // The key is compared without regard to letter case.
    const auto girls = NormsFile::loadEpp(dir(), "F", "3Vp");
    // The file spells the key fil43, while the population asked for is FIL43.
    ASSERT_EQ(girls.status, NormsStatus::Loaded);
    EXPECT_EQ(girls.norms->title, " 98 filles");

    const auto values = NormsFile::loadValues(dir(), "G", "3ème");
    ASSERT_EQ(values.status, NormsStatus::Loaded);
    // The title is what follows the comma of the key line, its leading space kept. The GAR43 block
    // earlier in the file is not taken for GAR43VALEUR.
    EXPECT_EQ(values.norms->title, " 120 garçons");
    EXPECT_EQ(values.norms->figures, (std::array<int, 8>{512, 433, 1, 2, 3, 4, 5, 6}));
}

TEST_F(NormsFileTest, TitleDosLettersAreConverted) {
    // 0x82 and 0x8A are the DOS "é" and "è"; 0xE9 is the Windows "é".
    std::string bytes = etl(eppBlock("FILSPT", " 40 filles, "));
    // The offset 8 is the length of the text searched for, so the bytes land at the end of the
    // title. The literal is split before the last e because that letter is a hex digit and would
    // otherwise be read as part of the \xE9 escape.
    bytes.insert(bytes.find("filles, ") + 8, "\x82l\x8Aves de lyc\xE9"
                                             "e");
    writeFile("ORIBEL.ETL", bytes);
    const auto lookup = NormsFile::loadEpp(dir(), "F", "Terminal");
    ASSERT_EQ(lookup.status, NormsStatus::Loaded);
    // One title may mix both encodings and still come out as UTF-8.
    EXPECT_EQ(lookup.norms->title, " 40 filles, élèves de lycée");
}

TEST_F(NormsFileTest, EmptyFirstLimitReadsAsZero) {
    const std::string empty;
    writeFile("ORIBEL.ETL", etl(eppBlock("GARNON", " 3 garçons", &empty)));
    const auto lookup = NormsFile::loadEpp(dir(), "G", "Non");
    ASSERT_EQ(lookup.status, NormsStatus::Loaded);
    // Only the first field was replaced, so the other three limits of category 1 keep their usual
    // values.
    EXPECT_EQ(lookup.norms->limits[0], (NormLimits{0, 4.5, 7.5, 10.5}));
    // With a first limit of 0, class 1 holds the score 0 alone and 1 is already in class 2.
    EXPECT_EQ(lookup.norms->classOf(1, 0), 1);
    EXPECT_EQ(lookup.norms->classOf(1, 1), 2);
}

// Two kinds of damage are told apart: a block that ends too early or lacks a limit is cut short,
// while a field that is present but cannot be read is a bad number. A file without the pupil's key
// gives BlockMissing.
TEST_F(NormsFileTest, DamagedFilesGiveNoBlock) {
    std::vector<std::string> good = eppBlock("GAR43", " 10 garçons");
    // Keeps the key line, the heading and categories 1 to 6; the line added next has two limits
    // instead of four.
    std::vector<std::string> cutInCategory7(good.begin(), good.begin() + 8);
    cutInCategory7.push_back("Categorie 7,      7.5,     10.5");
    std::vector<std::string> wordLimit = good;
    wordLimit[5] = "Categorie 4,      4.5,     abc,     10.5,     13.5";
    std::vector<std::string> commaDecimal = good;
    commaDecimal[3] = "Categorie 2,      2.5,     5.5,     8;5,     11.5";
    std::vector<std::string> missingLimit = good;
    // Index 13 is category 12, the last line that counts. The blank line after it must not make up
    // for the missing fourth limit.
    missingLimit[13] = "Categorie 12,      12.5,     15.5,     18.5";

    struct Case {
        const char* name;
        // A std::string and not a C string, because the binary case contains NUL bytes; that is
        // also why it is built with an explicit length.
        std::string bytes;
        NormsStatus status;
    } cases[] = {
        {"empty file", "", NormsStatus::BlockMissing},
        {"other populations only", etl(eppBlock("FIL43", " 10 filles") + eppBlock("GARSPT", " 7")),
         NormsStatus::BlockMissing},
        {"values block only", etl({"GAR43VALEUR, 10 garçons", " 1 , 2 , 3 , 4 , 5 , 6 , 7 , 8 "}),
         NormsStatus::BlockMissing},
        {"key line alone", etl({"GAR43, 10 garçons"}), NormsStatus::BlockCutShort},
        {"cut in category 7", etl(cutInCategory7), NormsStatus::BlockCutShort},
        {"three limits on the last line", etl(missingLimit), NormsStatus::BlockCutShort},
        {"word as a limit", etl(wordLimit), NormsStatus::BadNumber},
        {"decimal comma", etl(commaDecimal), NormsStatus::BadNumber},
        {"binary junk", std::string("\0\xFF\x01,GAR43\r\n\x00\x00", 12), NormsStatus::BlockCutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file is rewritten on each turn, so a case never sees the content of the one
        // before.
        writeFile("ORIBEL.ETL", c.bytes);
        const auto lookup = NormsFile::loadEpp(dir(), "G", "3ème");
        EXPECT_EQ(lookup.status, c.status);
        // Norms are filled in only with the status Loaded; no half-read block reaches the caller.
        EXPECT_FALSE(lookup.norms);
    }
}

// A number cut in the middle can still look like a number: 21.5 without its last two characters
// reads as 21. The line end is therefore the proof that the last limit is whole, and a block
// without it is refused even when no digit is missing.
TEST_F(NormsFileTest, FileCutInsideItsLastLimitIsABlockCutShort) {
    std::vector<std::string> block = eppBlock("GAR43", " 10 garçons");
    block.pop_back(); // the file ends with the line of category 12
    const std::string whole = etl(block);
    // Guards the byte counts used below: 5 spaces, 4 characters of number and 2 of line end make
    // 11. If the format of eppBlock changes, the test stops here instead of cutting in the wrong
    // place.
    ASSERT_EQ(whole.substr(whole.size() - 11), "     21.5\r\n");
    // Dropping 2 bytes removes CR LF, 3 leaves "21.", 4 leaves "21", and 11 leaves nothing after
    // the last comma.
    const auto cut = [&](std::size_t dropped) { return whole.substr(0, whole.size() - dropped); };

    struct Case {
        const char* name;
        std::string bytes;
        NormsStatus status;
    } cases[] = {
        {"whole file", whole, NormsStatus::Loaded},
        {"LF line end", cut(2) + "\n", NormsStatus::Loaded},
        {"cut before the line end", cut(2), NormsStatus::BlockCutShort},
        {"cut after the point", cut(3), NormsStatus::BlockCutShort},
        {"cut inside the number", cut(4), NormsStatus::BlockCutShort},
        {"cut after the comma", cut(11), NormsStatus::BlockCutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("ORIBEL.ETL", c.bytes);
        const auto lookup = NormsFile::loadEpp(dir(), "G", "3ème");
        EXPECT_EQ(lookup.status, c.status);
        if (c.status == NormsStatus::Loaded) {
            // Stops the test before the dereference below if there are no norms.
            ASSERT_TRUE(lookup.norms);
            EXPECT_EQ(lookup.norms->limits[11], (NormLimits{12.5, 15.5, 18.5, 21.5}));
        } else {
            EXPECT_FALSE(lookup.norms);
        }
    }
}

// The rule of the EPP block holds for the values block as well: 370 cut to 37 would pass for a
// figure, so the line must have its end.
TEST_F(NormsFileTest, FileCutInsideItsLastFigureIsABlockCutShort) {
    const std::string whole = etl({"GAR43VALEUR, 10 garçons", " 300 , 310 , 320 , 330 , 340 , 350 , 360 , 370 "});
    // The figure is followed by a space here, so dropping 4 bytes takes the line end, that space
    // and the final 0.
    ASSERT_EQ(whole.substr(whole.size() - 7), " 370 \r\n");
    const auto cut = [&](std::size_t dropped) { return whole.substr(0, whole.size() - dropped); };
    struct Case {
        const char* name;
        std::string bytes;
        NormsStatus status;
    } cases[] = {
        {"whole file", whole, NormsStatus::Loaded},
        {"LF line end", cut(2) + "\n", NormsStatus::Loaded},
        {"cut before the line end", cut(2), NormsStatus::BlockCutShort},
        {"cut inside the figure", cut(4), NormsStatus::BlockCutShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("ORIBEL.ETL", c.bytes);
        const auto lookup = NormsFile::loadValues(dir(), "G", "3ème");
        EXPECT_EQ(lookup.status, c.status);
        if (c.status == NormsStatus::Loaded) {
            ASSERT_TRUE(lookup.norms);
            EXPECT_EQ(lookup.norms->figures[7], 370);
        } else {
            EXPECT_FALSE(lookup.norms);
        }
    }
}

// Tells a station without a norms file from a pupil without a population. A directory that does
// not exist is reported as NoFile too, not thrown as an error.
TEST_F(NormsFileTest, NoFileOrNoPopulationMeansNoComparison) {
    EXPECT_EQ(NormsFile::loadEpp(dir(), "G", "3ème").status, NormsStatus::NoFile);
    EXPECT_EQ(NormsFile::loadValues(dir(), "G", "3ème").status, NormsStatus::NoFile);
    EXPECT_EQ(NormsFile::loadEpp(dir() / "absent", "G", "3ème").status, NormsStatus::NoFile);

    // A directory bearing the right name must not be taken for the norms file. It is removed again
    // so that the real file can be written under that name.
    std::filesystem::create_directory(dir() / "oribel.etl");
    EXPECT_EQ(NormsFile::loadEpp(dir(), "G", "3ème").status, NormsStatus::NoFile);
    std::filesystem::remove(dir() / "oribel.etl");

    writeFile("oribel.ETL", etl(eppBlock("GAR43", " 10 garçons")));
    // The file is present and has a GAR43 block, so the status comes from the pupil's situation
    // alone.
    EXPECT_EQ(NormsFile::loadEpp(dir(), "G", "Segpa").status, NormsStatus::NoPopulation);
    EXPECT_EQ(NormsFile::loadEpp(dir(), "G", "").status, NormsStatus::NoPopulation);
    EXPECT_EQ(NormsFile::loadEpp(dir(), "G", "3ème").status, NormsStatus::Loaded);
}

// A damaged values block affects only its own population: GARNON stands between two unusable
// blocks and still loads.
TEST_F(NormsFileTest, ValuesBlockWithoutItsEightFiguresIsNotUsable) {
    // A population that counted no pupil: the key line alone, followed by the next block.
    // A line with seven figures does not borrow the eighth from the next line.
    writeFile("ORIBEL.ETL", etl({"FILNONVALEUR, 0 filles", "", "GARNONVALEUR, 4 garçons",
                                 " 300 , 310 , 320 , 330 , 340 , 350 , 360 , 370 ", "FIL43VALEUR, 5 filles",
                                 " 300 , 310 , 320 , 330 , 340 , 350 , 360 ", " 8 "}));
    // No figures stand between this key line and the next block, which is reported as a bad number
    // rather than as a short block.
    EXPECT_EQ(NormsFile::loadValues(dir(), "F", "Non").status, NormsStatus::BadNumber);
    EXPECT_EQ(NormsFile::loadValues(dir(), "G", "Non").status, NormsStatus::Loaded);
    // Seven figures followed by a line with an 8: reading on across the line end would find eight
    // numbers and accept the block.
    EXPECT_EQ(NormsFile::loadValues(dir(), "F", "3ème").status, NormsStatus::BlockCutShort);
}

// The shipped files, read as a station reads them.
TEST_F(NormsFileTest, ShippedFilesHoldEveryPopulation) {
    const std::filesystem::path data = ORIBEL_SOURCE_DATA;
    // Each file's boys of collège, as read from it.
    const struct {
        const char* name;
        std::string eppTitle;
        NormLimits concretManuel;
        std::string valuesTitle;
        std::array<int, 8> figures;
    } files[] = {
        {"OribelFrance.etl",
         " des garçons, élèves de collège (étalonnage de démonstration - France)",
         {6.5, 10.5, 15.5, 19.5},
         " garçons, élèves de collège (étalonnage de démonstration - France)",
         {482, 431, 404, 297, 283, 301, 268, 389}},
        {"oribelBelgique.etl",
         " des garçons, élèves du deuxième degré (étalonnage de démonstration - Belgique)",
         {7.5, 11.5, 16.5, 20.5},
         " garçons, élèves du deuxième degré (étalonnage de démonstration - Belgique)",
         {470, 440, 418, 291, 287, 290, 275, 384}},
    };
    for (const auto& file : files) {
        const char* name = file.name;
        SCOPED_TRACE(name);
        // readEpp takes the path and the key directly, so neither the name search nor the
        // population rules play a part here.
        const auto boys = NormsFile::readEpp(data / name, "GAR43");
        ASSERT_EQ(boys.status, NormsStatus::Loaded);
        EXPECT_EQ(boys.norms->title, file.eppTitle);
        // Index 0 is category 1, Concret manuel.
        EXPECT_EQ(boys.norms->limits[0], file.concretManuel);
        const auto boysValues = NormsFile::readValues(data / name, "GAR43VALEUR");
        ASSERT_EQ(boysValues.status, NormsStatus::Loaded);
        EXPECT_EQ(boysValues.norms->title, file.valuesTitle);
        EXPECT_EQ(boysValues.norms->figures, file.figures);

        // The raw bytes are checked as well, because a reader that accepts several line ends and
        // encodings would hide a file saved in the wrong format.
        const std::string bytes = readFile(data / name);
        ASSERT_FALSE(bytes.empty());
        for (std::size_t i = 0; i < bytes.size(); ++i)
            if (bytes[i] == '\n') {
                // i > 0 is tested first, so a file that opens with LF does not read before its
                // first byte. The first bare LF ends the test, which avoids one message per line.
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
            }
        // C3 A9 is é in UTF-8 and E9 is é in Windows-1252. The second check makes sure that
        // accented text is really there, since the first would also pass on a file without
        // accents.
        EXPECT_EQ(bytes.find("\xC3\xA9"), std::string::npos) << "UTF-8 instead of Windows-1252";
        EXPECT_NE(bytes.find("d\xE9monstration"), std::string::npos);

        // Both sexes with each of the three situation groups, which are the keys that
        // populationKey can produce in the test above.
        for (const char* key : {"GAR43", "GARSPT", "FIL43", "FILSPT", "FILNON", "GARNON"}) {
            SCOPED_TRACE(key);
            const auto epp = NormsFile::readEpp(data / name, key);
            ASSERT_EQ(epp.status, NormsStatus::Loaded);
            EXPECT_NE(epp.norms->title.find("démonstration"), std::string::npos);
            // The leading space separates the title from the words put before it, as in "comparée
            // à des filles".
            EXPECT_EQ(epp.norms->title.substr(0, 1), " ");
            for (const NormLimits& limits : epp.norms->limits) {
                for (std::size_t i = 0; i < limits.size(); ++i) {
                    // Limits at a half fall between whole scores, so no score can equal one. The
                    // exact comparison is sound because halves are represented exactly in binary.
                    EXPECT_EQ(limits[i] - std::floor(limits[i]), 0.5);
                    // 28.5 itself is accepted; the small margin only makes the strict comparison
                    // include it.
                    EXPECT_LT(limits[i], 28.5 + 0.01);
                    if (i > 0) {
                        // Limits must rise strictly. With two equal limits, the class between them
                        // could never be reached.
                        EXPECT_LT(limits[i - 1], limits[i]);
                    }
                }
            }
            const auto values = NormsFile::readValues(data / name, std::string(key) + "VALEUR");
            ASSERT_EQ(values.status, NormsStatus::Loaded);
            EXPECT_NE(values.norms->title.find("démonstration"), std::string::npos);
            for (int figure : values.norms->figures) {
                // Both bounds are included.
                EXPECT_GE(figure, 100);
                EXPECT_LE(figure, 700);
            }
        }
    }
}

} // namespace
} // namespace oribel

// Reading the statistics record files: records of four lines whatever the chunks they fall in, a last
// record cut short, and files that are not records at all.
#include "storage/StatisticsRecords.h"

#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

#include <sys/stat.h>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

class StatisticsRecordsTest : public TempDirectoryTest {
protected:
    // The records of the file, each as its four lines joined by '|'.
    Strings read(const std::filesystem::path& file, LectureStatus expected = LectureStatus::Lue) {
        Strings records;
        const LectureEnregistrements lecture = lireEnregistrements(file, [&](const EnregistrementStatistique& e) {
            records.push_back(std::string(e.entete) + "|" + std::string(e.ligne2) + "|" + std::string(e.ligne3) + "|" +
                              std::string(e.ligne4));
        });
        EXPECT_EQ(lecture.status, expected);
        EXPECT_EQ(lecture.enregistrements, records.size());
        return records;
    }
};

TEST_F(StatisticsRecordsTest, TheWriterAndTheReaderAgree) {
    const Strings lines =
        lignesEnregistrementStatistique(false, "F", "Seconde", "2", "", " 4 5 4 4 3 3 3 2", "");
    EXPECT_EQ(lines, (Strings{"ORIBEL;F;00;Seconde;2", "", " 4 5 4 4 3 3 3 2", ""}));
    EXPECT_EQ(lignesEnregistrementStatistique(true, "G", "Segpa", "5", "a", "b", "c")[0], "ORIBELS;G;00;Segpa;5");

    writeFile("Resultat.par", "ORIBEL;F;00;Seconde;2\r\n\r\n 4 5 4 4 3 3 3 2\r\n\r\n");
    EXPECT_EQ(read(dir() / "Resultat.par"), (Strings{"ORIBEL;F;00;Seconde;2|| 4 5 4 4 3 3 3 2|"}));
}

TEST_F(StatisticsRecordsTest, FieldsOfTheFirstLine) {
    const struct {
        std::string_view entete;
        char sexe, initiale, appreciation;
    } cases[] = {
        {"ORIBEL;F;00;Seconde;2", 'F', 'S', '2'},
        {"ORIBEL;G;00;3\xE8me;5", 'G', '3', '5'},
        {"ORIBEL;;00;Non;1", ';', 'N', '1'}, // no sex: its separator stands at character 8
        {"ORIBEL;F;00;Seconde;", 'F', 'S', ';'},
        {"ORIBEL;F;00", 'F', '\0', '0'},
        {"", '\0', '\0', '\0'},
    };
    for (const auto& c : cases) {
        const EnregistrementStatistique e{c.entete, {}, {}, {}};
        EXPECT_EQ(e.sexe(), c.sexe) << c.entete;
        EXPECT_EQ(e.initialeSituation(), c.initiale) << c.entete;
        EXPECT_EQ(e.appreciation(), c.appreciation) << c.entete;
    }
}

TEST_F(StatisticsRecordsTest, ALastRecordCutShortAndOtherLineEnds) {
    const struct {
        const char* name;
        std::string bytes;
        Strings records;
    } cases[] = {
        {"empty", "", {}},
        {"cut after two lines", "A\r\nB\r\nC\r\nD\r\nE\r\nF\r\n", {"A|B|C|D", "E|F||"}},
        {"no final line end", "A\r\nB\r\nC\r\nD", {"A|B|C|D"}},
        {"line feeds only", "A\nB\nC\nD\nE", {"A|B|C|D", "E|||"}},
        {"bytes that are not text", std::string("A\0\xFF\r\nB\r\n\r\n\r\n", 12), {std::string("A\0\xFF|B||", 7)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read(writeFile(c.name, c.bytes)), c.records) << c.name;
}

TEST_F(StatisticsRecordsTest, RecordsAcrossChunksAndLongerThanAChunk) {
    // 40,000 records of varied lengths make several chunks; one line of 3 MB is longer than a chunk.
    std::string bytes;
    std::size_t expectedBytes = 0;
    for (int i = 0; i < 40000; ++i) {
        const std::string record = "ORIBEL;F;00;Seconde;" + std::to_string(i % 5 + 1) + "\r\n" +
                                   std::string(static_cast<std::size_t>(i % 37), '7') + "\r\n" + std::to_string(i) +
                                   "\r\n\r\n";
        bytes += record;
        expectedBytes += std::to_string(i).size();
        if (i == 20000)
            bytes += "ORIBEL;G;00;Non;1\r\n" + std::string(3 << 20, ' ') + "\r\n\r\n\r\n";
    }
    std::size_t seen = 0;
    std::size_t sumLine3 = 0;
    std::size_t longest = 0;
    std::uint64_t lastProgress = 0;
    const LectureEnregistrements lecture = lireEnregistrements(
        writeFile("Resultat.par", bytes),
        [&](const EnregistrementStatistique& e) {
            ++seen;
            sumLine3 += e.ligne3.size();
            longest = std::max(longest, e.ligne2.size());
        },
        [&](std::uint64_t lus, std::uint64_t taille) {
            EXPECT_GE(lus, lastProgress);
            EXPECT_EQ(taille, bytes.size());
            lastProgress = lus;
        });
    EXPECT_EQ(lecture.status, LectureStatus::Lue);
    EXPECT_EQ(seen, 40001u);
    EXPECT_EQ(lecture.enregistrements, 40001u);
    EXPECT_EQ(sumLine3, expectedBytes);
    EXPECT_EQ(longest, std::size_t{3} << 20);
    EXPECT_EQ(lastProgress, bytes.size());
}

TEST_F(StatisticsRecordsTest, ReadingInRunsVisitsEachRecordOnceAsOneReadingWould) {
    std::string regular;
    for (int i = 0; i < 3000; ++i)
        regular += "ORIBEL;" + std::string(i % 2 ? "F" : "G") + ";00;Seconde;" + std::to_string(i % 5 + 1) +
                   "\r\n17 11 18 15 11 26 18 08 22 08 02 " + std::to_string(10 + i % 90) + " \r\n 0 3 3 0 2 4 2 6\r\n" +
                   std::string(static_cast<std::size_t>(i % 89), '4') + "\r\n";
    // One line missing early: from there on the lines starting "ORIBEL" are second lines of records.
    std::string shifted = regular;
    shifted.erase(shifted.find("\r\n", 200) + 2, shifted.find("\r\n", shifted.find("\r\n", 200) + 2) -
                                                       shifted.find("\r\n", 200));
    std::string withoutHeaders;
    for (int i = 0; i < 8000; ++i)
        withoutHeaders += std::to_string(i) + "\n";
    // A line longer than a chunk where a run would start, and a last record cut short.
    std::string longLine = regular.substr(0, regular.size() / 2) + "ORIBEL;F;00;Non;1\r\n" +
                           std::string(300000, '7') + "\r\n\r\n\r\n" + regular.substr(regular.size() / 2) +
                           "ORIBEL;G;00;Terminale;4\r\n12 25";
    const struct {
        const char* name;
        const std::string& bytes;
        std::size_t runsWithFour; // runs counted when four are asked
    } cases[] = {
        {"regular", regular, 4},
        {"shifted by one line", shifted, 1},
        {"no first line of a record", withoutHeaders, 1},
        {"long line and cut short", longLine, 4},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = writeFile("Resultat.par", c.bytes);
        const Strings whole = read(file);
        for (std::size_t runs = 1; runs <= 4; ++runs) {
            std::vector<Strings> seen(runs);
            std::vector<VisiteEnregistrement> visits;
            for (Strings& records : seen)
                visits.emplace_back([&records](const EnregistrementStatistique& e) {
                    records.push_back(std::string(e.entete) + "|" + std::string(e.ligne2) + "|" +
                                      std::string(e.ligne3) + "|" + std::string(e.ligne4));
                });
            std::uint64_t lastProgress = 0;
            const LectureEnParties lecture = lireEnregistrementsEnParties(
                file, visits, [&](std::uint64_t lus, std::uint64_t) { lastProgress = lus; }, 1);
            Strings joined;
            for (std::size_t i = 0; i < lecture.parties; ++i)
                joined.insert(joined.end(), seen[i].begin(), seen[i].end());
            EXPECT_EQ(lecture.status, LectureStatus::Lue) << c.name << ", " << runs;
            EXPECT_EQ(joined, whole) << c.name << ", " << runs;
            EXPECT_EQ(lecture.enregistrements, whole.size()) << c.name << ", " << runs;
            EXPECT_EQ(lastProgress, c.bytes.size()) << c.name << ", " << runs;
            if (runs == 4) {
                EXPECT_EQ(lecture.parties, c.runsWithFour) << c.name;
            }
        }
    }
    // A small file is read in one run whatever the visitors.
    std::vector<VisiteEnregistrement> four(4, [](const EnregistrementStatistique&) {});
    EXPECT_EQ(lireEnregistrementsEnParties(writeFile("Resultat.par", regular), four).parties, 1u);
    EXPECT_EQ(lireEnregistrementsEnParties(dir() / "absent", four).status, LectureStatus::Absente);
}

TEST_F(StatisticsRecordsTest, WhatIsNotARecordFileIsNotRead) {
    read(dir() / "absent", LectureStatus::Absente);
    std::filesystem::create_directory(dir() / "Dossier");
    read(dir() / "Dossier", LectureStatus::Illisible);
    ASSERT_EQ(::mkfifo((dir() / "Tuyau").c_str(), 0644), 0);
    expectInBoundedChild([&] {
        return lireEnregistrements(dir() / "Tuyau", [](const EnregistrementStatistique&) {}).status ==
               LectureStatus::Illisible;
    });
}

} // namespace

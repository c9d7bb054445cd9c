// Reading the statistics record files: records of four lines whatever the chunks they fall in, a last
// record cut short, damage left out up to the next record, and files that are not records at all.
#include "storage/StatisticsRecords.h"
#include "storage/StationIdentity.h"

#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// A record as its four lines joined by '|'.
std::string joined(const EnregistrementStatistique& e) {
    return std::string(e.entete) + "|" + std::string(e.ligne2) + "|" + std::string(e.ligne3) + "|" +
           std::string(e.ligne4);
}

class StatisticsRecordsTest : public TempDirectoryTest {
protected:
    // The records of the file of the series, each as joined(); the reading is kept in m_lecture.
    Strings read(const std::filesystem::path& file, LectureStatus expected = LectureStatus::Lue, bool junior = false) {
        Strings records;
        m_lecture = lireEnregistrements(file, junior,
                                        [&](const EnregistrementStatistique& e) { records.push_back(joined(e)); });
        EXPECT_EQ(m_lecture.status, expected);
        EXPECT_EQ(m_lecture.enregistrements, records.size());
        return records;
    }

    LectureEnregistrements m_lecture;
};

TEST_F(StatisticsRecordsTest, TheWriterAndTheReaderAgree) {
    const Strings lines = lignesEnregistrementStatistique(false, "F", "Seconde", "2", "", " 4 5 4 4 3 3 3 2", "");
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

// Another station may be writing the last record: only whole records are read, four lines each ended by a
// line feed, and what is being written is not damage.
TEST_F(StatisticsRecordsTest, ARecordBeingWrittenIsNotReadYet) {
    const struct {
        const char* name;
        std::string bytes;
        Strings records;
    } cases[] = {
        {"empty", "", {}},
        {"cut after two lines", "ORIBEL;A\r\nB\r\nC\r\nD\r\nORIBEL;E\r\nF\r\n", {"ORIBEL;A|B|C|D"}},
        {"no final line end", "ORIBEL;A\r\nB\r\nC\r\nD", {}},
        {"cut between CR and LF", "ORIBEL;A\r\nB\r\nC\r\nD\r", {}},
        {"cut in its first line", "ORIBEL;A\r\nB\r\nC\r\nD\r\nORIB", {"ORIBEL;A|B|C|D"}},
        {"line feeds only", "ORIBEL;A\nB\nC\nD\nORIBEL;E", {"ORIBEL;A|B|C|D"}},
        {"bytes that are not text",
         std::string("ORIBEL;\0\xFF\r\nB\r\n\r\n\r\n", 18),
         {std::string("ORIBEL;\0\xFF|B||", 13)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(writeFile(c.name, c.bytes)), c.records) << c.name;
        EXPECT_EQ(m_lecture.endommages, 0u) << c.name;
    }

    // A file growing record by record, cut at every byte: exactly the records wholly written are read,
    // by one reading or in runs.
    std::string file;
    std::vector<std::size_t> ends;
    for (int i = 0; i < 3; ++i) {
        for (const std::string& line :
             lignesEnregistrementStatistique(false, "F", "Seconde", std::to_string(i + 1), "", " 4 5", " 0 4"))
            file += line + "\r\n";
        ends.push_back(file.size());
    }
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
        const std::filesystem::path path = writeFile("Resultat.par", file.substr(0, cut));
        const auto whole = static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), cut) - ends.begin());
        EXPECT_EQ(read(path).size(), whole) << cut;
        EXPECT_EQ(m_lecture.endommages, 0u) << cut;
        std::vector<VisiteEnregistrement> runs(2, [](const EnregistrementStatistique&) {});
        const LectureEnParties enParties = lireEnregistrementsEnParties(path, false, runs, {}, 1);
        EXPECT_EQ(enParties.enregistrements, whole) << cut;
        EXPECT_EQ(enParties.endommages, 0u) << cut;
    }
}

// A record cut short in the middle of a file (a full disk, a station switched off while writing without
// locks) costs its own lines only: the reading takes up again at the next first line of a record of the
// series, and counts what it left out. Each shape is put before each record of a file, read once and in
// runs: so it falls on every place where a run starts, and just before it.
TEST_F(StatisticsRecordsTest, DamageCostsOnlyItsOwnLines) {
    for (const bool junior : {false, true}) {
        const std::string head(marqueEnregistrement(junior));
        std::vector<Strings> records; // four lines each
        Strings expected;
        for (int i = 0; i < 24; ++i) {
            records.push_back({head + (i % 2 ? "F" : "G") + ";00;Seconde;" + std::to_string(i % 5 + 1),
                               std::to_string(10 + i) + " 11 18 15 11 26 ", i % 3 ? " 0 3 3 0 2 4 2 6" : "",
                               " " + std::to_string(i)});
            const Strings& r = records.back();
            expected.push_back(r[0] + "|" + r[1] + "|" + r[2] + "|" + r[3]);
        }
        const std::string first = head + "F;00;3\xE8me;2";
        const struct {
            const char* name;
            Strings lines;
            std::uint64_t left;
        } shapes[] = {
            {"first line alone", {first}, 1},
            {"first two lines", {first, "17 05 00 28 10 11 12 13 14 15 16 15 "}, 1},
            {"first three lines", {first, "17 05 00 28 10 11 12 13 14 15 16 15 ", " 4 5 4 4 3 3 3 2"}, 1},
            // Before the first record: what stands before the first line of a record.
            {"lines without their first line", {"17 05 00 28 10 11 12 13 14 15 16 15 ", "", " 0 4"}, 1},
            // Files joined by hand: blank lines between records carry nothing and are no damage.
            {"blank lines", {"", ""}, 0},
            {"a record of the other series",
             {std::string(marqueEnregistrement(!junior)) + "F;00;Segpa;2", "", "", ""},
             1},
            {"two records cut short in a row", {first, "", first, "17 05", " 4 5"}, 2},
        };
        for (const auto& shape : shapes)
            for (std::size_t at = 0; at < records.size(); ++at) {
                SCOPED_TRACE(std::string(shape.name) + (junior ? ", junior" : "") + ", before record " +
                             std::to_string(at));
                std::string bytes;
                for (std::size_t i = 0; i < records.size(); ++i) {
                    if (i == at)
                        for (const std::string& line : shape.lines)
                            bytes += line + "\r\n";
                    for (const std::string& line : records[i])
                        bytes += line + "\r\n";
                }
                const std::filesystem::path file = writeFile(junior ? "Resultat.pa5" : "Resultat.par", bytes);
                EXPECT_EQ(read(file, LectureStatus::Lue, junior), expected);
                EXPECT_EQ(m_lecture.endommages, shape.left);
                for (std::size_t runs = 2; runs <= 4; ++runs) {
                    std::vector<Strings> seen(runs);
                    std::vector<VisiteEnregistrement> visits;
                    for (Strings& run : seen)
                        visits.emplace_back([&run](const EnregistrementStatistique& e) { run.push_back(joined(e)); });
                    const LectureEnParties lecture = lireEnregistrementsEnParties(file, junior, visits, {}, 1);
                    Strings all;
                    for (std::size_t i = 0; i < lecture.parties; ++i)
                        all.insert(all.end(), seen[i].begin(), seen[i].end());
                    EXPECT_EQ(lecture.parties, runs);
                    EXPECT_EQ(all, expected) << runs << " runs";
                    EXPECT_EQ(lecture.enregistrements, expected.size()) << runs << " runs";
                    EXPECT_EQ(lecture.endommages, shape.left) << runs << " runs";
                }
            }
    }
}

TEST_F(StatisticsRecordsTest, RecordsAcrossChunksAndALineTooLong) {
    // 40,000 records of varied lengths make several chunks; one line of 3 MB is longer than a chunk, and
    // longer than any record line: its record is left out, the others are read.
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
    std::uint64_t lastProgress = 0;
    const LectureEnregistrements lecture = lireEnregistrements(
        writeFile("Resultat.par", bytes), false,
        [&](const EnregistrementStatistique& e) {
            ++seen;
            sumLine3 += e.ligne3.size();
            EXPECT_EQ(e.entete.find("Non"), std::string_view::npos);
        },
        [&](std::uint64_t lus, std::uint64_t taille) {
            EXPECT_GE(lus, lastProgress);
            EXPECT_EQ(taille, bytes.size());
            lastProgress = lus;
        });
    EXPECT_EQ(lecture.status, LectureStatus::Lue);
    EXPECT_EQ(seen, 40000u);
    EXPECT_EQ(lecture.enregistrements, 40000u);
    EXPECT_EQ(lecture.endommages, 1u);
    EXPECT_EQ(sumLine3, expectedBytes);
    EXPECT_EQ(lastProgress, bytes.size());
}

// A line of 4 KiB or more is damage wherever it stands in its record and in the chunks: that record alone
// is left out, with what follows it up to the next record, and the records after it are read as they are.
TEST_F(StatisticsRecordsTest, ALineTooLongLeavesItsRecordOut) {
    const std::string before = "ORIBEL;F;00;Seconde;1\r\n\r\n 4\r\n\r\n";
    const std::string after = "ORIBEL;G;00;Non;2\r\n\r\n 5\r\n\r\n";
    const std::string head = "ORIBEL;F;00;Terminal;3";
    const std::string longest(LongueurMaxLigne - 1, 'x');
    const std::string tooLong(LongueurMaxLigne, 'x');
    const struct {
        const char* name;
        std::string damaged; // what stands between `before` and `after`
        std::uint64_t records, left;
    } cases[] = {
        {"longest line in each place",
         head + std::string(LongueurMaxLigne - 1 - head.size(), 'x') + "\r\n" + longest + "\r\n" + longest + "\r\n" +
             longest + "\r\n",
         3, 0},
        {"first line", head + tooLong + "\r\n\r\n\r\n\r\n", 2, 1},
        {"second line", head + "\r\n" + tooLong + "\r\n\r\n\r\n", 2, 1},
        {"last line, without CR", head + "\r\n\r\n\r\n" + tooLong + "\n", 2, 1},
        {"a run of NUL bytes", head + "\r\n" + std::string(3 << 20, '\0') + "\r\n\r\n\r\n", 2, 1},
        {"lines after it", head + "\r\n" + tooLong + "\r\n\r\n\r\n 4 5\r\n\r\n", 2, 1},
        {"before a first line", tooLong + "\r\n\r\n\r\n\r\n", 2, 1},
        {"two in a row", head + tooLong + "\r\n\r\n\r\n\r\n" + head + "\r\n" + tooLong + "\r\n\r\n\r\n", 2, 2},
    };
    for (const auto& c : cases) {
        const std::filesystem::path path = writeFile("Resultat.par", before + c.damaged + after);
        Strings heads;
        const LectureEnregistrements lecture =
            lireEnregistrements(path, false, [&](const EnregistrementStatistique& e) { heads.emplace_back(e.entete); });
        EXPECT_EQ(lecture.enregistrements, c.records) << c.name;
        EXPECT_EQ(lecture.endommages, c.left) << c.name;
        ASSERT_FALSE(heads.empty()) << c.name;
        EXPECT_EQ(heads.back(), "ORIBEL;G;00;Non;2") << c.name;
        std::vector<VisiteEnregistrement> runs(3, [](const EnregistrementStatistique&) {});
        const LectureEnParties enParties = lireEnregistrementsEnParties(path, false, runs, {}, 1);
        EXPECT_EQ(enParties.enregistrements, c.records) << c.name;
        EXPECT_EQ(enParties.endommages, c.left) << c.name;
    }
    // A file ending in a line too long: left out as damage, not waited for as a record being written.
    const LectureEnregistrements cut =
        lireEnregistrements(writeFile("Resultat.par", before + head + "\r\n" + tooLong + tooLong), false,
                            [](const EnregistrementStatistique&) {});
    EXPECT_EQ(cut.enregistrements, 1u);
    EXPECT_EQ(cut.endommages, 1u);
}

// A hostile file (a hole of NUL bytes, as a crashed file system may leave) costs the readers no more
// memory than a file of records: its bytes are passed over, never kept.
TEST_F(StatisticsRecordsTest, AHoleOfNulBytesIsReadInBoundedMemory) {
    const std::filesystem::path path = writeFile("Resultat.par", "ORIBEL;F;00;Seconde;1\r\n\r\n 4\r\n\r\n");
    std::filesystem::resize_file(path, std::uintmax_t{96} << 20); // sparse: no disk used
    const struct {
        const char* name;
        std::function<std::uint64_t()> read; // gives the records visited
    } readers[] = {
        {"one reading",
         [&] { return lireEnregistrements(path, false, [](const EnregistrementStatistique&) {}).enregistrements; }},
        {"in runs",
         [&] {
             std::vector<VisiteEnregistrement> runs(4, [](const EnregistrementStatistique&) {});
             return lireEnregistrementsEnParties(path, false, runs).enregistrements;
         }},
    };
    for (const auto& reader : readers) {
        // In a child, whose peak memory is then the reading's own: the megabytes it grew by, 255 when the
        // record before the hole was not read.
        const int grewMegabytes = runInChild([&] {
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            const long start = usage.ru_maxrss;
            if (reader.read() == 0)
                return 255;
            ::getrusage(RUSAGE_SELF, &usage);
            return static_cast<int>(std::min<long>((usage.ru_maxrss - start) / 1024, 254));
        });
        EXPECT_LT(grewMegabytes, 8) << reader.name;
    }
}

TEST_F(StatisticsRecordsTest, ReadingInRunsVisitsEachRecordOnceAsOneReadingWould) {
    std::string regular;
    for (int i = 0; i < 3000; ++i)
        regular += "ORIBEL;" + std::string(i % 2 ? "F" : "G") + ";00;Seconde;" + std::to_string(i % 5 + 1) +
                   "\r\n17 11 18 15 11 26 18 08 22 08 02 " + std::to_string(10 + i % 90) + " \r\n 0 3 3 0 2 4 2 6\r\n" +
                   std::string(static_cast<std::size_t>(i % 89), '4') + "\r\n";
    // One line missing early: its record is left out, and the reading takes up again at the next one.
    std::string shifted = regular;
    shifted.erase(shifted.find("\r\n", 200) + 2,
                  shifted.find("\r\n", shifted.find("\r\n", 200) + 2) - shifted.find("\r\n", 200));
    std::string withoutHeaders;
    for (int i = 0; i < 8000; ++i)
        withoutHeaders += std::to_string(i) + "\n";
    // A line longer than a chunk where a run would start, and a last record cut short.
    std::string longLine = regular.substr(0, regular.size() / 2) + "ORIBEL;F;00;Non;1\r\n" + std::string(300000, '7') +
                           "\r\n\r\n\r\n" + regular.substr(regular.size() / 2) + "ORIBEL;G;00;Terminale;4\r\n12 25";
    const struct {
        const char* name;
        const std::string& bytes;
        std::size_t runsWithFour; // runs counted when four are asked
        std::uint64_t left;
    } cases[] = {
        {"regular", regular, 4, 0},
        {"shifted by one line", shifted, 4, 1},
        {"no first line of a record", withoutHeaders, 1, 1},
        {"long line and cut short", longLine, 4, 1},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = writeFile("Resultat.par", c.bytes);
        const Strings whole = read(file);
        EXPECT_EQ(m_lecture.endommages, c.left) << c.name;
        for (std::size_t runs = 1; runs <= 4; ++runs) {
            std::vector<Strings> seen(runs);
            std::vector<VisiteEnregistrement> visits;
            for (Strings& records : seen)
                visits.emplace_back([&records](const EnregistrementStatistique& e) { records.push_back(joined(e)); });
            std::uint64_t lastProgress = 0;
            const LectureEnParties lecture = lireEnregistrementsEnParties(
                file, false, visits, [&](std::uint64_t lus, std::uint64_t) { lastProgress = lus; }, 1);
            Strings joined;
            for (std::size_t i = 0; i < lecture.parties; ++i)
                joined.insert(joined.end(), seen[i].begin(), seen[i].end());
            EXPECT_EQ(lecture.status, LectureStatus::Lue) << c.name << ", " << runs;
            EXPECT_EQ(joined, whole) << c.name << ", " << runs;
            EXPECT_EQ(lecture.enregistrements, whole.size()) << c.name << ", " << runs;
            EXPECT_EQ(lecture.endommages, c.left) << c.name << ", " << runs;
            EXPECT_EQ(lastProgress, c.bytes.size()) << c.name << ", " << runs;
            if (runs == 4) {
                EXPECT_EQ(lecture.parties, c.runsWithFour) << c.name;
            }
        }
    }
    // A small file is read in one run whatever the visitors.
    std::vector<VisiteEnregistrement> four(4, [](const EnregistrementStatistique&) {});
    EXPECT_EQ(lireEnregistrementsEnParties(writeFile("Resultat.par", regular), false, four).parties, 1u);
    EXPECT_EQ(lireEnregistrementsEnParties(dir() / "absent", false, four).status, LectureStatus::Absente);
}

TEST_F(StatisticsRecordsTest, WhatIsNotARecordFileIsNotRead) {
    read(dir() / "absent", LectureStatus::Absente);
    std::filesystem::create_directory(dir() / "Dossier");
    read(dir() / "Dossier", LectureStatus::Illisible);
    ASSERT_EQ(::mkfifo((dir() / "Tuyau").c_str(), 0644), 0);
    expectInBoundedChild([&] {
        return lireEnregistrements(dir() / "Tuyau", false, [](const EnregistrementStatistique&) {}).status ==
               LectureStatus::Illisible;
    });
}

// In workstation mode each station appends to a file of its own: a name readers know from any other file
// of the folder, whatever its letter case.
TEST_F(StatisticsRecordsTest, StationFilesAreKnownByTheirNames) {
    EXPECT_EQ(nomFichierPoste("cdi-poste3-02fc00000001", false), "Resultat-cdi-poste3-02fc00000001.par");
    EXPECT_EQ(nomFichierPoste("cdi-poste3-02fc00000001", true), "Resultat-cdi-poste3-02fc00000001.pa5");
    EXPECT_TRUE(estFichierPoste(nomFichierPoste(stationIdentity(), false), false)) << stationIdentity();
    const struct {
        std::string_view name;
        bool main, junior;
    } cases[] = {
        {"Resultat-cdi-poste3-02fc00000001.par", true, false},
        {"Resultat-cdi-poste3-02fc00000001.pa5", false, true},
        {"RESULTAT-CDI_POSTE-02FC00000001.PAR", true, false},
        {"Resultat-poste-00000000000000000000000000000000000000fe.par", true, false},
        {"Resultat.par", false, false},
        {"Resultat-copie.par", false, false},
        {"Resultat-poste-02fc0000001.par", false, false}, // eleven digits
        {"Resultat--02fc00000001.par", false, false},
        {"Resultat-02fc00000001.par", false, false},
        {"Resultat-poste-02fc0000000g.par", false, false},
        {"Resultat-poste 3-02fc00000001.par", false, false},
        {"Resultat-poste-02fc00000001.par.bak", false, false},
        {".Resultat-poste-02fc00000001.par.oribel-tmp.poste.12.0", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(estFichierPoste(c.name, false), c.main) << c.name;
        EXPECT_EQ(estFichierPoste(c.name, true), c.junior) << c.name;
    }
}

// The records of a series: the shared file first, then each station file by name, as one stream. The
// reading fails as a whole on one file it cannot read, and names that file.
TEST_F(StatisticsRecordsTest, ASeriesIsTheSharedFileAndEveryStationFile) {
    const auto record = [](const std::string& head) { return head + "\r\n\r\n\r\n\r\n"; };
    writeFile("Resultat-b-02fc00000002.par", record("ORIBEL;B1") + record("ORIBEL;B2"));
    writeFile("Resultat-a-02fc00000001.par", record("ORIBEL;A1"));
    writeFile("Resultat-a-02fc00000001.pa5", record("ORIBELS;J1"));
    writeFile("Resultat-copie.par", record("ORIBEL;X1"));
    const std::vector<std::filesystem::path> main = fichiersSerie(dir(), false);
    EXPECT_EQ(main, (std::vector<std::filesystem::path>{dir() / "Resultat.par", dir() / "Resultat-a-02fc00000001.par",
                                                        dir() / "Resultat-b-02fc00000002.par"}));
    EXPECT_TRUE(enregistrementsPresents(dir(), false)) << "a station file alone";

    const auto heads = [](const std::vector<std::filesystem::path>& files, bool junior, LectureSerie& lecture) {
        Strings seen;
        lecture = lireSerie(files, junior, [&](const EnregistrementStatistique& e) { seen.emplace_back(e.entete); });
        return seen;
    };
    LectureSerie lecture;
    EXPECT_EQ(heads(main, false, lecture), (Strings{"ORIBEL;A1", "ORIBEL;B1", "ORIBEL;B2"}));
    EXPECT_EQ(lecture.status, LectureStatus::Lue);
    EXPECT_EQ(lecture.enregistrements, 3u);

    // Damage in two files adds up.
    writeFile("RESULTAT.PAR", "ORIBEL;S0\r\n\r\n" + record("ORIBEL;S1"));
    writeFile("Resultat-b-02fc00000002.par", record("ORIBEL;B1") + "S\r\n" + record("ORIBEL;B2"));
    EXPECT_EQ(fichiersSerie(dir(), false).front(), dir() / "RESULTAT.PAR");
    EXPECT_EQ(heads(fichiersSerie(dir(), false), false, lecture),
              (Strings{"ORIBEL;S1", "ORIBEL;A1", "ORIBEL;B1", "ORIBEL;B2"}));
    EXPECT_EQ(lecture.endommages, 2u);
    EXPECT_EQ(heads(fichiersSerie(dir(), true), true, lecture), (Strings{"ORIBELS;J1"}));
    EXPECT_EQ(lecture.endommages, 0u);
    const std::uint64_t size = 4 * record("ORIBEL;A1").size() + 13 + 3;
    EXPECT_EQ(tailleSerie(fichiersSerie(dir(), false)), size);

    std::uint64_t lastProgress = 0;
    lireSerie(
        fichiersSerie(dir(), false), false, [](const EnregistrementStatistique&) {},
        [&](std::uint64_t lus, std::uint64_t taille) {
            EXPECT_GE(lus, lastProgress);
            EXPECT_EQ(taille, size);
            lastProgress = lus;
        });
    EXPECT_EQ(lastProgress, size);

    // A station file that is a directory: the reading stops there and names it.
    std::filesystem::remove(dir() / "Resultat-a-02fc00000001.pa5");
    std::filesystem::create_directory(dir() / "Resultat-a-02fc00000001.pa5");
    heads(fichiersSerie(dir(), true), true, lecture);
    EXPECT_EQ(lecture.status, LectureStatus::Illisible);
    EXPECT_EQ(lecture.fichierEnDefaut, dir() / "Resultat-a-02fc00000001.pa5");

    // No file at all: the shared file is the one missing.
    const TempDir empty;
    EXPECT_FALSE(enregistrementsPresents(empty.path(), false));
    heads(fichiersSerie(empty.path(), false), false, lecture);
    EXPECT_EQ(lecture.status, LectureStatus::Absente);
    EXPECT_EQ(lecture.fichierEnDefaut, empty.path() / "Resultat.par");
}

// A station with a local common folder appends to the shared file of the series, in any letter case.
TEST_F(StatisticsRecordsTest, RecordsGoToTheSharedFileOfTheirSeries) {
    writeFile("resultat.par", "");
    const struct {
        bool junior;
        std::string_view file;
    } cases[] = {{false, "resultat.par"}, {true, "Resultat.pa5"}, {false, "resultat.par"}};
    std::map<std::string, std::string> expected;
    for (const auto& c : cases) {
        const std::string bytes = std::string(c.file) + "\r\n\r\n\r\n\r\n";
        EXPECT_EQ(ajouterEnregistrement(dir(), c.junior, bytes), WriteStatus::Ok);
        expected[std::string(c.file)] += bytes;
    }
    for (const auto& [name, bytes] : expected)
        EXPECT_EQ(readFile(dir() / name), bytes) << name;
    EXPECT_EQ(entries().size(), expected.size());
}

// What goes to the national norms: every whole record of the series as one records file, nothing merged in
// place.
TEST_F(StatisticsRecordsTest, ASeriesIsCopiedAsOneRecordsFile) {
    const std::string shared = "ORIBEL;F;00;Seconde;1\r\n12 \r\n 4\r\n\r\n";
    const std::string own = "ORIBEL;G;00;Non;2\n\n 5\n 4 4\n";
    writeFile("Resultat.par",
              shared + "ORIBEL;F;00;3\xE8me;3\r\n" + std::string(LongueurMaxLigne, 'x') + "\r\n\r\n\r\n");
    writeFile("Resultat-a-02fc00000001.par", own + "ORIBEL;F;00;Seconde"); // being written
    const std::filesystem::path out = dir() / "envoi" / "toutes.par";
    std::filesystem::create_directory(dir() / "envoi");
    writeBytes(out, "ancien");
    const std::vector<std::filesystem::path> files = fichiersSerie(dir(), false);

    const CopieEnregistrements copie = copierEnregistrements(out, files, false);
    EXPECT_TRUE(copie.ecrit);
    EXPECT_EQ(copie.lecture.enregistrements, 2u);
    EXPECT_EQ(copie.lecture.endommages, 1u);
    EXPECT_EQ(readFile(out), shared + "ORIBEL;G;00;Non;2\r\n\r\n 5\r\n 4 4\r\n");
    EXPECT_EQ(entryNames(dir() / "envoi"), Strings{"toutes.par"});

    // Never over one of the files it reads, nor over what is not a regular file.
    for (const std::filesystem::path& source : files) {
        const std::string before = readFile(source);
        const CopieEnregistrements refused = copierEnregistrements(source, files, false);
        EXPECT_TRUE(refused.destinationRefusee) << source;
        EXPECT_FALSE(refused.ecrit);
        EXPECT_EQ(readFile(source), before);
    }
    EXPECT_TRUE(copierEnregistrements(dir() / "envoi", files, false).destinationRefusee);
    EXPECT_TRUE(estFichierEnregistrements(dir(), dir() / "Resultat.pa5")) << "a name the junior series would take";
    EXPECT_TRUE(estFichierEnregistrements(dir(), dir() / "RESULTAT-A-02FC00000001.PAR"));
    EXPECT_FALSE(estFichierEnregistrements(dir(), out));
    EXPECT_FALSE(estFichierEnregistrements(dir(), dir() / "Resultat-copie.par"));

    // A file that cannot be read, or none: the earlier copy stays.
    std::filesystem::remove(dir() / "Resultat-a-02fc00000001.par");
    std::filesystem::create_directory(dir() / "Resultat-a-02fc00000001.par");
    EXPECT_FALSE(copierEnregistrements(out, fichiersSerie(dir(), false), false).ecrit);
    EXPECT_FALSE(copierEnregistrements(out, {dir() / "absent.par"}, false).ecrit);
    EXPECT_EQ(readFile(out), shared + "ORIBEL;G;00;Non;2\r\n\r\n 5\r\n 4 4\r\n");
    EXPECT_EQ(entryNames(dir() / "envoi"), Strings{"toutes.par"});
}

} // namespace

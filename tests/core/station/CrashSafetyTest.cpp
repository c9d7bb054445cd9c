// Writers killed at random moments, as a station switched off in the middle of a visit: the files they
// leave are whole. Statistics files hold whole records only, no save is empty, and a replaced file is
// either its old or its new version; the next start-up clears what the dead writers left.
#include "station/VisitFiles.h"

#include "storage/StatisticsRecords.h"
#include "storage/TextFile.h"
#include "support/StationFixture.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

using namespace oribel;
using namespace oribel::test;

namespace {

namespace fs = std::filesystem;

class CrashSafety : public StationFixture {
protected:
    void SetUp() override { startLocal(); }

    // Runs `writer` over and over in `count` child processes at once, and kills them all (SIGKILL) after a
    // random moment, for `rounds` rounds.
    void killWriters(int count, int rounds, const std::function<void(int child, long n)>& writer) {
        std::mt19937 random(20261215);
        std::uniform_int_distribution<int> moment(1, 25);
        for (int round = 0; round < rounds; ++round) {
            std::vector<pid_t> children;
            for (int child = 0; child < count; ++child) {
                const pid_t pid = ::fork();
                ASSERT_GE(pid, 0);
                if (pid == 0) {
                    for (long n = 0;; ++n)
                        writer(child, n);
                }
                children.push_back(pid);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
            for (pid_t pid : children) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    }

    static Passation eleve(const std::string& evp) {
        Passation p;
        p.Sexe = Sexe::Fille;
        p.Situation = "Seconde";
        p.Appreciation = "2";
        p.ScoreEVP = evp;
        p.ReponsesEAR = std::string(120, '4'); // a long line: the record spans more than one small write
        return p;
    }

    // The station's start-up clears the temporaries of dead writers; nothing else but `expected` stays.
    void expectOnlyAfterRestart(std::vector<std::string> expected) {
        station->Demarrer(FullHd);
        std::vector<std::string> names = entries();
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
    }
};

TEST_F(CrashSafety, KilledAppendersLeaveWholeRecordsOnly) {
    killWriters(3, 12, [&](int child, long) {
        station->passation = eleve(" " + std::to_string(child) + " 1 4 1 5 9 2 6");
        ecrireEnregistrement(*station);
    });
    std::uint64_t seen = 0;
    const LectureEnregistrements lecture =
        lireEnregistrements(file("Resultat.par"), false, [&](const EnregistrementStatistique& e) {
            ++seen;
            const std::string evp(e.ligne3);
            const bool fromAChild = evp == " 0 1 4 1 5 9 2 6" || evp == " 1 1 4 1 5 9 2 6" || evp == " 2 1 4 1 5 9 2 6";
            EXPECT_TRUE(e.entete == "ORIBEL;F;00;Seconde;2" && e.ligne2.empty() && fromAChild &&
                        e.ligne4 == std::string(120, '4'))
                << "record " << seen << ": " << e.entete << "|" << e.ligne2 << "|" << e.ligne3 << "|" << e.ligne4;
        });
    ASSERT_EQ(lecture.status, LectureStatus::Lue);
    EXPECT_GT(seen, 0u);
    EXPECT_EQ(lecture.endommages, 0u) << "no record cut short";
    const std::size_t recordBytes = encodeLinesCrLf(lignesEnregistrement(eleve(" 0 1 4 1 5 9 2 6"))).size();
    EXPECT_EQ(fs::file_size(file("Resultat.par")), seen * recordBytes) << "no part of a record";
    expectOnlyAfterRestart({"Oribel.Ini", "Resultat.par"});
}

TEST_F(CrashSafety, KilledReplacersLeaveTheOldOrTheNewVersion) {
    // Two versions of the last-passation file and of Oribel.Ini, written in turn.
    const Passation versions[2] = {eleve(" 1 1 1 1 1 1 1 1"), eleve(" 2 2 2 2 2 2 2 2")};
    std::string saved[2];
    std::string ini[2];
    for (int v = 0; v < 2; ++v) {
        station->passation = versions[v];
        EcrireDernierePassation(*station);
        saved[v] = readBytes(file("WORIBEL.SOS"));
        station->PoliceTaille = 9 + 2 * v;
        station->EcrireConfiguration();
        ini[v] = readBytes(file("Oribel.Ini"));
    }
    ASSERT_NE(saved[0], saved[1]);
    ASSERT_NE(ini[0], ini[1]);

    killWriters(2, 12, [&](int child, long n) {
        const int v = static_cast<int>((n + child) % 2);
        station->passation = versions[v];
        EcrireDernierePassation(*station);
        station->PoliceTaille = 9 + 2 * v;
        station->EcrireConfiguration();
    });
    const std::string lastSave = readBytes(file("WORIBEL.SOS"));
    EXPECT_TRUE(lastSave == saved[0] || lastSave == saved[1]) << lastSave.size() << " bytes";
    const std::string lastIni = readBytes(file("Oribel.Ini"));
    EXPECT_TRUE(lastIni == ini[0] || lastIni == ini[1]) << lastIni;
    expectOnlyAfterRestart({"Oribel.Ini", "WORIBEL.SOS"});
}

TEST_F(CrashSafety, KilledSaversLeaveNoEmptySave) {
    killWriters(2, 12, [&](int child, long n) {
        station->passation = eleve(" 3 1 4 1 5 9 2 6");
        station->passation.FichierSauvegarde = "Eleve " + std::to_string(child) + "-" + std::to_string(n);
        ecrireSauvegardeNommee(*station);
    });
    station->passation = eleve(" 3 1 4 1 5 9 2 6");
    const std::string whole = encodeLinesCrLf(lignesSauvegarde(station->passation, station->DatePassation));
    station->Demarrer(FullHd);
    std::size_t saves = 0;
    for (const std::string& name : entries()) {
        if (name == "Oribel.Ini")
            continue;
        ASSERT_TRUE(name.starts_with("Eleve ")) << "left behind: " << name;
        EXPECT_EQ(readBytes(file(name)), whole) << name;
        ++saves;
    }
    EXPECT_GT(saves, 0u);
}

} // namespace

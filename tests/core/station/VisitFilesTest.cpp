// Statistics records, last-passation files and named saves, checked byte for byte on disk.
#include "station/VisitFiles.h"
#include "Modules.h"

#include "storage/FileOps.h"
#include "storage/StationIdentity.h"
#include "storage/StatisticsRecords.h"
#include "storage/TextFormat.h"
#include "support/StationFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace oribel;
using namespace oribel::test;

namespace {

namespace fs = std::filesystem;

// Compared whole with the dialog text, so the trailing space counts. The last-passation message
// below says "ce disque" and ends without that space, which is how a test tells which of the two
// writers spoke.
const std::string EchecResultat = "Impossible d'écrire sur le disque\r\n\r\nAucun résultat ne sera sauvegardé\r\n"
                                  "Il faut impérativement corriger ce problème. ";
const std::string EchecDernierePassation = "Impossible d'écrire sur ce disque\r\n\r\nAucun résultat ne sera "
                                           "sauvegardé\r\nIl faut impérativement corriger ce problème";

// Fifty-four empty lines: the EPP answers of a pupil who did not take EPP.
std::vector<std::string> sansReponses() {
    // The parentheses pick the count constructor. Placed behind a header line, these entries take
    // indexes 1 to 54, so answer n is found at index n of the whole save.
    return std::vector<std::string>(54, "");
}

// The first list is taken by value, so the caller's copy stays as it was and calls can be nested
// to join header, answers and scores in one expression.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fields left unset must still give their line on disk: the record of this pupil has empty second
// and fourth lines around the EVP scores.
Passation filleSecondeEvp() {
    Passation p;
    p.Sexe = Sexe::Fille;
    p.Situation = "Seconde";
    p.Appreciation = "2";
    p.ScoreEVP = " 3 1 4 1 5 9 2 6";
    return p;
}

// SerieJunior is set by hand here because no identification screen runs. It alone sends the visit
// to the junior files, whatever the Situation text says.
Passation juniorEar5() {
    Passation p;
    p.Sexe = Sexe::Garcon;
    p.Situation = "Segpa";
    p.SerieJunior = true;
    p.Appreciation = "4";
    p.ReponsesEAR5 = " 1 0 1 1 0 2";
    return p;
}

Passation garconTroisiemeEar() {
    Passation p;
    p.Sexe = Sexe::Garcon;
    // The accent is two bytes in this UTF-8 source and one byte, E8, in the expected files, so
    // this pupil also checks the conversion to Windows-1252.
    p.Situation = "3ème";
    p.Appreciation = "1";
    p.ReponsesEAR = " 1 2 0 1 2 2 0";
    return p;
}

Passation troisiemeCompleteAvecEpp() {
    Passation p = garconTroisiemeEar();
    p.Sexe = Sexe::Fille;
    p.Appreciation = "";
    p.ReponsesEPP[0] = 5; // unused entry, never written
    p.ReponsesEPP[1] = 3;
    p.ReponsesEPP[2] = 99;
    // Zero is a real answer and is saved as " 0 ", while an entry that was not set gives an empty
    // line. The two must stay distinct.
    p.ReponsesEPP[3] = 0;
    // A negative answer takes no leading space: -1 is saved as "-1 " where 3 is saved as " 3 ".
    p.ReponsesEPP[27] = -1;
    p.ReponsesEPP[53] = 99;
    p.ReponsesEPP[54] = 12;
    p.ReponsesEPP[55] = 7; // beyond the saved answers
    // The trailing space is deliberate, as the record must carry this line exactly as it was
    // built, without trimming.
    p.ScoreEPP = "12 08 15 03 ";
    p.ScoreEVP = " 1 2 3 4 5 6 7 8";
    p.ScoreELA = " 8 7 6 5 4 3 2 1";
    p.ReponsesEAR5 = " 2 2 1";
    return p;
}

class VisitFiles : public StationFixture {
protected:
    // The date is part of every save header, so it is checked once here. A fatal failure in SetUp
    // makes GoogleTest skip the test body, which avoids a row of misleading layout failures.
    void SetUp() override {
        startLocal();
        ASSERT_EQ(station->DatePassation, "09/03/26");
    }

    // Expects the dialog list to hold nothing from earlier steps, so a looping test must clear it
    // first. The fatal size check protects the access to the first entry, but it returns from this
    // helper only and the calling test goes on.
    void expectOneMessage(const std::string& text) {
        ASSERT_EQ(dialogs.asked().size(), 1u);
        const AskedDialog& asked = dialogs.asked()[0];
        EXPECT_EQ(asked.text, text);
        EXPECT_EQ(asked.title, "ORIBEL");
        EXPECT_EQ(asked.icon, MessageIcon::Error);
        EXPECT_EQ(asked.buttons, MessageButtons::Ok);
    }
};

// A record has four lines: header, EPP, EVP, then EAR for the main series or EAR5 for the junior
// one. The complete pupil also has ELA and EAR5 scores, and they must not appear. An empty
// Appreciation leaves the header ending with its semicolon.
TEST_F(VisitFiles, RecordGoesToTheFileOfItsSeries) {
    struct Case {
        const char* name;
        Passation passation;
        std::string file;
        std::string otherFile;
        std::string bytes;
    } cases[] = {
        {"girl in Seconde, EVP only", filleSecondeEvp(), "Resultat.par", "Resultat.pa5",
         crlf({"ORIBEL;F;00;Seconde;2", "", " 3 1 4 1 5 9 2 6", ""})},
        {"junior pupil, EAR5 only", juniorEar5(), "Resultat.pa5", "Resultat.par",
         crlf({"ORIBELS;G;00;Segpa;4", "", "", " 1 0 1 1 0 2"})},
        {"3ème in Windows-1252, EPP line kept as built", troisiemeCompleteAvecEpp(), "Resultat.par", "Resultat.pa5",
         crlf({"ORIBEL;F;00;3\xE8me;", "12 08 15 03 ", " 1 2 3 4 5 6 7 8", " 1 2 0 1 2 2 0"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Records are appended, so bytes left by an earlier case would break the comparison. The
        // other series' file is removed too, otherwise its absence could not be checked. Removing
        // a file that does not exist is not an error.
        fs::remove(file(c.file));
        fs::remove(file(c.otherFile));
        station->passation = c.passation;
        EcrireResultat(*station);
        EXPECT_EQ(readBytes(file(c.file)), c.bytes);
        EXPECT_FALSE(fs::exists(file(c.otherFile)));
        EXPECT_TRUE(dialogs.asked().empty());
    }
}

// The main layout has 59 lines: header, 54 answers, then EVP, EAR, ELA and EAR5. The junior one
// has six: header, counters, EPP5, ELA, EAR5 and EAR, with the last two in the opposite order to
// the main series. Unlike a statistics record, the header carries the date before the
// Appreciation.
TEST_F(VisitFiles, SaveLayoutOfEachSeries) {
    struct Case {
        const char* name;
        Passation passation;
        std::string file;
        std::string otherFile;
        std::vector<std::string> lines;
    } cases[] = {
        {"main series, EAR only", garconTroisiemeEar(), "WORIBEL.SOS", "WORIBELS.SOS",
         concat(concat({"WORIBEL;G;00;3\xE8me;09/03/26;1"}, sansReponses()), {"", " 1 2 0 1 2 2 0", "", ""})},
        {"main series with EPP answers, ELA and EAR5", troisiemeCompleteAvecEpp(), "WORIBEL.SOS", "WORIBELS.SOS",
         [] {
             // Index 0 is the header, so lines[n] is answer n. Entries 0 and 55 of ReponsesEPP
             // were filled with 5 and 7, and neither value may show up anywhere in the save.
             std::vector<std::string> lines = concat({"WORIBEL;F;00;3\xE8me;09/03/26;"}, sansReponses());
             lines[1] = " 3 ";
             lines[2] = " 99 ";
             lines[3] = " 0 ";
             lines[27] = "-1 ";
             lines[53] = " 99 ";
             lines[54] = " 12 ";
             return concat(lines, {" 1 2 3 4 5 6 7 8", " 1 2 0 1 2 2 0", " 8 7 6 5 4 3 2 1", " 2 2 1"});
         }()},
        {"junior series",
         juniorEar5(),
         "WORIBELS.SOS",
         "WORIBEL.SOS",
         {"WORIBELS;G;00;Segpa;09/03/26;4", " 00 00 00", "", "", " 1 0 1 1 0 2", ""}},
        {"junior series with every line",
         [] {
             Passation p = juniorEar5();
             // An unknown sex leaves its field empty but keeps both semicolons, giving
             // "WORIBELS;;00;", so later fields do not shift.
             p.Sexe = Sexe::Inconnu;
             p.Situation = "INS";
             // Five counters are set but the save holds the first three, each after a space and
             // padded to two digits: 5, 12 and 3 become " 05 12 03", and 40 and 41 are left out.
             p.ComptesReponses = {5, 12, 3, 40, 41};
             p.ScoreEPP5 = " 10 20 30 40 50 60";
             p.ScoreELA = " 1 1 1 1 2 2 2 2";
             p.ReponsesEAR = " 2 1";
             p.ScoreEVP = " 9 9 9 9 9 9 9 9"; // not part of the junior layout
             return p;
         }(),
         "WORIBELS.SOS",
         "WORIBEL.SOS",
         {"WORIBELS;;00;INS;09/03/26;4", " 05 12 03", " 10 20 30 40 50 60", " 1 1 1 1 2 2 2 2", " 1 0 1 1 0 2",
          " 2 1"}},
        {"counters of three digits",
         [] {
             Passation p = juniorEar5();
             // Two digits is a minimum width, not a limit: 100 is written in full and the line
             // becomes " 00 100 07".
             p.ComptesReponses = {0, 100, 7, 0, 0};
             return p;
         }(),
         "WORIBELS.SOS",
         "WORIBEL.SOS",
         {"WORIBELS;G;00;Segpa;09/03/26;4", " 00 100 07", "", "", " 1 0 1 1 0 2", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(file(c.file));
        fs::remove(file(c.otherFile));
        station->passation = c.passation;
        EcrireDernierePassation(*station);
        EXPECT_EQ(readBytes(file(c.file)), crlf(c.lines));
        EXPECT_FALSE(fs::exists(file(c.otherFile)));

        // The named save carries the same layout under the pupil's name.
        station->passation.FichierSauvegarde = std::string("Sauvegarde ") + c.name;
        // This call also appends a statistics record, which is not looked at here. Each case has
        // its own name because a named save refuses a file that already exists.
        EcrireResultat(*station);
        EXPECT_EQ(readBytes(file(station->passation.FichierSauvegarde)), crlf(c.lines));
        EXPECT_TRUE(dialogs.asked().empty());
    }
}

TEST_F(VisitFiles, VisitLoadedFromASaveWritesNothing) {
    const auto before = entries();
    // Each visit is copied so that it can be changed. Both series are tried with a save name set,
    // since the loaded flag must stop the record, the named save and the last-passation file
    // alike.
    for (Passation p : {troisiemeCompleteAvecEpp(), juniorEar5()}) {
        p.ChargeeDepuisSauvegarde = true;
        p.FichierSauvegarde = "Dupont Marie";
        station->passation = p;
        EcrireResultat(*station);
        EcrireDernierePassation(*station);
    }
    // Compares the directory listing. No result file exists at the start, so a single write by
    // either function would add a name.
    EXPECT_EQ(entries(), before);
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(VisitFiles, RecordsAccumulateInAnExistingFileWhateverItsCase) {
    const std::string earlier = crlf({"ORIBEL;G;00;Non;5", "", "", " 0 0 0"});
    // The file is there in capitals while the station's own spelling is "Resultat.par". On a
    // case-sensitive disk the existing file has to be searched for, or a second one would appear
    // beside it.
    writeBytes(file("RESULTAT.PAR"), earlier);

    station->passation = filleSecondeEvp();
    EcrireResultat(*station);
    station->passation = garconTroisiemeEar();
    EcrireResultat(*station);

    EXPECT_EQ(readBytes(file("RESULTAT.PAR")), earlier + crlf({"ORIBEL;F;00;Seconde;2", "", " 3 1 4 1 5 9 2 6", ""}) +
                                                   crlf({"ORIBEL;G;00;3\xE8me;1", "", "", " 1 2 0 1 2 2 0"}));
    // Shows that both records went into the existing file and that no "Resultat.par" was created
    // next to it.
    EXPECT_EQ(entries(), (std::vector<std::string>{"Oribel.Ini", "RESULTAT.PAR"}));
}

// A workstation never appends to the shared file: its records go to its own file beside it.
TEST_F(VisitFiles, AWorkstationWritesItsOwnFileInTheCommonDirectory) {
    // The destructor clears the simulated identity however the test is left, so it does not carry
    // over into tests that run later in the same process.
    struct Restore {
        ~Restore() { simulateStationIdentity(""); }
    } restore;
    simulateStationIdentity("cdi-poste3-02fc00000003");
    // The shared file exists and is empty beforehand, so the later check shows that it was left
    // alone, not merely that it was missing.
    writeBytes(file("Resultat.par"), "");
    station->PosteReseau = true;
    station->passation = filleSecondeEvp();
    EcrireResultat(*station);
    station->passation = juniorEar5();
    EcrireResultat(*station);
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(readBytes(file("Resultat.par")), "");
    // The full identity is the simulated one followed by a dash and a further part, so the test
    // asks for it instead of spelling it out. The flag given to nomFichierPoste selects the junior
    // file.
    const std::string own = recordIdentity(dir.path()).current;
    EXPECT_TRUE(own.starts_with("cdi-poste3-02fc00000003-")) << own;
    EXPECT_EQ(readBytes(file(nomFichierPoste(own, false))),
              crlf({"ORIBEL;F;00;Seconde;2", "", " 3 1 4 1 5 9 2 6", ""}));
    EXPECT_EQ(readBytes(file(nomFichierPoste(own, true))), crlf({"ORIBELS;G;00;Segpa;4", "", "", " 1 0 1 1 0 2"}));
}

TEST_F(VisitFiles, RelativeCommonDirectoryIsTakenInTheStationDirectory) {
    fs::create_directories(file("commun"));
    // A relative path is resolved against the station directory, not the working directory of the
    // process. The folder is created first, so this does not test whether the writer would create
    // it.
    station->DossierCommun = "commun/";
    station->passation = juniorEar5();
    EcrireResultat(*station);
    EXPECT_EQ(readBytes(file("commun") / "Resultat.pa5"), crlf({"ORIBELS;G;00;Segpa;4", "", "", " 1 0 1 1 0 2"}));
}

// The record and the named save are independent writes: losing the first must not lose the second.
// The message then says which one was kept, and the accented name must reach both the dialog and
// the disk intact.
TEST_F(VisitFiles, UnreachableCommonDirectoryStillLeavesTheNamedSave) {
    station->DossierCommun = "/nonexistent-oribel-share/commun/";
    station->passation = juniorEar5();
    station->passation.FichierSauvegarde = "Élodie-Zoé";
    EcrireResultat(*station);

    expectOneMessage("Impossible d'écrire sur le disque\r\n\r\nLa fiche anonyme de statistiques de cette visite n'a "
                     "pas été enregistrée.\r\nVotre travail est sauvegardé sous le nom « Élodie-Zoé ».\r\nIl faut "
                     "impérativement corriger ce problème. ");
    EXPECT_EQ(readBytes(file("Élodie-Zoé")),
              crlf({"WORIBELS;G;00;Segpa;09/03/26;4", " 00 00 00", "", "", " 1 0 1 1 0 2", ""}));
}

// The four names cover an exact duplicate, a duplicate differing by case alone, a name with a
// separator and one that climbs to the parent directory. Each must be refused with the pupil's
// file untouched, while the anonymous record is still written.
TEST_F(VisitFiles, NamedSaveNeverReplacesAFileNorLeavesTheDirectory) {
    struct Case {
        std::string existing; // empty: nothing there before
        std::string name;
    } cases[] = {
        {"Dupont Marie", "Dupont Marie"},
        {"DUPONT MARIE", "dupont marie"},
        {"", "a/b"},
        {"", "../evasion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case lets the final listing be compared exactly, with no file
        // from the fixture or from an earlier name in it.
        TempDir other;
        auto fresh = std::make_unique<Station>(other.path(), clock, dialogs, printer, modulesStation());
        fresh->DossierCommun = other.path().string() + "/";
        fresh->DossierResultats = other.path().string() + "/";
        if (!c.existing.empty())
            writeBytes(other.path() / c.existing, "sauvegarde précédente");
        // The dialog list belongs to the fixture and is shared by the stations of all four cases,
        // so without this the second case would count two messages.
        dialogs.clear();

        fresh->passation = filleSecondeEvp();
        fresh->passation.FichierSauvegarde = c.name;
        EcrireResultat(*fresh);

        expectOneMessage("Impossible d'écrire sur le disque\r\n\r\nVotre travail n'a pas pu être sauvegardé sous le "
                         "nom « " +
                         c.name +
                         " ».\r\nLa fiche anonyme de statistiques de cette visite est "
                         "enregistrée.\r\nIl faut impérativement corriger ce problème. ");
        // The record was written all the same.
        EXPECT_EQ(readBytes(other.path() / "Resultat.par"),
                  crlf({"ORIBEL;F;00;Seconde;2", "", " 3 1 4 1 5 9 2 6", ""}));
        std::vector<std::string> expected = {"Resultat.par"};
        if (!c.existing.empty()) {
            // The listing is compared in sorted order, and both spellings of the existing name
            // come before "Resultat.par", hence the insertion at the front.
            expected.insert(expected.begin(), c.existing);
            EXPECT_EQ(readBytes(other.path() / c.existing), "sauvegarde précédente");
        }
        EXPECT_EQ(entryNames(other.path()), expected);
        EXPECT_FALSE(fs::exists(other.path().parent_path() / "evasion"));
    }
}

TEST_F(VisitFiles, BothWritesFailingShowOneMessage) {
    writeBytes(file("Dupont"), "ancienne");
    // The common directory cannot be reached and the save name is taken, so both writes fail. One
    // general message replaces the two partial ones.
    station->DossierCommun = "/nonexistent-oribel-share/";
    station->passation = filleSecondeEvp();
    station->passation.FichierSauvegarde = "Dupont";
    EcrireResultat(*station);
    expectOneMessage(EchecResultat);
    EXPECT_EQ(readBytes(file("Dupont")), "ancienne");
}

TEST_F(VisitFiles, LastPassationReplacesTheWholeFileUnderItsExistingName) {
    // The old content is far longer than the new save, so a writer that overwrote the start
    // without cutting the file would leave a visible tail of x.
    writeBytes(file("woribel.sos"), std::string(10000, 'x'));
    writeBytes(file("WORIBELS.SOS"), "junior");
    station->passation = garconTroisiemeEar();
    EcrireDernierePassation(*station);

    EXPECT_EQ(readBytes(file("woribel.sos")), crlf(concat(concat({"WORIBEL;G;00;3\xE8me;09/03/26;1"}, sansReponses()),
                                                          {"", " 1 2 0 1 2 2 0", "", ""})));
    // The junior file must survive a main-series save: each series replaces its own last passation
    // and leaves the other's.
    EXPECT_EQ(readBytes(file("WORIBELS.SOS")), "junior");
    EXPECT_EQ(entries(), (std::vector<std::string>{"Oribel.Ini", "WORIBELS.SOS", "woribel.sos"}));
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(VisitFiles, FailedLastPassationShowsItsOwnMessage) {
    // The last passation goes to DossierResultats, whereas statistics records go to DossierCommun,
    // so this is the directory to break here.
    station->DossierResultats = "/nonexistent-oribel-share/resultats/";
    station->passation = filleSecondeEvp();
    EcrireDernierePassation(*station);
    expectOneMessage(EchecDernierePassation);
}

// Four processes, each with its own station over one directory, append 250 records each at once.
TEST_F(VisitFiles, ConcurrentStationsNeverInterleaveRecords) {
    constexpr int Children = 4;
    constexpr int Records = 250;
    const std::string eppLine(300, '#'); // long enough that a torn write would show
    // Every child has its own Situation and its own EAR line, for example 42 letters c for child
    // 2, so a line that strayed into another child's record is recognised.
    auto situation = [](int child) { return "Poste" + std::to_string(child); };
    auto ear = [](int child) { return std::string(40 + child, static_cast<char>('a' + child)); };

    std::vector<pid_t> pids;
    for (int child = 0; child < Children; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child works with its own clock, dialogs, printer and station. Its memory is separate
        // from the parent's, so a failed write is reported through the exit code. It leaves by
        // _exit, which skips destructors and the remaining tests.
        if (pid == 0) {
            FixedClock ownClock(Date{2026, 3, 9});
            ScriptedDialogs ownDialogs;
            FakePrinter ownPrinter;
            Station own(dir.path(), ownClock, ownDialogs, ownPrinter, modulesStation());
            own.DossierCommun = dirText() + "/";
            own.DossierResultats = dirText() + "/";
            for (int record = 0; record < Records; ++record) {
                own.passation = Passation{};
                own.passation.Sexe = child % 2 ? Sexe::Fille : Sexe::Garcon;
                own.passation.Situation = situation(child);
                own.passation.Appreciation = std::to_string(record % 5 + 1);
                own.passation.ScoreEPP = eppLine;
                own.passation.ScoreEVP = " " + std::to_string(record);
                own.passation.ReponsesEAR = ear(child);
                EcrireResultat(own);
            }
            ::_exit(ownDialogs.asked().empty() ? 0 : 1);
        }
        pids.push_back(pid);
    }
    // All children must have ended before the file is read. The exit code has a meaning only after
    // a normal exit, hence the WIFEXITED check before it.
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "a station reported a failed write";
    }

    const std::string bytes = readBytes(file("Resultat.par"));
    std::vector<std::string> lines;
    // Cuts the file at each CRLF and moves two bytes past it. A last line without its ending fails
    // the test at once, as it would mean a truncated record.
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "unterminated last line";
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    // Four children times 250 records times four lines makes 4000 lines. The check also guarantees
    // that i + 3 stays within the list in the loop below.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(4 * Children * Records));

    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0; i < lines.size(); i += 4) {
        // The writer is identified from the header, then the three other lines must agree with
        // that same child. A value still at -1 means the header matches no child.
        int child = -1;
        for (int c = 0; c < Children; ++c)
            if (lines[i].starts_with("ORIBEL;" + std::string(c % 2 ? "F" : "G") + ";00;" + situation(c) + ";"))
                child = c;
        ASSERT_NE(child, -1) << "record " << i / 4 << " starts with " << lines[i];
        // The EVP line holds the record number after a space, " 17" for record 17. From it the
        // expected Appreciation is worked out again: 17 % 5 + 1 gives 3.
        const auto parsed = parseInteger(lines[i + 2]);
        ASSERT_TRUE(parsed.has_value()) << "record " << i / 4 << " has " << lines[i + 2] << " as line 3";
        const int record = static_cast<int>(*parsed);
        ASSERT_EQ(lines[i], "ORIBEL;" + std::string(child % 2 ? "F" : "G") + ";00;" + situation(child) + ";" +
                                std::to_string(record % 5 + 1));
        ASSERT_EQ(lines[i + 1], eppLine);
        ASSERT_EQ(lines[i + 2], " " + std::to_string(record));
        ASSERT_EQ(lines[i + 3], ear(child));
        EXPECT_TRUE(seen.insert({child, record}).second) << "record written twice: " << child << " " << record;
    }
    // Together with the duplicate check above, 1000 distinct pairs show that no record was lost.
    // The order in which the processes took turns is left free.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Children * Records));
}

} // namespace

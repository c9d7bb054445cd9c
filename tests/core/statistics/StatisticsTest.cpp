// Norm building, satisfaction counts and the EAR ranking over statistics records.
#include "statistics/NormBuilder.h"
#include "statistics/SatisfactionCounts.h"

#include "personality/NormsFile.h"
#include "storage/TextFile.h"
#include "storage/TextFormat.h"
#include "support/TempDirectory.h"

#include <clocale>
#include <sstream>

using namespace oribel;
using namespace oribel::test;

namespace {

using Strings = std::vector<std::string>;

// Records written as the station writes them, then read back from a file.
class Records : public TempDirectoryTest {
protected:
    // Parts not given leave an empty line, so a record keeps its four lines whatever it lacks.
    void add(std::string_view sexe, std::string_view situation, std::string_view appreciation,
             const std::string& epp = "", const std::string& evp = "", const std::string& ear = "") {
        for (std::string& line :
             lignesEnregistrementStatistique(false, sexe, situation, appreciation, epp, evp, ear))
            m_lines.push_back(std::move(line));
    }
    // Writes all the records added so far over the same Resultat.par and gives its path. A result
    // wanted from an earlier state must be computed before the next call.
    std::filesystem::path file() { return writeFile("Resultat.par", encodeLinesCrLf(m_lines)); }

    // An EPP line of twelve scores, as the scoring writes it: "17 17 ... 15 ".
    static std::string eppLine(const std::array<int, 12>& scores) {
        // Two digits and a blank for each score, the blank also after the last one: a 5 becomes
        // \"05 \".
        std::string line;
        for (int s : scores)
            line += zeroPadded(s, 2) + " ";
        return line;
    }
    // One score for the first category and another for the eleven others, which keeps expected
    // limits easy to work out.
    static std::string eppLine(int first, int others) {
        std::array<int, 12> scores;
        scores.fill(others);
        scores[0] = first;
        return eppLine(scores);
    }

    Strings m_lines;
};

// The header alone decides: the three other lines are empty here. Populations don't overlap, so
// for each header the filter of the population found accepts it and the five others refuse; with
// no sex, no level or INS, all six refuse.
TEST_F(Records, TheSixPopulationsTakeWhatTheirSexAndLevelSay) {
    const struct {
        std::string_view sexe, situation;
        const char* population; // none: ""
    } cases[] = {
        {"F", "Seconde", "FILSPT"}, {"G", "3Vp", "GAR43"},  {"G", "3\xE8me", "GAR43"}, {"F", "Terminal", "FILSPT"},
        {"F", "Non", "FILNON"},     {"G", "Non", "GARNON"}, {"G", "INS", ""},          {"", "Seconde", ""},
        {"G", "", ""},
    };
    for (const auto& c : cases) {
        const std::string entete = "ORIBEL;" + std::string(c.sexe) + ";00;" + std::string(c.situation) + ";2";
        const std::size_t index = populationDe({entete, {}, {}, {}});
        // An index of NombrePopulations or more means no population and must not be used on the
        // table.
        EXPECT_EQ(index < NombrePopulations ? Populations[index].cle : "", c.population) << entete;
        for (std::size_t p = 0; p < NombrePopulations; ++p)
            EXPECT_EQ(Populations[p].filtre.accepte({entete, {}, {}, {}}), p == index) << entete << " " << p;
    }
}

// Blanks at either end add no value, while a double blank inside counts as a 0 and shifts what
// follows. A piece that isn't a number reads as 0, as x does, so the position of the next values
// is kept.
TEST_F(Records, ScoreLinesAreCutAfterEachBlank) {
    const struct {
        std::string_view line;
        std::vector<int> values;
    } cases[] = {
        {"17 05 00 ", {17, 5, 0}},
        {" 4 5 4 4 3 3 3 2", {4, 5, 4, 4, 3, 3, 3, 2}},
        {"3  4", {3, 0, 4}},       // two blanks make an empty piece
        {"x 7 -2 9,8 1", {0, 7, -2, 9}}, // a comma ends the field
        {"", {}},
        {"   ", {}},
    };
    std::array<int, MaxValeurs> values;
    for (const auto& c : cases) {
        const std::size_t n = lireValeurs(c.line, values);
        // Only the first n places are compared: the array is shared by all the cases and may hold
        // values of an earlier line after them.
        EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + static_cast<long>(n)), c.values) << c.line;
    }
    // A hundred digits without a blank are one piece, hence one value, although the number is far
    // too large for an int. What it reads as isn't checked.
    EXPECT_EQ(lireValeurs(std::string(100, '4'), values), 1u);
    std::string many;
    for (int i = 0; i < 60; ++i)
        many += " 4";
    // The array has MaxValeurs places, so reading must stop there or it would write past the end.
    EXPECT_EQ(lireValeurs(many, values), MaxValeurs) << "at most thirty values";
}

// Running counts over the ten sorted scores explain the limits: 1 boy up to score 2, 4 up to 5, 8
// up to 11, and all 10 up to 28. Each limit lies half a point above the last score before the next
// boys come in: 2.5, 5.5, 11.5 and 28.5.
TEST_F(Records, TenBoysGiveTheLimitsOfTheWorkedExample) {
    for (int score : {2, 3, 3, 5, 6, 8, 8, 9, 12, 15})
        add("G", "3\xE8me", "1", eppLine(score, 10));
    const ComptesEtalonnage comptes = compterEtalonnage({file()});
    EXPECT_EQ(comptes.lecture, LectureStatus::Lue);
    EXPECT_EQ(comptes.populations[0].elevesEPP, 10);
    // The limits are texts of five characters, already padded as the norms file needs them; an
    // empty text is a limit that was not reached.
    LimitesTexte limites;
    calculerLimites(comptes.populations[0], limites);
    EXPECT_EQ(limites[0], (std::array<std::string, 4>{"  2.5", "  5.5", " 11.5", " 28.5"}));
    // Every boy scored 10 in the other categories: L2 and L3 are never reached there.
    EXPECT_EQ(limites[1], (std::array<std::string, 4>{"  9.5", "", "", " 28.5"}));
}

// calculerLimites writes only the limits it reaches and leaves the others as they were in the
// array passed. The same array therefore goes through the populations in order, and a fresh one
// for each would lose the limits carried over.
TEST_F(Records, ALimitNoScoreReachesKeepsThatOfThePopulationBefore) {
    for (int i = 0; i < 10; ++i)
        add("G", "3Vp", "1", eppLine(i + 1, i + 1)); // GAR43: spread scores
    add("G", "Seconde", "1", eppLine(20, 20));       // GARSPT: one pupil
    const ComptesEtalonnage comptes = compterEtalonnage({file()});
    LimitesTexte limites;
    calculerLimites(comptes.populations[0], limites);
    // Copied before the second call, which overwrites part of the array.
    const auto gar43 = limites[0];
    calculerLimites(comptes.populations[1], limites);
    // n = 1: c1 = c2 = c3 = c4 = 1; cum is 0 below 20, so L1 = 19.5, and 1 from 20 on: L1 = 28.5.
    EXPECT_EQ(limites[0][0], " 28.5");
    // With one pupil the running count goes from 0 straight to 1, which still falls under the
    // first limit, so the three others keep the values of GAR43.
    EXPECT_EQ(limites[0][1], gar43[1]);
    EXPECT_EQ(limites[0][3], gar43[3]);
}

TEST_F(Records, LinesOfAnotherShapeCountForTheirValues) {
    // The same pupils, their lines as the station writes them, then in shapes it never writes.
    for (int i = 0; i < 12; ++i)
        add("F", "3Vp", "1", eppLine(i % 10, 9 - i % 10), " 7 6 5 4 3 2 1 0");
    // Kept now, since the second half writes its records to the same path. The date is left empty
    // in both, so the norms can be compared line by line.
    const std::vector<std::string> written = lignesEtalon(compterEtalonnage({file()}), false, "");
    m_lines.clear();
    for (int i = 0; i < 12; ++i) {
        // The same scores without the leading zero, with two blanks in front and none at the end.
        // Leading blanks are dropped, so the first category isn't shifted.
        std::string epp = "  " + std::to_string(i % 10);
        for (int k = 1; k < 12; ++k)
            epp += " " + std::to_string(9 - i % 10);
        // The comma ends the values after the eighth, and the two 9s behind it are ignored.
        // Counting them would change the figures or reject the line.
        add("F", "3Vp", "1", epp, "7 6 5 4 3 2 1 0,9 9");
    }
    EXPECT_EQ(lignesEtalon(compterEtalonnage({file()}), false, ""), written);
}

// The line numbers follow from the layout. An EPP block is a title, the line of groups, twelve
// categories and an empty line, 15 in all: 3, 18, 33, 48. The six extra empty lines then move the
// next block from 63 to 69.
TEST_F(Records, EtalonParIsWrittenInTheNormsFormatAndReadsBack) {
    for (int score : {2, 3, 3, 5, 6, 8, 8, 9, 12, 15})
        add("G", "3\xE8me", "1", eppLine(score, 10), " 7 0 1 2 3 4 5 6");
    // A pupil with an EPP line but values that can't be used: she counts in the title of the EPP
    // block and not in the value figures.
    add("F", "Seconde", "2", eppLine(9, 9), "bad line");
    const std::vector<std::string> lines = lignesEtalon(compterEtalonnage({file()}), false, "15/12/2026");
    ASSERT_GE(lines.size(), 20u);
    EXPECT_EQ(lines[0], "                      ETALONNAGE du logiciel ORIBEL");
    EXPECT_EQ(lines[1], "                                (15/12/2026)");
    EXPECT_EQ(lines[3], "GAR43, 10 garçons, élèves de collège (local)");
    EXPECT_EQ(lines[4], " Répartition en 5 groupes         1 (10%)  2 (20%)  3 (40%)  4 (20%)  5 (10%)");
    EXPECT_EQ(lines[5], " Concret manuel,          2.5,      5.5,     11.5,     28.5");
    EXPECT_EQ(lines[17], "");
    // Blocks of 14 lines and an empty line; six more empty lines after FILSPT.
    EXPECT_EQ(lines[18], "GARSPT, 0 garçons, élèves de lycée (local)");
    EXPECT_EQ(lines[48], "FILSPT, 1 filles, élèves de lycée (local)");
    for (std::size_t i = 63; i < 69; ++i)
        EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[69], "FILNON, 0 filles, non scolarisés (local)");
    EXPECT_EQ(lines[84], "GARNON, 0 garçons, non scolarisés (local)");
    EXPECT_EQ(lines[110], "GAR43VALEUR, 10 garçons, élèves de collège");
    // Value 1 chosen 7 times by all: 700; value 2 never chosen: 100; value 8 six times: 600.
    EXPECT_EQ(lines[111], " 700 , 100 , 100 , 200 , 300 , 400 , 500 , 600 ");
    EXPECT_EQ(lines[113], "GARSPTVALEUR, 0 garçons, élèves de lycée");
    EXPECT_EQ(lines[114], "") << "no figures for a population without pupils";
    // A value block without figures takes two lines, its title and an empty one. From 113 that
    // gives 115, 117 and 119, so the girl with the bad line has left no figures either.
    EXPECT_EQ(lines[119], "FILNONVALEUR, 0 filles, non scolarisées");

    // The station's norms reader takes the file as it is.
    const std::filesystem::path etalon = writeFile("Etalon.par", encodeLinesCrLf(lines));
    // The reader finds a block by the key before the first comma of its title; the rest, with its
    // leading blank, becomes the title of the norms.
    const NormsLookup<EppNorms> epp = NormsFile::readEpp(etalon, "GAR43");
    ASSERT_EQ(epp.status, NormsStatus::Loaded);
    EXPECT_EQ(epp.norms->title, " 10 garçons, élèves de collège (local)");
    EXPECT_EQ(epp.norms->limits[0], (NormLimits{2.5, 5.5, 11.5, 28.5}));
    EXPECT_EQ(epp.norms->limits[1], (NormLimits{9.5, 0, 0, 28.5})) << "empty limits read as 0";
    const NormsLookup<ValueNorms> values = NormsFile::readValues(etalon, "GAR43VALEUR");
    ASSERT_EQ(values.status, NormsStatus::Loaded);
    EXPECT_EQ(values.norms->figures, (std::array<int, 8>{700, 100, 100, 200, 300, 400, 500, 600}));

    // The Belgian edition changes the names of the levels in the titles and not the layout, so the
    // same line numbers apply.
    const std::vector<std::string> belgian = lignesEtalon(compterEtalonnage({file()}), true, "15/12/2026");
    EXPECT_EQ(belgian[3], "GAR43, 10 garçons, élèves du deuxième degré (local)");
    EXPECT_EQ(belgian[119], "FILNONVALEUR, 0 filles, non scolarisées");
}

// Each remainder varies something else: sex, level, missing EPP or values, and an EAR line of 0 to
// 59 characters. The records thus differ in length, and the places where the file is divided fall
// at varying points of a record.
TEST_F(Records, ALargeFileCountedInRunsGivesTheCountsOfOneReading) {
    // Over 8 MB, so that a machine with several processors counts it in runs and adds them up.
    const char* situations[] = {"3\xE8me", "Seconde", "Terminale", "Non scolaris\xE9", "4\xE8me", "Premi\xE8re"};
    for (int i = 0; i < 90000; ++i) {
        std::array<int, 12> scores;
        // The remainder by 29 keeps each score between 0 and 28.
        for (int k = 0; k < 12; ++k)
            scores[static_cast<std::size_t>(k)] = (i * (k + 3) + k) % 29;
        std::string evp;
        // Steps of 5 modulo 8 visit each number from 0 to 7 once, so every line of values is a
        // complete order.
        for (int v = 0; v < 8; ++v)
            evp += " " + std::to_string((i + v * 5) % 8);
        add(i % 3 ? "F" : "G", situations[i % 6], "3", i % 7 ? eppLine(scores) : "", i % 5 ? evp : "",
            std::string(static_cast<std::size_t>(i % 60), '2'));
    }
    const std::filesystem::path records = file();
    // A smaller file might be read in one go, and the comparison would then prove nothing about
    // the runs.
    ASSERT_GT(std::filesystem::file_size(records), 8u << 20);

    ComptesEtalonnage once;
    // The reference: a single reading that hands each record in turn to compter, with no division
    // and no adding up.
    lireEnregistrements(records, false, [&once](const EnregistrementStatistique& e) { compter(once, e); });
    const ComptesEtalonnage inRuns = compterEtalonnage({records});
    EXPECT_EQ(inRuns.lecture, LectureStatus::Lue);
    EXPECT_EQ(inRuns.totalEnregistrements, once.totalEnregistrements);
    for (std::size_t p = 0; p < NombrePopulations; ++p) {
        EXPECT_EQ(inRuns.populations[p].elevesEPP, once.populations[p].elevesEPP) << p;
        EXPECT_EQ(inRuns.populations[p].elevesValeurs, once.populations[p].elevesValeurs) << p;
        EXPECT_EQ(inRuns.populations[p].epp, once.populations[p].epp) << p;
        EXPECT_EQ(inRuns.populations[p].valeurs, once.populations[p].valeurs) << p;
    }
    // Equal counts would mean little if all were zero.
    EXPECT_GT(once.populations[0].elevesEPP, 0);
}

// One record cut after its first two lines in the middle of a thousand (a full disk, a crash while writing)
// costs that record only: every count is that of the whole records, and the damage is counted.
TEST_F(Records, ARecordCutShortInTheMiddleCostsOnlyItself) {
    const char* situations[] = {"3\xE8me", "Seconde", "Terminal", "Non", "4\xE8me", "INS"};
    for (int i = 0; i < 1000; ++i) {
        std::array<int, 12> scores;
        for (int k = 0; k < 12; ++k)
            scores[static_cast<std::size_t>(k)] = (i * (k + 5) + 3 * k) % 29;
        // Satisfaction is missing when i is a multiple of 11, EPP when it is a multiple of 4, and
        // values when it is a multiple of 3. Every EAR line starts with a 4.
        add(i % 3 ? "G" : "F", situations[i % 6], i % 11 ? std::to_string(i % 5 + 1) : "", i % 4 ? eppLine(scores) : "",
            i % 3 ? " 4 5 4 4 3 3 3 2" : "", " 4 3 4 0 4");
    }
    const Strings whole = m_lines;
    const std::filesystem::path clean = writeFile("propre.par", encodeLinesCrLf(whole));
    // A record has four lines, so the first 4 * 400 lines are 400 whole records and the cut one
    // falls exactly between two others.
    Strings cut(whole.begin(), whole.begin() + 4 * 400);
    // Header and EPP only. The next line is another header, which is how the reading can tell that
    // the record stopped early and start again there. Taking lines four by four would shift the
    // 600 records that follow.
    cut.insert(cut.end(), {"ORIBEL;G;00;3\xE8me;2", eppLine(7, 7)});
    cut.insert(cut.end(), whole.begin() + 4 * 400, whole.end());
    const std::filesystem::path damaged = writeFile("Resultat.par", encodeLinesCrLf(cut));

    const ComptesEtalonnage expected = compterEtalonnage({clean});
    const ComptesEtalonnage counted = compterEtalonnage({damaged});
    ASSERT_EQ(counted.lecture, LectureStatus::Lue);
    // The damaged record is counted apart and isn't among the records read.
    EXPECT_EQ(counted.enregistrementsLus, 1000u);
    EXPECT_EQ(counted.endommages, 1u);
    EXPECT_EQ(expected.endommages, 0u);
    EXPECT_EQ(counted.totalEnregistrements, expected.totalEnregistrements);
    EXPECT_EQ(lignesEtalon(counted, false, ""), lignesEtalon(expected, false, ""));
    // The boys of this level are those with i % 6 equal to 4; half of them have an i divisible by
    // 4 and so no EPP line. That leaves i = 10, 22, ... 994, which is 83 pupils.
    EXPECT_GT(counted.populations[0].elevesEPP, 80) << "GAR43";

    const ChoixPopulation tous{0, 0};
    const ComptesSatisfaction satisfaction = compterSatisfaction({damaged}, tous);
    EXPECT_EQ(satisfaction.parCode, compterSatisfaction({clean}, tous).parCode);
    // From 0 to 999 there are 91 multiples of 11, the records without an answer: 1000 - 91 = 909.
    EXPECT_EQ(satisfaction.total(), 909);
    EXPECT_EQ(satisfaction.endommages, 1u);
    const ComptesActivites activites = compterActivites({damaged}, tous);
    EXPECT_EQ(activites.tresInteressantes, compterActivites({clean}, tous).tresInteressantes);
    // One for each whole record, INS included, since this choice filters neither sex nor level.
    // The cut record has no EAR line to add.
    EXPECT_EQ(activites.tresInteressantes[0], 1000);
    EXPECT_EQ(activites.endommages, 1u);
}

TEST_F(Records, TheRecordTotalDecidesTheWarningAndTheInvitation) {
    // Every line of a pass counts, also one without its twelve values; blank lines do not.
    add("G", "3Vp", "1", eppLine(5, 5), " 1 2 3 4 5 6 7 0");
    // The two scores still make an EPP line and count once; the blank values line counts for
    // nothing. With two lines from the first record and none from the third, which has no
    // population, the total is 3.
    add("G", "3Vp", "1", "12 13", "   ");
    add("G", "INS", "1", eppLine(5, 5)); // no population
    EXPECT_EQ(compterEtalonnage({file()}).totalEnregistrements, 3u);

    // Exactly 100 gives neither message: the warning stops at 99 and the invitation starts at 101.
    const struct {
        std::uint64_t total;
        bool warning, invitation;
    } cases[] = {{0, true, false}, {99, true, false}, {100, false, false}, {101, false, true}};
    for (const auto& c : cases) {
        const std::string fin = messageFinEtalonnage(c.total);
        EXPECT_EQ(fin.starts_with("   Effectif très faible     \r\n   Les étalonnages créés n'ont pas grand sens.    "),
                  c.warning)
            << c.total;
        EXPECT_TRUE(fin.ends_with("\r\n\r\n   Fin de travail, cliquez sur OK     "));
        EXPECT_EQ(messageEnvoiResultats(c.total, "cio@exemple.fr"),
                  c.invitation ? "\r\nPour amméliorer l'étalonnage national, merci d'envoyer votre fichier "
                                 "RESULTAT.PAR à\r\n\r\ncio@exemple.fr"
                               : "")
            << c.total;
    }
}

TEST_F(Records, SatisfactionOfAPopulationWithItsShares) {
    for (const char* code : {"1", "1", "3", "1"})
        add("F", "Seconde", code);
    add("G", "Seconde", "5");
    add("F", "Terminal", "2");
    add("F", "Seconde", ""); // no satisfaction: not counted
    const std::filesystem::path resultat = file();
    // A sex letter and a level letter; a 0 in either place, as in `tous` below, leaves that
    // criterion out.
    const ChoixPopulation filles{'F', 'S'};
    const ComptesSatisfaction comptes = compterSatisfaction({resultat}, filles);
    EXPECT_EQ(comptes.parCode, (std::array<int, 5>{3, 0, 1, 0, 0}));
    // Percentages keep their decimal point in a French locale.
    const char* before = std::setlocale(LC_ALL, nullptr);
    // Copied because the text setlocale returns may change at the next call, and the locale is
    // needed again to restore it.
    const std::string saved = before ? before : "C";
    std::setlocale(LC_ALL, "fr_FR.UTF-8");
    const Message message = messageSatisfaction(comptes, filles);
    // Restored before the checks, so that a failing one can't leave the French locale to the tests
    // that follow.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(message.titre, "Taux de satisfaction : Filles  des élèves de seconde");
    EXPECT_EQ(message.texte, "\r\n    Très satisfait :  3 soit  75.0 %"
                             "\r\n    Satisfait        :  0 soit  0.0 %"
                             "\r\n    Sans plus       :  1 soit  25.0 %"
                             "\r\n    Peu satisfait  :  0 soit  0.0 %"
                             "\r\n    Non satisfait  :  0 soit  0.0 %"
                             "\r\n\r\n   Total              :  4");

    const ChoixPopulation tous{0, 0};
    // Seven records, less the one without an answer.
    EXPECT_EQ(compterSatisfaction({resultat}, tous).total(), 6);
    EXPECT_EQ(messageSatisfaction(compterSatisfaction({resultat}, tous), tous).titre,
              "Taux de satisfaction : Filles et garçons  de toute la population");
    const ChoixPopulation personne{'G', 'N'};
    // Nobody matches, so there is no total to divide by: the message is a fixed text without
    // shares.
    const Message nul = messageSatisfaction(compterSatisfaction({resultat}, personne), personne);
    EXPECT_EQ(nul.titre, "Taux de satisfaction : Garçons  des non scolarisés");
    EXPECT_EQ(nul.texte, "\r\n     Effectif nul          ");
}

// A share is computed from the counts, not from a double: one ending in 5 rounds half away from zero, in the
// message and in the chart alike.
TEST(SatisfactionShares, RoundHalfAwayFromZero) {
    // 1 of 16 is 6.25 %, which a double holds exactly and which usual formatting would round to
    // the even digit, 6.2. The expected 6.3 needs the rounding done on whole numbers. Rounded
    // shares need not add up to 100: 6.3 and 93.8 make 100.1.
    const ChoixPopulation tous{0, 0};
    const struct {
        std::array<int, 5> parCode;
        std::array<const char*, 5> parts;
    } cases[] = {
        {{1, 15, 0, 0, 0}, {"6.3", "93.8", "0.0", "0.0", "0.0"}},    // 6.25 and 93.75
        {{1, 5, 3, 7, 0}, {"6.3", "31.3", "18.8", "43.8", "0.0"}},   // sixteenths
        {{1, 79, 0, 0, 0}, {"1.3", "98.8", "0.0", "0.0", "0.0"}},    // 1.25 and 98.75
        {{1, 2, 0, 0, 0}, {"33.3", "66.7", "0.0", "0.0", "0.0"}},    // no exact decimal
        {{1, 0, 0, 0, 1999}, {"0.1", "0.0", "0.0", "0.0", "100.0"}}, // 0.05 and 99.95
        {{0, 0, 0, 0, 0}, {"0.0", "0.0", "0.0", "0.0", "0.0"}},      // the chart of an empty population
    };
    for (const auto& c : cases) {
        ComptesSatisfaction comptes;
        comptes.parCode = c.parCode;
        const Graphique graphique = graphiqueSatisfaction(comptes, 1, 1000);
        // The message's lines start with an empty one.
        Strings lignes;
        std::istringstream message(messageSatisfaction(comptes, tous).texte);
        // Lines end in \\r\\n and getline cuts at \\n only, so the \\r stays at the end of each
        // piece and is part of what is expected below.
        for (std::string ligne; std::getline(message, ligne);)
            lignes.push_back(ligne);
        for (std::size_t i = 0; i < 5; ++i) {
            const std::string part = std::string(c.parts[i]) + " %";
            EXPECT_TRUE(graphique.lignes[i].ends_with(" " + part)) << graphique.lignes[i];
            // For an empty population the message has no share lines, so only the chart is checked
            // there, with 0.0 everywhere.
            if (comptes.total() > 0) {
                EXPECT_TRUE(lignes.at(i + 1).ends_with(" soit  " + part + "\r")) << lignes.at(i + 1);
            }
        }
    }

    // Sixteen records, one "Très satisfait".
    ComptesSatisfaction seize;
    seize.parCode = {1, 15, 0, 0, 0};
    EXPECT_EQ(messageSatisfaction(seize, tous).texte, "\r\n    Très satisfait :  1 soit  6.3 %"
                                                      "\r\n    Satisfait        :  15 soit  93.8 %"
                                                      "\r\n    Sans plus       :  0 soit  0.0 %"
                                                      "\r\n    Peu satisfait  :  0 soit  0.0 %"
                                                      "\r\n    Non satisfait  :  0 soit  0.0 %"
                                                      "\r\n\r\n   Total              :  16");
    EXPECT_EQ(graphiqueSatisfaction(seize, 1, 1000).lignes[0], "Très satisfait        1     6.3 %");
}

TEST_F(Records, TheEarRankingListsTheMostInterestingActivities) {
    // Activities 1..6 found very interesting 9, 7, 7, 5, 5 and 5 times; activity 7 three times.
    const int times[] = {9, 7, 7, 5, 5, 5, 3};
    // Activity a gets a 4 from the first times[a] pupils and a 3 from the others. A 3 isn't
    // counted as very interesting, so the totals are exactly the numbers of the table.
    for (int pupil = 0; pupil < 9; ++pupil) {
        std::string line;
        for (int a = 0; a < 7; ++a)
            line += pupil < times[a] ? " 4" : " 3";
        add("F", "Seconde", "1", "", "", line);
    }
    // Beyond the 28th activity nothing counts, and another population is not in the count.
    std::string beyond;
    // Twenty-eight zeros, then 4s in places 29 and 30, which must be dropped rather than written
    // past the counts.
    for (int a = 0; a < 28; ++a)
        beyond += " 0";
    add("F", "Seconde", "1", "", "", beyond + " 4 4");
    add("G", "Seconde", "1", "", "", " 4 4 4 4 4 4 4 4");
    const ChoixPopulation filles{'F', 0};
    const ComptesActivites comptes = compterActivites({file()}, filles);
    EXPECT_EQ(std::vector<int>(comptes.tresInteressantes.begin(), comptes.tresInteressantes.begin() + 8),
              (std::vector<int>{9, 7, 7, 5, 5, 5, 3, 0}));
    // Of the 28 activities, seven have a count, so 21 stay at zero.
    EXPECT_EQ(std::count(comptes.tresInteressantes.begin(), comptes.tresInteressantes.end(), 0), 21);
    const Strings textes{"Un", "Deux", "Trois", "Quatre", "Cinq", "Six", "Sept"};
    const Message message = messageClassement(comptes, filles, textes);
    EXPECT_EQ(message.titre, " Filles  de toute la population");
    // Equal counts keep the order of the activities. The seventh, found very interesting three
    // times, isn't in the list although its count isn't zero.
    EXPECT_EQ(message.texte, "\r\n 9 Un\r\n 7 Deux\r\n 7 Trois\r\n 5 Quatre\r\n 5 Cinq\r\n 5 Six");

    // Counts above 2,000 are listed too; an empty population gives an empty list.
    ComptesActivites beaucoup;
    // Set out of order: the list must put activity 3 before activity 1 and skip those left at
    // zero.
    beaucoup.tresInteressantes[2] = 2500;
    beaucoup.tresInteressantes[0] = 12;
    EXPECT_EQ(messageClassement(beaucoup, filles, textes).texte, "\r\n 2500 Trois\r\n 12 Un");
    EXPECT_EQ(messageClassement(ComptesActivites{}, filles, textes).texte, "");
}

} // namespace

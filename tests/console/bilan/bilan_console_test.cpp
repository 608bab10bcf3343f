// SPDX-License-Identifier: MIT
// tavelor-solve --bilan end to end: the CSV lines and the summary for a few targets, the same
// output whatever the number of threads, and the usage errors.
#include "lancement.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using tavelor_solve_test::Execution;
using tavelor_solve_test::lancer;
using tavelor_solve_test::lignes_de;

// Matches whole lines by linear search, so a row counts only if its plates, its target and both
// step counts agree with the text asked for.
bool contient(const std::vector<std::string>& v, const std::string& ligne) {
    return std::find(v.begin(), v.end(), ligne) != v.end();
}

TEST(Bilan, CsvHasOneLinePerProblemInOrder) {
    const Execution e = lancer({"--bilan", "--csv", "--cibles", "637-641"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    const std::vector<std::string> l = lignes_de(e.sortie);
    // One header, then one row for each of the 13243 sets and each of the five targets 637 to 641:
    // 66216 lines in all. It must stop the test on failure, since the fixed indices below rely on
    // it.
    ASSERT_EQ(l.size(), 1 + 13243u * 5);
    EXPECT_EQ(l[0], "plaque1,plaque2,plaque3,plaque4,plaque5,plaque6,cible,etapes_solution,"
                    "etapes_plus_court");
    // Rows 1 to 5 are the first set with its five targets, so row 6 opens the second set. Two
    // empty fields at the end stand for a target without a solution.
    EXPECT_EQ(l[1], "1,1,2,2,3,3,637,,");
    EXPECT_EQ(l[5], "1,1,2,2,3,3,641,,");
    EXPECT_EQ(l[6], "1,1,2,2,3,4,637,,");
    // The last five rows belong to the last set, so the one before the end is target 640 and the
    // end is 641.
    EXPECT_EQ(l[l.size() - 2], "10,10,25,50,75,100,640,4,3");
    EXPECT_EQ(l.back(), "10,10,25,50,75,100,641,,");
    // Sets in ascending order of their plates, targets ascending within a set.
    std::vector<int> avant;
    // An empty vector sorts before any other, so the first row passes against it. Vectors compare
    // field by field from the left, which gives the order by plates first and by target last.
    for (std::size_t k = 1; k < l.size(); ++k) {
        std::vector<int> champs;
        std::istringstream s(l[k]);
        for (std::string c; std::getline(s, c, ',');) {
            // std::stoi throws on an empty string, so an empty step count is read as -1.
            champs.push_back(std::stoi(c.empty() ? "-1" : c));
        }
        // Keeps the six plates and the target and drops the step counts, which follow no order.
        // The comparison below is strict, so it also refuses a problem printed twice.
        champs.resize(7);
        ASSERT_LT(avant, champs) << l[k];
        avant = champs;
    }
    for (const char* ligne : {
             "2,4,5,50,75,100,639,5,4",
             "2,4,5,50,75,100,640,5,3",
             "2,4,5,50,75,100,641,,", // the slowest problem without a solution
             "2,6,10,50,75,100,638,4,3",
             "2,6,10,50,75,100,639,,",
             "1,2,3,4,5,6,640,5,5",
             "5,6,6,8,25,100,637,5,4",
             "5,6,6,8,25,100,641,4,3",
             "7,8,9,10,75,100,637,4,2",
         }) {
        EXPECT_TRUE(contient(l, ligne)) << ligne;
    }
}

// Each step count of the CSV is the number of step lines the same draw shows.
TEST(Bilan, CsvStepsAreTheLinesOfTheSolution) {
    const Execution e = lancer({"--bilan", "--csv", "--cibles", "739-739"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    const std::vector<std::string> l = lignes_de(e.sortie);
    ASSERT_EQ(l.size(), 1 + 13243u);
    // Each sample starts the program once more, so only every 1201st row is tried: 12 of the
    // 13243, from row 1 to row 13212.
    for (std::size_t k = 1; k < l.size(); k += 1201) {
        // Cuts the step counts off the row. Without a solution the row ends in two bare commas, so
        // 2 characters go; otherwise it ends like ",5,4", so 4 go, each count being a single
        // digit.
        std::string entree = l[k].substr(0, l[k].find(",,") == std::string::npos ? l[k].size() - 4
                                                                                 : l[k].size() - 2);
        // One character replaces one, so the string keeps the length of its part of the row, which
        // the last check uses as an offset. The seven numbers then go to the program as a single
        // argument.
        std::replace(entree.begin(), entree.end(), ',', ' ');
        const Execution s = lancer({entree});
        const std::vector<std::string> bloc = lignes_de(s.sortie);
        // The second line is read next, and two lines are taken off the count, so three is the
        // least that leaves one step.
        ASSERT_GE(bloc.size(), 3u) << entree;
        const bool sans = bloc[1] == "  il n'y a pas de solution !";
        const bool plaque = bloc[1] == "le nombre à trouver figure";
        // Two lines of a solved draw are not steps: an answer of seven lines has five.
        const std::string etapes = sans ? "" : plaque ? "0" : std::to_string(bloc.size() - 2);
        // Skips the comma after the target and compares the first step count with the comma that
        // closes it, as in "5,"; without a solution only that comma is expected. The shortest
        // count is not compared here.
        EXPECT_EQ(l[k].substr(entree.size() + 1, etapes.size() + 1), etapes + ",") << l[k];
    }
}

TEST(Bilan, SummaryOfTheTargetsAsked) {
    const Execution e = lancer({"--bilan", "--cibles", "100-101"});
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    const std::vector<std::string> l = lignes_de(e.sortie);
    // Four general lines, five for 0 to 4 large plates, then two histograms of steps.
    ASSERT_EQ(l.size(), 11u) << e.sortie;
    EXPECT_EQ(l[0], "jeux de plaques : 13243");
    EXPECT_EQ(l[1], "problèmes : 26486");
    EXPECT_TRUE(l[2].starts_with("avec solution : ")) << l[2];
    EXPECT_TRUE(l[3].starts_with("chance qu'un tirage de HASARD ait une solution : ")) << l[3];
    // With all four large plates, two small ones remain: 45 pairs of different values and 10
    // doubles make 55 sets, and two targets each make 110 problems.
    EXPECT_TRUE(l[8].starts_with("grandes plaques 4 : 55 jeux, 110 problèmes, ")) << l[8];
    // A target that is itself a plate takes no step. That happens for 100 but not for 101, so 3982
    // is the number of sets holding the 100 plate, and both histograms must start with it.
    EXPECT_TRUE(l[9].starts_with("étapes de SOLUTION : 0 : 3982, 1 : 0, ")) << l[9];
    EXPECT_TRUE(l[10].starts_with("étapes au plus court : 0 : 3982, ")) << l[10];
}

// The summary sums the same answers in the same order as the CSV prints them: comparing the CSV
// covers both.
TEST(Bilan, SameOutputForAnyNumberOfThreads) {
    // Three threads already finish out of order; more threads than cores, more so.
    const Execution trois = lancer({"--bilan", "--csv", "--cibles", "100-101", "--taches", "3"});
    ASSERT_EQ(trois.statut, 0);
    const Execution beaucoup =
        lancer({"--taches", "40", "--csv", "--bilan", "--cibles", "100-101"});
    EXPECT_EQ(beaucoup.statut, 0);
    // Compared as a boolean so that a mismatch does not print two outputs of 26487 lines each.
    EXPECT_TRUE(beaucoup.sortie == trois.sortie);
}

TEST(Bilan, HelpTellsItsOptions) {
    // The help must come out on standard output with status 0, whether or not --bilan goes before
    // it.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"--bilan", "--help"}, {"--bilan", "-h"}}) {
        const Execution e = lancer(arguments);
        EXPECT_EQ(e.statut, 0);
        for (const char* mot : {"--bilan", "--cibles=MIN-MAX", "--csv", "--json", "--taches=N",
                                "mémoire", "signal"}) {
            EXPECT_NE(e.sortie.find(mot), std::string::npos) << mot;
        }
    }
}

class ErreurUsage : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ErreurUsage, IsStatusTwoWithOneLine) {
    const Execution e = lancer(GetParam());
    // A refused command line must leave standard output empty, so that a script reading it never
    // takes part of a result for the whole.
    EXPECT_EQ(e.statut, 2);
    EXPECT_EQ(e.sortie, "");
    EXPECT_EQ(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 1) << e.erreurs;
}

// Each vector is one full command line. The targets 99 and 1000 lie just outside the range
// accepted, 100 to 999. The cases are named by index because GoogleTest allows only letters,
// digits and underscores in a test name.
INSTANTIATE_TEST_SUITE_P(
    Bilan, ErreurUsage,
    ::testing::Values(std::vector<std::string>{"--bilan", "--cibles", "50-2000"},
                      std::vector<std::string>{"--bilan", "--cibles", "99-500"},
                      std::vector<std::string>{"--bilan", "--cibles", "500-1000"},
                      std::vector<std::string>{"--bilan", "--cibles", "600-500"},
                      std::vector<std::string>{"--bilan", "--cibles", "500"},
                      std::vector<std::string>{"--bilan", "--cibles", "500-"},
                      std::vector<std::string>{"--bilan", "--cibles", "+500-600"},
                      std::vector<std::string>{"--bilan", "--cibles"},
                      std::vector<std::string>{"--bilan", "--taches", "0"},
                      std::vector<std::string>{"--bilan", "--taches", "-3"},
                      std::vector<std::string>{"--bilan", "--taches", "2x"},
                      std::vector<std::string>{"--bilan", "--taches", "99999999999"},
                      std::vector<std::string>{"--bilan", "--taches"},
                      std::vector<std::string>{"--bil", "--cs", "--js"},
                      std::vector<std::string>{"--bilan", "--json", "--csv"},
                      std::vector<std::string>{"--csv", "--bilan", "--json"},
                      std::vector<std::string>{"--bilan", "--version"},
                      std::vector<std::string>{"--bilan", "--plus-court"},
                      std::vector<std::string>{"--bilan", "5", "6", "6", "8", "25", "100", "987"},
                      std::vector<std::string>{"5 6 6 8 25 100 987", "--bilan"},
                      std::vector<std::string>{"--bilan", "--", "-5"},
                      std::vector<std::string>{"--cibles", "100-200"}),
    [](const auto& cas) { return "cas_" + std::to_string(cas.index); });

} // namespace

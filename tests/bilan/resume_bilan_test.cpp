// SPDX-License-Identifier: MIT
// The summary's figures and lines: counts by large plates and by steps, the weighted chance, and
// percentages with a decimal comma.
#include "bilan/resume_bilan.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

struct CasPourcentage {
    std::int64_t part;
    std::int64_t tout;
    const char* texte;
};

TEST(Pourcentage, TwoDecimalsRoundedHalfUpWithAComma) {
    for (const CasPourcentage& c : {CasPourcentage{1, 3, "33,33 %"},
                                    {2, 3, "66,67 %"},
                                    {0, 5, "0,00 %"},
                                    {5, 5, "100,00 %"},
                                    {1, 200, "0,50 %"},
                                    {1, 20000, "0,01 %"},
                                    {1, 20001, "0,00 %"},
                                    {10858746, 11905457, "91,21 %"},
                                    {43710, 49445, "88,40 %"}}) {
        EXPECT_EQ(pourcentage(c.part, c.tout), c.texte) << c.part << " / " << c.tout;
    }
}

Reponses reponses(int bas, std::vector<std::int8_t> solution, std::vector<std::int8_t> court) {
    Reponses r;
    r.bas = bas;
    r.etapes_solution = std::move(solution);
    r.etapes_plus_court = std::move(court);
    return r;
}

TEST(Totaux, CountAndWeighEachSet) {
    Totaux t;
    // Three targets each: weight 1 with one solvable, weight 3 with all three.
    compter(t, {{1, 1, 2, 2, 3, 3}, 1}, reponses(500, {-1, 5, -1}, {-1, 4, -1}));
    compter(t, {{1, 2, 3, 25, 50, 100}, 8}, reponses(500, {0, 2, 5}, {0, 1, 3}));
    EXPECT_EQ(t.tout.jeux, 2);
    EXPECT_EQ(t.tout.problemes, 6);
    EXPECT_EQ(t.tout.avec_solution, 4);
    EXPECT_EQ(t.par_grandes_plaques[0].avec_solution, 1);
    EXPECT_EQ(t.par_grandes_plaques[3].avec_solution, 3);
    EXPECT_EQ(t.chance_solvables, 1 * 1 + 8 * 3);
    EXPECT_EQ(t.chance_problemes, 1 * 3 + 8 * 3);
    const std::vector<std::string> attendu{
        "jeux de plaques : 2",
        "problèmes : 6",
        "avec solution : 4 (66,67 %)",
        "chance qu'un tirage de HASARD ait une solution : 92,59 %",
        "grandes plaques 0 : 1 jeux, 3 problèmes, 1 avec solution (33,33 %)",
        "grandes plaques 1 : 0 jeux, 0 problèmes, 0 avec solution (0,00 %)",
        "grandes plaques 2 : 0 jeux, 0 problèmes, 0 avec solution (0,00 %)",
        "grandes plaques 3 : 1 jeux, 3 problèmes, 3 avec solution (100,00 %)",
        "grandes plaques 4 : 0 jeux, 0 problèmes, 0 avec solution (0,00 %)",
        "étapes de SOLUTION : 0 : 1, 1 : 0, 2 : 1, 3 : 0, 4 : 0, 5 : 2",
        "étapes au plus court : 0 : 1, 1 : 1, 2 : 0, 3 : 1, 4 : 1, 5 : 0",
    };
    EXPECT_EQ(lignes_bilan(t), attendu);
}

} // namespace
} // namespace tavelor

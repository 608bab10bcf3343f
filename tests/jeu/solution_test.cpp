// SPDX-License-Identifier: MIT
// SOLUTION: the refusal, the report of each kind, and repeated reports.
#include "aide.h"
#include "jeu/solution.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

using Lignes = std::vector<std::string>;

Lignes avec_cinq_vides(Lignes rapport) {
    rapport.insert(rapport.begin(), 5, "");
    return rapport;
}

struct CasRapport {
    Plaques plaques;
    std::uint16_t cible;
    Lignes rapport; // after the five empty lines
};

class Rapport : public ::testing::TestWithParam<CasRapport> {};

TEST_P(Rapport, ListsTheOutcome) {
    const CasRapport& cas = GetParam();
    EtatTirage etat = test::etat_pret(cas.plaques, cas.cible);
    VoletMemoire solution;
    commande_solution(etat, solution);
    EXPECT_EQ(solution.lignes, avec_cinq_vides(cas.rapport));
    EXPECT_EQ(etat.plaques, cas.plaques);
    EXPECT_EQ(etat.nombre_a_trouver, cas.cible);
    EXPECT_TRUE(etat.tirage_pret);
}

// The search and the report apart, as the console takes them: the report without its spacing.
TEST_P(Rapport, SearchAndReportApartGiveTheSameReport) {
    const CasRapport& cas = GetParam();
    EtatTirage etat = test::etat_pret(cas.plaques, cas.cible);
    chercher_solution(etat);
    VoletMemoire rapport;
    ecrire_solution(etat, rapport);
    EXPECT_EQ(rapport.lignes, cas.rapport);
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, Rapport,
    ::testing::Values(
        CasRapport{{5, 6, 6, 8, 25, 100},
                   987,
                   {"  5   +   6   =   11", "  100   -   8   =   92", "  11   x   92   =   1012",
                    "  1012   -   25   =   987"}},
        CasRapport{{1, 2, 4, 6, 10, 100},
                   122,
                   {"  1   +   2   =   3", "  4   x   10   =   40", "  6   x   3   =   18",
                    "  100   +   40   =   140", "  140   -   18   =   122"}},
        CasRapport{{2, 4, 7, 8, 8, 25},
                   599,
                   {"  8   -   2   =   6", "  4   x   25   =   100", "  8   -   7   =   1",
                    "  6   x   100   =   600", "  600   -   1   =   599"}},
        CasRapport{{10, 10, 25, 50, 75, 100},
                   100,
                   {"le nombre à trouver figure", "déja parmi les plaques !"}},
        CasRapport{{1, 2, 3, 4, 5, 6}, 999, {"  il n'y a pas de solution !"}}));

TEST(CommandeSolution, RefusesBeforeAnyDraw) {
    EtatTirage etat;
    etat.plaques = {5, 6, 6, 8, 25, 100};
    etat.nombre_a_trouver = 987;
    VoletMemoire solution;
    commande_solution(etat, solution);
    commande_solution(etat, solution);
    EXPECT_EQ(solution.lignes,
              (Lignes{" il faut un tirage préalable !", " il faut un tirage préalable !"}));
    EXPECT_FALSE(etat.trouve);
}

TEST(CommandeSolution, TwiceOnTheSameDrawGivesTheSameReportTwice) {
    EtatTirage etat = test::etat_pret({5, 6, 6, 8, 25, 100}, 987);
    VoletMemoire solution;
    commande_solution(etat, solution);
    const Lignes une_fois = solution.lignes;
    commande_solution(etat, solution);
    Lignes deux_fois = une_fois;
    deux_fois.insert(deux_fois.end(), une_fois.begin(), une_fois.end());
    EXPECT_EQ(solution.lignes, deux_fois);
}

TEST(CommandeSolution, ForgetsTheLastSearch) {
    // A solved draw, then one without solution: nothing of the first path may show.
    EtatTirage etat = test::etat_pret({5, 6, 6, 8, 25, 100}, 987);
    VoletMemoire solution;
    commande_solution(etat, solution);
    etat.plaques = {1, 2, 3, 4, 5, 6};
    etat.nombre_a_trouver = 999;
    VoletMemoire deuxieme;
    commande_solution(etat, deuxieme);
    EXPECT_EQ(deuxieme.lignes, avec_cinq_vides({"  il n'y a pas de solution !"}));
    EXPECT_FALSE(etat.trouve);
}

} // namespace
} // namespace tavelor

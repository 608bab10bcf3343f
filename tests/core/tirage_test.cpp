// The sort of the plates, the draw line and the announcement of a draw.
#include "aide.h"
#include "tirage.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

using test::Plaques;

// Checks how a draw is prepared and shown: the plates are sorted in place, the draw line is built
// from the state, and announcing a draw appends to both panes and marks the state ready. Panes
// held in memory let the tests compare exact lines.
TEST(TrierPlaques, SortsAscending) {
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit in an int.
    const std::vector<std::pair<Plaques, Plaques>> cas = {
        {{100, 25, 6, 8, 6, 5}, {5, 6, 6, 8, 25, 100}},
        {{1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}},
        {{3, 3, 2, 2, 1, 1}, {1, 1, 2, 2, 3, 3}},
        {{6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
        {{7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7}},
        {{50, -3, 0, 2147483647, -2147483647 - 1, 1}, {-2147483647 - 1, -3, 0, 1, 50, 2147483647}},
    };
    // The pair is copied, so sorting in place leaves the table untouched.
    for (auto [avant, apres] : cas) {
        trier_plaques(avant);
        EXPECT_EQ(avant, apres);
    }
}

TEST(LigneTirage, IsByteForByte) {
    const EtatTirage etat = test::etat_pret({5, 6, 6, 8, 25, 100}, 987);
    EXPECT_EQ(ligne_tirage(etat),
              " il faut obtenir   987    avec  :       5   6   6   8   25   100");
    // A state with no draw still gives a full line, with zeros.
    EXPECT_EQ(ligne_tirage(EtatTirage{}),
              " il faut obtenir   0    avec  :       0   0   0   0   0   0");
}

TEST(AfficherTirage, AppendsBelowWhatThePanesHold) {
    EtatTirage etat;
    VoletMemoire tirage, solution;
    solution.ajouter_ligne("solution");
    etat.plaques = {1, 2, 3, 4, 5, 6};
    etat.nombre_a_trouver = 123;
    afficher_tirage(etat, tirage, solution);
    EXPECT_TRUE(etat.tirage_pret);
    etat.plaques = {10, 20, 30, 40, 50, 60};
    etat.nombre_a_trouver = 456;
    afficher_tirage(etat, tirage, solution);

    EXPECT_EQ(tirage.lignes,
              (std::vector<std::string>{
                  " il faut obtenir   123    avec  :       1   2   3   4   5   6",
                  " il faut obtenir   456    avec  :       10   20   30   40   50   60"}));
    // One line was there before, and each of the two draws adds six: 1 + 2 × 6 = 13.
    ASSERT_EQ(solution.lignes.size(), 13u);
    EXPECT_EQ(solution.lignes[0], "solution");
    for (std::size_t k = 1; k < solution.lignes.size(); ++k) {
        EXPECT_EQ(solution.lignes[k], " ");
    }
}

// Reading a state before any draw relies on these defaults.
TEST(EtatTirage, StartsZeroed) {
    const EtatTirage etat;
    EXPECT_EQ(etat.plaques, (Plaques{}));
    EXPECT_EQ(etat.nombre_a_trouver, 0);
    EXPECT_FALSE(etat.tirage_pret);
    EXPECT_FALSE(etat.trouve);
    EXPECT_EQ(etat.niveau_trouve, 0);
    for (const auto& e : etat.etapes) {
        EXPECT_TRUE(e.empty());
    }
}

} // namespace
} // namespace tavelor

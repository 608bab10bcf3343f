// SPDX-License-Identifier: MIT
// The sort of the plates, the draw line and the announcement of a draw.
#include "aide.h"
#include "jeu/tirage.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

TEST(TrierPlaques, SortsAscending) {
    const std::vector<std::pair<Plaques, Plaques>> cas = {
        {{100, 25, 6, 8, 6, 5}, {5, 6, 6, 8, 25, 100}},
        {{1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3}},
        {{3, 3, 2, 2, 1, 1}, {1, 1, 2, 2, 3, 3}},
        {{6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
        {{7, 7, 7, 7, 7, 7}, {7, 7, 7, 7, 7, 7}},
        {{50, -3, 0, 2147483647, -2147483647 - 1, 1}, {-2147483647 - 1, -3, 0, 1, 50, 2147483647}},
    };
    for (auto [avant, apres] : cas) {
        trier_plaques(avant);
        EXPECT_EQ(avant, apres);
    }
}

TEST(LigneTirage, IsByteForByte) {
    const EtatTirage etat = test::etat_pret({5, 6, 6, 8, 25, 100}, 987);
    EXPECT_EQ(ligne_tirage(etat),
              " il faut obtenir   987    avec  :       5   6   6   8   25   100");
    EXPECT_EQ(ligne_tirage(EtatTirage{}),
              " il faut obtenir   0    avec  :       0   0   0   0   0   0");
}

TEST(AfficherTirage, AppendsBelowWhatThePanesHold) {
    EtatTirage etat;
    VoletMemoire tirage, solution;
    solution.ajouter_ligne("solution");
    afficher_tirage(etat, {1, 2, 3, 4, 5, 6}, 123, tirage, solution);
    EXPECT_TRUE(etat.tirage_pret);
    afficher_tirage(etat, {10, 20, 30, 40, 50, 60}, 456, tirage, solution);
    EXPECT_EQ(etat.plaques, (Plaques{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(etat.nombre_a_trouver, 456);

    EXPECT_EQ(tirage.lignes,
              (std::vector<std::string>{
                  " il faut obtenir   123    avec  :       1   2   3   4   5   6",
                  " il faut obtenir   456    avec  :       10   20   30   40   50   60"}));
    ASSERT_EQ(solution.lignes.size(), 13u);
    EXPECT_EQ(solution.lignes[0], "solution");
    for (std::size_t k = 1; k < solution.lignes.size(); ++k) {
        EXPECT_EQ(solution.lignes[k], " ");
    }
}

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

// A pane whose memory runs out at its n-th line.
class VoletEpuise : public Volet {
  public:
    explicit VoletEpuise(int n) : reste_(n) {}
    void ajouter_ligne(std::string_view ligne) override {
        if (--reste_ == 0) {
            throw std::bad_alloc();
        }
        lignes.emplace_back(ligne);
    }
    std::vector<std::string> lignes;

  private:
    int reste_;
};

TEST(AfficherTirage, AFailureLeavesTheDrawTheLastLineShows) {
    const Plaques ancien{5, 6, 6, 8, 25, 100}, nouveau{1, 2, 3, 4, 5, 6};
    // Out of memory on the draw line: the old draw stands.
    {
        EtatTirage etat = test::etat_pret(ancien, 987);
        VoletEpuise tirage(1);
        VoletMemoire solution;
        EXPECT_THROW(afficher_tirage(etat, nouveau, 123, tirage, solution), std::bad_alloc);
        EXPECT_EQ(etat.plaques, ancien);
        EXPECT_EQ(etat.nombre_a_trouver, 987);
        EXPECT_TRUE(solution.lignes.empty());
    }
    {
        EtatTirage etat;
        VoletEpuise tirage(1);
        VoletMemoire solution;
        EXPECT_THROW(afficher_tirage(etat, nouveau, 123, tirage, solution), std::bad_alloc);
        EXPECT_FALSE(etat.tirage_pret);
    }
    // Out of memory on a blank line: the new draw's line is shown, so the new draw stands.
    for (int n = 1; n <= nombre_plaques; ++n) {
        EtatTirage etat;
        VoletMemoire tirage;
        VoletEpuise solution(n);
        EXPECT_THROW(afficher_tirage(etat, nouveau, 123, tirage, solution), std::bad_alloc);
        EXPECT_EQ(etat.plaques, nouveau);
        EXPECT_EQ(etat.nombre_a_trouver, 123);
        EXPECT_TRUE(etat.tirage_pret);
        EXPECT_EQ(solution.lignes.size(), static_cast<std::size_t>(n - 1));
    }
}

} // namespace
} // namespace tavelor

// SPDX-License-Identifier: MIT
// HASARD: draws come from the pool, sorted, with a target in range, and replace each other.
#include "jeu/hasard.h"
#include "jeu/tirage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tavelor {
namespace {

// How many of each plate the pool holds.
std::map<int, int> reserve() {
    std::map<int, int> compte;
    for (int k = 1; k <= 10; ++k) {
        compte[k] = 2;
    }
    for (int grande : {25, 50, 75, 100}) {
        compte[grande] = 1;
    }
    return compte;
}

TEST(TirerAuHasard, DrawsSixPlatesOfThePoolSortedAndATargetInRange) {
    const std::map<int, int> pool = reserve();
    std::map<int, int> vues;
    int cible_basse = cible_max, cible_haute = cible_min;
    for (std::uint32_t graine = 0; graine < 20000; ++graine) {
        const Tirage etat = tirer_au_hasard(graine);
        SCOPED_TRACE(graine);
        ASSERT_TRUE(std::is_sorted(etat.plaques.begin(), etat.plaques.end()));
        std::map<int, int> compte;
        for (int p : etat.plaques) {
            ++compte[p];
            ++vues[p];
        }
        for (auto [plaque, fois] : compte) {
            ASSERT_TRUE(pool.count(plaque)) << plaque << " is not in the pool";
            ASSERT_LE(fois, pool.at(plaque)) << plaque;
        }
        ASSERT_GE(etat.cible, cible_min);
        ASSERT_LE(etat.cible, cible_max);
        cible_basse = std::min<int>(cible_basse, etat.cible);
        cible_haute = std::max<int>(cible_haute, etat.cible);
    }
    // Both ends of each range are reached: no slot and no target is out of reach.
    EXPECT_EQ(cible_basse, cible_min);
    EXPECT_EQ(cible_haute, cible_max);
    for (auto [plaque, fois] : pool) {
        EXPECT_GT(vues[plaque], 0) << plaque << " is never drawn";
    }
}

TEST(CommandeHasard, EachClickAnnouncesItsDrawAndReplacesTheLast) {
    EtatTirage etat;
    VoletMemoire tirage, solution;
    commande_hasard(etat, tirage, solution, 1);
    const std::string premiere = ligne_tirage(etat);
    EXPECT_TRUE(etat.tirage_pret);
    commande_hasard(etat, tirage, solution, 2);
    ASSERT_EQ(tirage.lignes.size(), 2u);
    EXPECT_EQ(tirage.lignes[0], premiere);
    EXPECT_EQ(tirage.lignes[1], ligne_tirage(etat));
    EXPECT_NE(tirage.lignes[0], tirage.lignes[1]);
    EXPECT_EQ(solution.lignes, std::vector<std::string>(12, " "));
}

TEST(CommandeHasard, SameSeedSameDraw) {
    const Tirage a = tirer_au_hasard(4242), b = tirer_au_hasard(4242);
    EXPECT_EQ(a.plaques, b.plaques);
    EXPECT_EQ(a.cible, b.cible);
}

} // namespace
} // namespace tavelor

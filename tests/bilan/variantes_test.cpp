// SPDX-License-Identifier: MIT
// The counts by single, pair, triple and set of four large plates, against the whole game's
// summary by large plates, which the search counts on its own.
#include "bilan/variantes.h"

#include "bilan/jeux_hasard.h"

#include <gtest/gtest.h>

#include <set>

namespace tavelor {
namespace {

// The standard game, targets 100 to 999: by 1 to 4 large plates, 5227200 / 3321000 / 756000 /
// 49500 problems and 4971884 / 3195793 / 693971 / 43765 with a solution (tavelor-solve --bilan).
TEST(Variantes, SumOverTheSubsetsOfTheFourIsTheWholeGameByLargePlates) {
    const std::array<std::int32_t, 4> g = {25, 50, 75, 100};
    Atteintes atteintes(cible_min, cible_max);
    std::array<CompteVariante, 4> par_k{};
    for (unsigned m = 1; m < 16; ++m) {
        std::vector<std::int32_t> grandes;
        for (unsigned i = 0; i < 4; ++i) {
            if ((m >> i) & 1) {
                grandes.push_back(g[i]);
            }
        }
        par_k[grandes.size() - 1] += compter_variante(grandes, atteintes);
    }
    const std::array<CompteVariante, 4> attendu = {
        {{5227200, 4971884}, {3321000, 3195793}, {756000, 693971}, {49500, 43765}}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(par_k[k], attendu[k]) << k + 1;
        EXPECT_EQ(par_k[k].problemes, jeux_avec_grandes(static_cast<int>(k + 1)) *
                                          (k == 0   ? 4
                                           : k == 1 ? 6
                                           : k == 2 ? 4
                                                    : 1) *
                                          900);
    }
}

// The sets counted are those the pool gives, each once.
TEST(Variantes, TheSetsAreThoseOfThePool) {
    const GrandesPlaques g{{12, 16, 18, 24}};
    std::set<Plaques> pool;
    for (const JeuHasard& j : jeux_hasard(g)) {
        if (grandes_plaques(j.plaques, g) == 2 && j.plaques[4] == 12 && j.plaques[5] == 18) {
            pool.insert(j.plaques);
        }
    }
    EXPECT_EQ(static_cast<std::int64_t>(pool.size()), jeux_avec_grandes(2));
    Atteintes atteintes(999, 999);
    const std::array<std::int32_t, 2> paire = {12, 18};
    EXPECT_EQ(compter_variante(paire, atteintes).problemes, jeux_avec_grandes(2));
}

} // namespace
} // namespace tavelor

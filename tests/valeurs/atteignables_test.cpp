// SPDX-License-Identifier: MIT
// What numbers can make: checked against every combination tried one by one, on small sets and
// on pool draws, and on the figures players know.
#include "jeu/hasard.h"
#include "valeurs/atteignables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace tavelor {
namespace {

using EnJeu = std::vector<std::pair<std::int64_t, int>>; // value, numbers it took

// Every value that numbers in play can make, with the fewest numbers it takes: each pair, each
// operation, the result in place of the pair, down to one number. The same numbers in play met
// again can make nothing new.
void tout_essayer(EnJeu en_jeu, std::map<std::int64_t, int>& faits, std::set<EnJeu>& vus) {
    std::sort(en_jeu.begin(), en_jeu.end());
    if (!vus.insert(en_jeu).second) {
        return;
    }
    for (const auto& [v, utilises] : en_jeu) {
        auto [it, nouveau] = faits.emplace(v, utilises);
        if (!nouveau && utilises < it->second) {
            it->second = utilises;
        }
    }
    for (std::size_t i = 0; i < en_jeu.size(); ++i) {
        for (std::size_t j = i + 1; j < en_jeu.size(); ++j) {
            const auto [x, ux] = en_jeu[i];
            const auto [y, uy] = en_jeu[j];
            const std::int64_t g = std::max(x, y), p = std::min(x, y);
            std::vector<std::int64_t> resultats = {x + y, x * y};
            if (g > p) {
                resultats.push_back(g - p);
            }
            if (g % p == 0) {
                resultats.push_back(g / p);
            }
            EnJeu reste;
            for (std::size_t k = 0; k < en_jeu.size(); ++k) {
                if (k != i && k != j) {
                    reste.push_back(en_jeu[k]);
                }
            }
            reste.emplace_back();
            for (const std::int64_t r : resultats) {
                reste.back() = {r, ux + uy};
                tout_essayer(reste, faits, vus);
            }
        }
    }
}

std::map<std::int64_t, int> tous_les_faits(const std::vector<std::int64_t>& nombres) {
    EnJeu en_jeu;
    for (const std::int64_t v : nombres) {
        en_jeu.emplace_back(v, 1);
    }
    std::map<std::int64_t, int> faits;
    std::set<EnJeu> vus;
    tout_essayer(en_jeu, faits, vus);
    return faits;
}

Atteignables de(const std::vector<std::int64_t>& nombres) {
    Nombres a{};
    std::copy(nombres.begin(), nombres.end(), a.begin());
    return calculer_atteignables(a, static_cast<int>(nombres.size()));
}

// The nearest made value, the lower on a tie, straight from the list of everything made.
std::int64_t plus_proche_direct(const std::map<std::int64_t, int>& faits, std::int64_t cible) {
    std::int64_t meilleur = faits.begin()->first;
    for (const auto& [v, utilises] : faits) {
        if (std::abs(v - cible) < std::abs(meilleur - cible)) {
            meilleur = v;
        }
    }
    return meilleur;
}

void comparer(const std::vector<std::int64_t>& nombres, std::int64_t min, std::int64_t max) {
    const std::map<std::int64_t, int> faits = tous_les_faits(nombres);
    const Atteignables at = de(nombres);
    const std::vector<int> etapes = etapes_minimales(at, min, max);
    for (std::int64_t v = min; v <= max; ++v) {
        const auto it = faits.find(v);
        const int attendu = it == faits.end() ? -1 : it->second - 1;
        ASSERT_EQ(etapes[static_cast<std::size_t>(v - min)], attendu) << "value " << v;
        ASSERT_EQ(etapes_minimales(at, v), attendu) << "value " << v;
        ASSERT_EQ(plus_proche(at, v), plus_proche_direct(faits, v)) << "target " << v;
    }
    // Everything the full set makes, far beyond the targets too.
    for (const auto& [v, utilises] : faits) {
        if (utilises == static_cast<int>(nombres.size())) {
            ASSERT_TRUE(atteignable(at, at.complet(), v)) << "value " << v;
        }
    }
}

TEST(Atteignables, SmallSetsAgreeWithEveryCombinationTried) {
    const std::vector<std::vector<std::int64_t>> ensembles = {
        {7},          {3, 3},       {2, 4},           {1, 1, 1},        {6, 6, 36},
        {1, 2, 3, 4}, {5, 5, 5, 5}, {7, 11, 13, 100}, {2, 3, 5, 7, 11},
    };
    for (const auto& nombres : ensembles) {
        SCOPED_TRACE(::testing::PrintToString(nombres));
        comparer(nombres, 1, 1200);
    }
}

TEST(Atteignables, PoolDrawsAgreeWithEveryCombinationTried) {
    for (std::uint32_t graine = 1; graine <= 6; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        const std::vector<std::int64_t> nombres(t.plaques.begin(), t.plaques.end());
        SCOPED_TRACE(::testing::PrintToString(nombres));
        comparer(nombres, 90, 1010);
    }
}

TEST(Atteignables, KnownFigures) {
    // Five steps in the search's order, three at the fewest: 100 + 10, 6 x 2, their sum.
    EXPECT_EQ(etapes_minimales(de({1, 2, 4, 6, 10, 100}), 122), 3);
    EXPECT_EQ(etapes_minimales(de({10, 10, 25, 50, 75, 100}), 100), 0);
    const Atteignables petits = de({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(etapes_minimales(petits, 999), -1);
    EXPECT_EQ(plus_proche(petits, 999), 960);
    // 3 and 5 are equally near 4: the lower one.
    EXPECT_EQ(plus_proche(de({3, 5}), 4), 3);
    EXPECT_EQ(plus_proche(de({50}), 100), 50);
}

} // namespace
} // namespace tavelor

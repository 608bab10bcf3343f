// SPDX-License-Identifier: MIT
// The sets of plates HASARD can draw and their weights, against every choice of six of the
// pool's slots counted one by one.
#include "bilan/jeux_hasard.h"
#include "jeu/tirage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tavelor {
namespace {

TEST(JeuxHasard, AreEveryChoiceOfSixSlotsSortedAndCounted) {
    std::array<std::int32_t, 24> reserve{};
    for (int k = 0; k < 20; ++k) {
        reserve[k] = k / 2 + 1;
    }
    reserve[20] = 25, reserve[21] = 50, reserve[22] = 75, reserve[23] = 100;
    std::map<Plaques, std::int64_t> comptes;
    std::array<int, 6> s{0, 1, 2, 3, 4, 5};
    while (true) {
        Plaques p{};
        for (int k = 0; k < 6; ++k) {
            p[k] = reserve[s[k]];
        }
        trier_plaques(p);
        ++comptes[p];
        int k = 5;
        while (k >= 0 && s[k] == 24 - 6 + k) {
            --k;
        }
        if (k < 0) {
            break;
        }
        ++s[k];
        for (int m = k + 1; m < 6; ++m) {
            s[m] = s[m - 1] + 1;
        }
    }

    const std::vector<JeuHasard> jeux = jeux_hasard();
    ASSERT_EQ(jeux.size(), comptes.size());
    EXPECT_EQ(jeux.size(), 13243u);
    std::size_t k = 0;
    std::int64_t total = 0;
    for (const auto& [plaques, poids] : comptes) { // std::map: ascending order of the plates
        EXPECT_EQ(jeux[k].plaques, plaques);
        EXPECT_EQ(jeux[k].poids, poids);
        total += jeux[k].poids;
        ++k;
    }
    EXPECT_EQ(total, tirages_hasard);
}

TEST(JeuxHasard, ByHowManyLargePlates) {
    // C(4, g) choices of the large plates times the sets of 6 - g small ones.
    std::array<int, 5> jeux{};
    for (const JeuHasard& jeu : jeux_hasard()) {
        ++jeux[grandes_plaques(jeu.plaques)];
    }
    EXPECT_EQ(jeux, (std::array<int, 5>{2850, 4 * 1452, 6 * 615, 4 * 210, 55}));
}

// Other large plates: the same sets with the large plates in place of the standard ones, the
// weights and the counts by large plates unchanged, in ascending order again.
TEST(JeuxHasard, OtherLargePlatesMakeTheSameSetsInTheirPlace) {
    const GrandesPlaques autres{{11, 13, 97, 100}};
    std::vector<JeuHasard> attendus = jeux_hasard();
    for (JeuHasard& j : attendus) {
        for (auto& p : j.plaques) {
            for (std::size_t k = 0; k < 4; ++k) {
                if (p == GrandesPlaques{}.valeurs[k]) {
                    p = autres.valeurs[k];
                    break;
                }
            }
        }
        std::sort(j.plaques.begin(), j.plaques.end());
    }
    std::sort(attendus.begin(), attendus.end(),
              [](const JeuHasard& a, const JeuHasard& b) { return a.plaques < b.plaques; });
    const std::vector<JeuHasard> jeux = jeux_hasard(autres);
    ASSERT_EQ(jeux.size(), attendus.size());
    for (std::size_t k = 0; k < jeux.size(); ++k) {
        ASSERT_EQ(jeux[k].plaques, attendus[k].plaques) << k;
        ASSERT_EQ(jeux[k].poids, attendus[k].poids) << k;
        ASSERT_EQ(grandes_plaques(jeux[k].plaques, autres),
                  grandes_plaques(attendus[k].plaques, autres));
    }
    EXPECT_EQ(grandes_plaques({10, 10, 11, 13, 25, 100}, autres), 3);
}

TEST(GrandesPlaques, AreFourAscendingDistinctFromElevenToAHundred) {
    EXPECT_TRUE(GrandesPlaques{}.standard());
    EXPECT_TRUE(grandes_valides(GrandesPlaques{}));
    EXPECT_TRUE(grandes_valides({{11, 12, 13, 100}}));
    EXPECT_FALSE(GrandesPlaques({{11, 12, 13, 100}}).standard());
    for (const GrandesPlaques& g :
         {GrandesPlaques{{10, 12, 13, 14}}, GrandesPlaques{{11, 12, 13, 101}},
          GrandesPlaques{{12, 12, 13, 14}}, GrandesPlaques{{14, 13, 12, 11}}}) {
        EXPECT_FALSE(grandes_valides(g)) << g.valeurs[0];
    }
}

TEST(JeuxHasard, LargePlatesAreTheFourOfThePool) {
    EXPECT_EQ(grandes_plaques({1, 2, 3, 4, 5, 6}), 0);
    EXPECT_EQ(grandes_plaques({10, 10, 25, 50, 75, 100}), 4);
    EXPECT_EQ(grandes_plaques({12, 24, 30, 60, 90, 99}), 0) << "typed plates are not the pool's";
}

} // namespace
} // namespace tavelor

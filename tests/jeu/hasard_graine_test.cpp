// SPDX-License-Identifier: MIT
// The program's own random numbers and HASARD's draw from them: the generator's published
// values, the rejection below a bound, the pool and the number of large plates, and the draws of
// a few seeds pinned, since anyone may replay them.
#include "base/alea.h"
#include "jeu/hasard_graine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tavelor {
namespace {

TEST(Alea, IsSplitmix64) {
    // splitmix64's reference output from the seed 0.
    Alea alea(0);
    EXPECT_EQ(alea.suivant(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(alea.suivant(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(alea.suivant(), 0x06C45D188009454Full);
}

TEST(Alea, BelowABoundIsTheRemainderOfTheFirstNumberNotRejected) {
    for (const std::uint64_t borne : {1ull, 2ull, 3ull, 24ull, 900ull, (1ull << 63) + 1}) {
        for (std::uint64_t graine = 0; graine < 200; ++graine) {
            Alea alea(graine), brut(graine);
            const std::uint64_t rejetes = (0 - borne) % borne;
            std::uint64_t x = brut.suivant();
            while (x < rejetes) {
                x = brut.suivant();
            }
            ASSERT_EQ(alea.sous(borne), x % borne) << borne << " " << graine;
            // Both have used the same numbers.
            ASSERT_EQ(alea.suivant(), brut.suivant());
        }
    }
}

TEST(Alea, ABoundJustAboveHalfRejectsNearlyHalf) {
    // 2^64 mod (2^63 + 1) = 2^63 - 1: about half the numbers are drawn again, and what is kept
    // still falls evenly on both halves of the range.
    const std::uint64_t borne = (1ull << 63) + 1;
    Alea alea(5);
    int bas = 0;
    for (int k = 0; k < 2000; ++k) {
        bas += alea.sous(borne) < borne / 2;
    }
    EXPECT_GT(bas, 900);
    EXPECT_LT(bas, 1100);
}

std::int64_t parmi(int n, int k) {
    std::int64_t c = 1;
    for (int i = 0; i < k; ++i) {
        c = c * (n - i) / (i + 1);
    }
    return c;
}

std::map<int, int> compte(const Plaques& plaques) {
    std::map<int, int> c;
    for (const int p : plaques) {
        ++c[p];
    }
    return c;
}

TEST(TirerCommeHasard, DrawsFromThePoolWithTheLargePlatesAsked) {
    for (int grandes = -1; grandes <= grandes_max; ++grandes) {
        Alea alea(static_cast<std::uint64_t>(grandes + 10));
        std::map<int, int> vues;
        std::map<int, int> par_grandes;
        for (int k = 0; k < 5000; ++k) {
            const Tirage t =
                grandes < 0 ? tirer_comme_hasard(alea) : tirer_comme_hasard(alea, grandes);
            ASSERT_TRUE(std::is_sorted(t.plaques.begin(), t.plaques.end()));
            ASSERT_GE(t.cible, cible_min);
            ASSERT_LE(t.cible, cible_max);
            int g = 0;
            for (const auto& [plaque, fois] : compte(t.plaques)) {
                const bool grande = plaque > 10;
                ASSERT_TRUE(grande ? std::count(grandes_plaques_reserve.begin(),
                                                grandes_plaques_reserve.end(), plaque) == 1
                                   : plaque >= 1)
                    << plaque;
                ASSERT_LE(fois, grande ? 1 : 2) << plaque;
                g += grande ? fois : 0;
                vues[plaque] += fois;
            }
            ++par_grandes[g];
            if (grandes >= 0) {
                ASSERT_EQ(g, grandes);
            }
        }
        // Every plate of the part of the pool drawn from comes up.
        const int attendues = grandes == 0 ? 10 : 14;
        EXPECT_EQ(static_cast<int>(vues.size()), attendues) << grandes;
        if (grandes < 0) {
            // HASARD's law: g large plates in C(4, g) C(20, 6 - g) of the C(24, 6) choices.
            for (int g = 0; g <= grandes_max; ++g) {
                const double part = static_cast<double>(parmi(4, g) * parmi(20, 6 - g)) /
                                    static_cast<double>(parmi(24, 6));
                EXPECT_NEAR(par_grandes[g] / 5000.0, part, 0.02) << g;
            }
        }
    }
}

TEST(TirerCommeHasard, TheFirstDrawsOfAFewSeeds) {
    // Anyone following the README's steps gets these; a change here changes every --graine.
    struct Cas {
        std::uint64_t graine;
        int grandes; // -1 as HASARD
        Plaques plaques;
        std::uint16_t cible;
    };
    for (const Cas& c : {
             Cas{0, -1, {1, 3, 4, 7, 10, 100}, 213},
             {1, -1, {1, 1, 2, 7, 8, 9}, 145},
             {42, -1, {2, 2, 5, 6, 7, 75}, 425},
             {42, 0, {1, 2, 3, 7, 7, 8}, 425},
             {42, 4, {2, 6, 25, 50, 75, 100}, 425},
             {0xFFFFFFFFFFFFFFFFull, 2, {1, 4, 5, 9, 25, 100}, 965},
         }) {
        Alea alea(c.graine);
        const Tirage t =
            c.grandes < 0 ? tirer_comme_hasard(alea) : tirer_comme_hasard(alea, c.grandes);
        EXPECT_EQ(t.plaques, c.plaques) << c.graine << " " << c.grandes;
        EXPECT_EQ(t.cible, c.cible) << c.graine << " " << c.grandes;
    }
}

// Other large plates stand in the same slots: a seed draws the same slots, so the same draw with
// each large plate in place of the standard one of its slot.
TEST(TirerCommeHasard, OtherLargePlatesTakeTheSlotsOfTheStandardOnes) {
    const GrandesPlaques autres{{12, 16, 18, 24}};
    const auto remplacer = [&](Plaques p) {
        for (auto& v : p) {
            for (std::size_t k = 0; k < autres.valeurs.size(); ++k) {
                if (v == GrandesPlaques{}.valeurs[k]) {
                    v = autres.valeurs[k];
                    break;
                }
            }
        }
        std::sort(p.begin(), p.end());
        return p;
    };
    for (int grandes = -1; grandes <= grandes_max; ++grandes) {
        Alea standard(7), autre(7);
        for (int k = 0; k < 200; ++k) {
            const Tirage s =
                grandes < 0 ? tirer_comme_hasard(standard) : tirer_comme_hasard(standard, grandes);
            const Tirage t = grandes < 0 ? tirer_comme_hasard(autre, autres)
                                         : tirer_comme_hasard(autre, grandes, autres);
            ASSERT_EQ(t.plaques, remplacer(s.plaques)) << grandes;
            ASSERT_EQ(t.cible, s.cible);
        }
    }
}

// One generator gives one draw after another: the second draw goes on from where the first
// stopped.
TEST(TirerCommeHasard, DrawsFollowOnFromOneGenerator) {
    Alea alea(1);
    const Tirage premier = tirer_comme_hasard(alea);
    const Tirage second = tirer_comme_hasard(alea);
    EXPECT_EQ(premier.plaques, (Plaques{1, 1, 2, 7, 8, 9}));
    EXPECT_EQ(premier.cible, 145);
    EXPECT_EQ(second.plaques, (Plaques{2, 2, 6, 7, 8, 50}));
    EXPECT_EQ(second.cible, 722);
}

} // namespace
} // namespace tavelor

// SPDX-License-Identifier: MIT
// Whether a value can be made: checked against the values of every subset, on pool draws, on
// typed draws of the kinds that are slow to search, and on five numbers as the search asks; the
// test that keeps six numbers' work for their sets of five, against the plain test.
#include "base/operations.h"
#include "jeu/hasard.h"
#include "valeurs/atteignables.h"
#include "valeurs/cible_atteignable.h"
#include "valeurs/valeur_proche.h"

#include "aide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

namespace tavelor {
namespace {

using test::nombres_de;

// Every value from 1 to 1200 agrees with the subsets' values; so does every value that some
// subset makes, however large, all of them included, and one more than each, which is mostly out
// of reach.
void comparer(const std::vector<std::int64_t>& v, TablesValeurs& tables) {
    const Nombres a = nombres_de(v);
    const int n = static_cast<int>(v.size());
    const Atteignables at = calculer_atteignables(a, n);
    const std::vector<int> etapes = etapes_minimales(at, 1, 1200);
    for (std::int64_t cible = 1; cible <= 1200; ++cible) {
        ASSERT_EQ(cible_atteignable(a, n, cible, tables), etapes[cible - 1] >= 0)
            << "value " << cible;
    }
    for (Masque m = 1; m <= at.complet(); ++m) {
        // Subsets of five and six hold tens of thousands of values: a sample of them.
        const std::size_t pas = std::popcount(m) >= 5 ? 149 : 1;
        const std::vector<std::int64_t>& valeurs = at.valeurs[m];
        for (std::size_t k = 0; k < valeurs.size(); k += pas) {
            ASSERT_TRUE(cible_atteignable(a, n, valeurs[k], tables)) << "value " << valeurs[k];
            const std::int64_t voisin = valeurs[k] + 1;
            ASSERT_EQ(cible_atteignable(a, n, voisin, tables), etapes_minimales(at, voisin) >= 0)
                << "value " << voisin;
        }
    }
}

TEST(CibleAtteignable, AgreesWithTheSubsetsValuesOnPoolDraws) {
    TablesValeurs tables;
    for (std::uint32_t graine = 1; graine <= 6; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        const std::vector<std::int64_t> v(t.plaques.begin(), t.plaques.end());
        SCOPED_TRACE(::testing::PrintToString(v));
        comparer(v, tables);
    }
}

TEST(CibleAtteignable, AgreesWithTheSubsetsValuesOnTypedDraws) {
    const std::vector<std::vector<std::int64_t>> tirages = {
        {2, 12, 16, 48, 72, 96},        // plates sharing a factor
        {3, 12, 24, 48, 54, 96},        //
        {2, 8, 32, 72, 76, 96},         // large plates, all different
        {100, 100, 100, 100, 100, 100}, // the largest values any draw makes
        {1, 1, 1, 1, 1, 1},             // many equal small plates
        {2, 2, 2, 3, 3, 3},             //
    };
    TablesValeurs tables;
    for (const auto& v : tirages) {
        SCOPED_TRACE(::testing::PrintToString(v));
        comparer(v, tables);
    }
}

// The search asks about four plates and the result of a step on two others.
TEST(CibleAtteignable, AgreesWithTheSubsetsValuesOnFewerNumbers) {
    const std::vector<std::vector<std::int64_t>> ensembles = {
        {10, 50, 75, 100, 12},
        {2, 4, 5, 50, 7500},
        {6, 10, 25, 100, 500},
        {1, 2, 3, 4, 5},
        {9, 9, 10, 10, 90},
        {7, 11, 13, 100},
        {3, 7, 50},
        {6, 36},
    };
    TablesValeurs tables;
    for (const auto& v : ensembles) {
        SCOPED_TRACE(::testing::PrintToString(v));
        comparer(v, tables);
    }
}

TEST(CibleAtteignable, EdgeCases) {
    TablesValeurs tables;
    // A number in play is the target, even alone.
    EXPECT_TRUE(cible_atteignable({500, 0, 0, 0, 0, 0}, 1, 500, tables));
    EXPECT_FALSE(cible_atteignable({500, 0, 0, 0, 0, 0}, 1, 501, tables));
    EXPECT_FALSE(cible_atteignable({}, 0, 1, tables));
    // Nothing positive makes 0, a negative value, or more than the product.
    EXPECT_FALSE(cible_atteignable({1, 2, 3, 4, 5, 6}, 6, 0, tables));
    EXPECT_FALSE(cible_atteignable({1, 2, 3, 4, 5, 6}, 6, -3, tables));
    EXPECT_FALSE(cible_atteignable({1, 2, 3, 4, 5, 6}, 6, 999, tables));
    EXPECT_TRUE(cible_atteignable({1, 2, 3, 4, 5, 6}, 6, 960, tables));
    // Numbers it cannot check never rule a value out: 0, negative, or a product past the
    // bound, here 1000^6.
    EXPECT_TRUE(cible_atteignable({0, 2, 3, 4, 5, 6}, 6, 999, tables));
    EXPECT_TRUE(cible_atteignable({-1, 2, 3, 4, 5, 6}, 6, 999, tables));
    EXPECT_TRUE(cible_atteignable({1000, 1000, 1000, 1000, 1000, 1000}, 6, 7, tables));
    // Slots past n are never read.
    EXPECT_FALSE(cible_atteignable({1, 2, 3, 4, 5, 999}, 5, 999, tables));
}

// The tables keep entries from earlier calls; none may answer for a later one.
TEST(CibleAtteignable, EarlierCallsLeaveNoTrace) {
    TablesValeurs tables;
    const Nombres a{2, 4, 5, 50, 75, 100};
    const Nombres b{2, 4, 5, 50, 75, 99};
    const Atteignables de_b = calculer_atteignables(b, nombre_plaques);
    for (std::int64_t cible = 600; cible <= 700; ++cible) {
        cible_atteignable(a, nombre_plaques, cible, tables);
        ASSERT_EQ(cible_atteignable(b, nombre_plaques, cible, tables),
                  etapes_minimales(de_b, cible) >= 0)
            << "value " << cible;
    }
}

// Entries carry the number of the call that wrote them, in 24 bits; when the count starts again,
// the oldest entries must not come back to life.
TEST(CibleAtteignable, EntriesStayStaleWhenTheCallCountStartsAgain) {
    TablesValeurs tables;
    // The first call: 2 x 4 x 5 = 40 among the values of three of its numbers.
    const Nombres a{2, 4, 5, 50, 75, 100};
    ASSERT_TRUE(cible_atteignable(a, nombre_plaques, 40, tables));
    for (int appel = 2; appel < (1 << 24); ++appel) {
        cible_atteignable({1, 2, 0, 0, 0, 0}, 2, 4, tables);
    }
    // The count has started again: this call bears the first call's number. Six 1s make at
    // most 9, but finding 40 among the first call's values would say they make 40 x 1.
    EXPECT_FALSE(cible_atteignable({1, 1, 1, 1, 1, 1}, nombre_plaques, 40, tables));
    EXPECT_TRUE(cible_atteignable(a, nombre_plaques, 40, tables));
}

// The test on six numbers answers as cible_atteignable, and so does each set of five it is then
// asked about, four of the six and the result of a step on the other two (every result, also
// those the search leaves out), whatever it asked before: draws whose targets need all six
// numbers, five, four or fewer, or cannot be made.
TEST(AtteignableSurSix, AnswersAsTheTestOnTheNumbersThemselves) {
    const Nombres tirages[] = {
        {2, 10, 25, 50, 75, 100}, {2, 5, 10, 25, 50, 75},  {3, 5, 25, 50, 75, 100},
        {2, 3, 4, 5, 6, 8},       {5, 8, 25, 50, 75, 100}, {6, 7, 8, 8, 50, 100},
        {1, 1, 2, 2, 3, 3},       {2, 12, 16, 48, 72, 96}, {100, 100, 100, 100, 100, 100},
    };
    AtteignableSurSix six;
    TablesValeurs tables;
    for (const Nombres& a : tirages) {
        for (std::int64_t cible = 101; cible <= 999; cible += 13) {
            SCOPED_TRACE(::testing::PrintToString(a) + " " + std::to_string(cible));
            const bool attendu = cible_atteignable(a, nombre_plaques, cible, tables);
            ASSERT_EQ(six.tester(a, nombre_plaques, cible), attendu);
            if (!attendu) {
                continue;
            }
            for (int i = 0; i < nombre_plaques - 1; ++i) {
                for (int j = i + 1; j < nombre_plaques; ++j) {
                    Nombres b{};
                    sans_paire(a, nombre_plaques, i, j, b);
                    combiner(a[i], a[j], [&](std::int64_t r) {
                        b[nombre_plaques - 2] = r;
                        ASSERT_EQ(six.tester_cinq(i, j, r),
                                  cible_atteignable(b, nombre_plaques - 1, cible, tables))
                            << "pair " << i << " " << j << ", result " << r;
                    });
                }
            }
        }
    }
}

// The nearest value leaves the thread's tables built to the end for its numbers, and the test on
// six numbers then takes them as they are: the same answers as on tables of its own, for targets
// made by four numbers or fewer, by five, by six, and out of reach.
TEST(AtteignableSurSix, TakesTheTablesTheNearestValueLeft) {
    const Nombres tirages[] = {
        {2, 10, 25, 50, 75, 100},
        {2, 5, 6, 10, 10, 50},
        {3, 4, 25, 50, 75, 100},
        {1, 1, 2, 2, 3, 3},
    };
    AtteignableSurSix six;
    TablesValeurs tables;
    for (const Nombres& a : tirages) {
        for (std::int64_t cible = 101; cible <= 999; cible += 29) {
            SCOPED_TRACE(::testing::PrintToString(a) + " " + std::to_string(cible));
            const std::int64_t proche = valeur_la_plus_proche(a, nombre_plaques, cible, 0);
            ASSERT_EQ(six.tester(a, nombre_plaques, cible),
                      cible_atteignable(a, nombre_plaques, cible, tables));
            ASSERT_TRUE(six.tester(a, nombre_plaques, proche));
            // Five of the six: the first two as the pool draws them, and their sum.
            Nombres b{};
            sans_paire(a, nombre_plaques, 0, 1, b);
            b[nombre_plaques - 2] = a[0] + a[1];
            EXPECT_EQ(six.tester_cinq(0, 1, a[0] + a[1]),
                      cible_atteignable(b, nombre_plaques - 1, proche, tables));
        }
    }
}

// Fewer than six numbers: as cible_atteignable, and the sets of five are then tested as they
// are.
TEST(AtteignableSurSix, TestsFewerNumbersAsTheyAre) {
    AtteignableSurSix six;
    TablesValeurs tables;
    const Nombres a{3, 7, 25, 50, 100, 0};
    for (std::int64_t cible = 101; cible <= 999; cible += 7) {
        ASSERT_EQ(six.tester(a, 5, cible), cible_atteignable(a, 5, cible, tables))
            << "value " << cible;
    }
}

} // namespace
} // namespace tavelor

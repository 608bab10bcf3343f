// SPDX-License-Identifier: MIT
// Whether a value can be made: checked against the values of every subset, on pool draws, on
// typed draws of the kinds that are slow to search, and on five numbers as the search asks; the
// test that keeps six numbers' work for their sets of five, against the plain test.
#include "analyse/atteignables.h"
#include "base/operations.h"
#include "jeu/cible_atteignable.h"
#include "jeu/hasard.h"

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

// For every value from 1 to 1200, the fewest numbers that make it, and which subsets of that
// many do, agree with the subsets' values: a way that multiplies or divides by 1 is left out,
// which a subset of fewer numbers makes as well. The subsets are asked largest first, so that the
// values of four numbers are built in the middle, after the full set, before the subsets of four.
TEST(ValeursFaites, AgreeWithTheSubsetsValuesAtTheFewestNumbers) {
    const std::vector<std::vector<std::int64_t>> tirages = {
        {2, 12, 16, 48, 72, 96},
        {1, 1, 2, 2, 3, 5},
        {4, 5, 25, 50, 75, 100},
        {2, 2, 2, 3, 3, 3},
        {10, 50, 75, 100, 12},
        {7, 11, 13, 100},
        {3, 7, 50},
        {6, 36},
        {9},
    };
    TablesValeurs tables;
    for (const auto& v : tirages) {
        SCOPED_TRACE(::testing::PrintToString(v));
        const Nombres a = nombres_de(v);
        const int n = static_cast<int>(v.size());
        ASSERT_TRUE(valeurs_exactes(a, n));
        const Atteignables at = calculer_atteignables(a, n);
        ValeursFaites faites(a, n, tables);
        for (std::int64_t valeur = 1; valeur <= 1200; ++valeur) {
            std::vector<Masque> vus, attendus;
            for (Masque m = at.complet(); m >= 1; --m) {
                if (faites.fait(m, valeur)) {
                    vus.push_back(m);
                }
                if (atteignable(at, m, valeur)) {
                    attendus.push_back(m);
                }
            }
            // Only the fewest numbers count.
            const auto garder_les_plus_petits = [](std::vector<Masque>& masques) {
                int moins = 7;
                for (const Masque m : masques) {
                    moins = std::min(moins, std::popcount(m));
                }
                std::erase_if(masques, [&](Masque m) { return std::popcount(m) != moins; });
            };
            garder_les_plus_petits(vus);
            garder_les_plus_petits(attendus);
            ASSERT_EQ(vus, attendus) << "value " << valeur;
        }
    }
}

TEST(ValeursFaites, ExactOnlyForPositiveNumbersWithinTheBound) {
    EXPECT_TRUE(valeurs_exactes({100, 100, 100, 100, 100, 100}, 6));
    EXPECT_TRUE(valeurs_exactes({1, 1, 1, 1, 1, 1}, 6));
    EXPECT_FALSE(valeurs_exactes({0, 1, 2, 3, 4, 5}, 6));
    EXPECT_FALSE(valeurs_exactes({-3, 1, 2, 3, 4, 5}, 6));
    EXPECT_FALSE(valeurs_exactes({borne_valeurs, 1, 1, 1, 1, 1}, 6));
    // 2^20 x 2^20 reaches the bound; 2^20 x (2^20 - 1) stays below it, 1 counting as 2.
    EXPECT_FALSE(valeurs_exactes({std::int64_t{1} << 20, std::int64_t{1} << 20}, 2));
    EXPECT_TRUE(valeurs_exactes({std::int64_t{1} << 19, (std::int64_t{1} << 20) - 1, 1}, 3));
}

// The thread's tables serve the window's search and the console's questions at once: a call on
// other numbers writes over them while a ValeursFaites still reads them, a call on the same
// numbers takes them as they are. Every answer stays that of tables of its own.
TEST(ValeursFaites, AnswerAlikeWhenOtherCallsShareTheirTables) {
    const Nombres a{4, 5, 25, 50, 75, 100};
    const Nombres b{2, 3, 4, 5, 6, 8};
    const Atteignables de_a = calculer_atteignables(a, nombre_plaques);
    TablesValeurs propres;
    ValeursFaites faites(a, nombre_plaques, tables_du_fil());
    AtteignableSurSix six;
    for (std::int64_t v = 101; v <= 999; v += 11) {
        SCOPED_TRACE(v);
        const bool attendu = etapes_minimales(de_a, v) >= 0;
        bool fait = false;
        for (Masque m = 1; m < nombre_masques; ++m) {
            fait = fait || faites.fait(m, v);
        }
        ASSERT_EQ(fait, attendu);
        // The search on other numbers, then on these, with a set of five of each.
        for (const Nombres& n : {b, a}) {
            const bool oui = cible_atteignable(n, nombre_plaques, v, propres);
            ASSERT_EQ(six.tester(n, nombre_plaques, v), oui);
            if (oui) {
                Nombres cinq{};
                sans_paire(n, nombre_plaques, 0, 1, cinq);
                cinq[nombre_plaques - 2] = n[0] + n[1];
                ASSERT_EQ(six.tester_cinq(0, 1, n[0] + n[1]),
                          cible_atteignable(cinq, nombre_plaques - 1, v, propres));
            }
        }
    }
}

} // namespace
} // namespace tavelor

// SPDX-License-Identifier: MIT
// The values of subsets from the reachability test's tables, and the fewest steps with the
// subsets that give them, against the sorted lists of every subset's values.
#include "base/operations.h"
#include "valeurs/atteignables.h"
#include "valeurs/cible_atteignable.h"
#include "valeurs/sous_ensembles_minimaux.h"
#include "valeurs/valeurs_faites.h"

#include "aide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>
#include <vector>

namespace tavelor {
namespace {

using test::nombres_de;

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

// The fewest steps and the subsets that give them, whichever values answer (the tables for six
// numbers, the lists for fewer), as the lists of every subset's values tell, up to every limit on
// the steps asked.
TEST(SousEnsemblesMinimaux, AgreeWithTheSubsetsValues) {
    const std::vector<std::vector<std::int64_t>> tirages = {
        {2, 12, 16, 48, 72, 96}, {1, 1, 2, 2, 3, 5}, {4, 5, 25, 50, 75, 100},
        {1, 2, 3, 4, 5, 6},      {10, 50, 75, 12},   {7, 11, 13},
    };
    for (const auto& v : tirages) {
        SCOPED_TRACE(::testing::PrintToString(v));
        const Nombres a = nombres_de(v);
        const int n = static_cast<int>(v.size());
        const Atteignables at = calculer_atteignables(a, n);
        for (std::int64_t valeur = 1; valeur <= 1200; valeur += 7) {
            SCOPED_TRACE(valeur);
            const int attendues = etapes_minimales(at, valeur);
            for (const int etapes_max : {n - 1, n - 2}) {
                const SousEnsemblesMinimaux s = sous_ensembles_minimaux(a, n, valeur, etapes_max);
                if (attendues < 0 && etapes_max == n - 1) {
                    ASSERT_EQ(s.etapes, SousEnsemblesMinimaux::aucune);
                } else if (attendues < 0 || attendues > etapes_max) {
                    // Beyond the steps asked, whether there is a way is not always known.
                    ASSERT_TRUE(s.etapes == SousEnsemblesMinimaux::au_dela ||
                                s.etapes == SousEnsemblesMinimaux::aucune);
                    ASSERT_TRUE(attendues < 0 || s.etapes == SousEnsemblesMinimaux::au_dela);
                } else {
                    ASSERT_EQ(s.etapes, attendues);
                    std::vector<Masque> masques;
                    for (Masque m = 1; attendues > 0 && m <= at.complet(); ++m) {
                        if (std::popcount(m) == attendues + 1 && atteignable(at, m, valeur)) {
                            masques.push_back(m);
                        }
                    }
                    ASSERT_EQ(s.masques, masques);
                }
            }
        }
    }
}

// The test on six numbers tells the tables when no five of them make the target, which the
// fewest steps then need not ask again: only while the tables hold those numbers, and only for
// that target. Two draws in turn, each tested on the same target before the other is asked.
TEST(SousEnsemblesMinimaux, AgreeAfterTheTestOnSixNumbersTellsTheTables) {
    const std::vector<std::pair<Nombres, Nombres>> paires = {
        {{2, 5, 25, 50, 75, 100}, {1, 1, 2, 3, 4, 5}},
        {{3, 3, 5, 5, 8, 75}, {2, 8, 10, 10, 50, 100}},
    };
    for (const auto& [a, b] : paires) {
        const Atteignables de_a = calculer_atteignables(a, nombre_plaques);
        const Atteignables de_b = calculer_atteignables(b, nombre_plaques);
        AtteignableSurSix six;
        for (std::int64_t v = 101; v <= 999; v += 2) {
            SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(a) << " -> " << v);
            for (const auto& [x, de_x, y] :
                 {std::tuple{&a, &de_a, &b}, std::tuple{&b, &de_b, &a}}) {
                six.tester(*y, nombre_plaques, v);
                six.tester(*x, nombre_plaques, v);
                const int attendues = etapes_minimales(*de_x, v);
                const SousEnsemblesMinimaux s =
                    sous_ensembles_minimaux(*x, nombre_plaques, v, nombre_plaques - 2);
                if (attendues >= 0 && attendues <= nombre_plaques - 2) {
                    ASSERT_EQ(s.etapes, attendues);
                } else {
                    ASSERT_EQ(s.etapes, SousEnsemblesMinimaux::au_dela);
                }
                // Another target on the same tables.
                const int attendues_1 = etapes_minimales(*de_x, v + 1);
                ASSERT_EQ(
                    sous_ensembles_minimaux(*x, nombre_plaques, v + 1, nombre_plaques - 2).etapes,
                    attendues_1 >= 0 && attendues_1 <= nombre_plaques - 2
                        ? attendues_1
                        : SousEnsemblesMinimaux::au_dela);
                // The other numbers, whose tables were written over.
                const SousEnsemblesMinimaux autre =
                    sous_ensembles_minimaux(*y, nombre_plaques, v, nombre_plaques - 2);
                const int de_y = etapes_minimales(x == &a ? de_b : de_a, v);
                ASSERT_EQ(autre.etapes, de_y >= 0 && de_y <= nombre_plaques - 2
                                            ? de_y
                                            : SousEnsemblesMinimaux::au_dela);
            }
        }
    }
}

} // namespace
} // namespace tavelor

// SPDX-License-Identifier: MIT
// The nearest value and its way; the step texts read back as numbers.
#include "analyse/plus_court.h"
#include "analyse/plus_proche.h"
#include "base/coup.h"
#include "jeu/hasard.h"
#include "reference/plus_court_simple.h"
#include "valeurs/atteignables.h"
#include "valeurs/tables_valeurs.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

struct CasProche {
    const char* nom;
    Nombres nombres;
    std::int64_t cible;
    std::int64_t valeur;
    std::int64_t ecart;
    std::size_t etapes;
};

void PrintTo(const CasProche& cas, std::ostream* os) {
    *os << cas.nom;
}

class PlusProche : public ::testing::TestWithParam<CasProche> {};

TEST_P(PlusProche, IsTheNearestWithAShortestWay) {
    const CasProche& cas = GetParam();
    const std::optional<tavelor::PlusProche> p =
        chercher_plus_proche(cas.nombres, nombre_plaques, cas.cible);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->valeur, cas.valeur);
    EXPECT_EQ(p->ecart, cas.ecart);
    EXPECT_EQ(p->chemin.size(), cas.etapes);
    // The way is the one the shortest-way search gives for the nearest value.
    EXPECT_EQ(p->chemin, reference::plus_court_simple(cas.nombres, nombre_plaques, cas.valeur));
    // The same answer when the target is known not to be made, as the console asks.
    if (cas.ecart > 0) {
        const std::optional<tavelor::PlusProche> q =
            plus_proche_sans_solution(cas.nombres, nombre_plaques, cas.cible);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->valeur, p->valeur);
        EXPECT_EQ(q->chemin, p->chemin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, PlusProche,
    ::testing::Values(CasProche{"below", {1, 2, 3, 4, 5, 6}, 999, 960, 39, 5},
                      // 248 and 252 are both 2 away.
                      CasProche{"tie_takes_the_lower", {3, 3, 3, 4, 4, 4}, 250, 248, 2, 5},
                      CasProche{"a_plate", {54, 59, 65, 72, 100, 100}, 101, 100, 1, 0},
                      CasProche{"reached", {1, 2, 4, 6, 10, 100}, 122, 122, 0, 3},
                      // No solution: one to three away, below or above, found by trying the
                      // values around the target or within a window.
                      CasProche{"one_below", {4, 5, 25, 50, 75, 100}, 932, 931, 1, 5},
                      CasProche{"one_above", {1, 5, 5, 6, 9, 10}, 803, 804, 1, 4},
                      CasProche{"two_below", {1, 1, 6, 25, 50, 75}, 934, 932, 2, 4},
                      CasProche{"two_above", {1, 1, 2, 3, 3, 100}, 243, 245, 2, 5},
                      CasProche{"three_below", {1, 2, 3, 6, 7, 8}, 873, 870, 3, 5},
                      CasProche{"three_above", {1, 1, 2, 4, 5, 10}, 647, 650, 3, 5},
                      CasProche{
                          "three_below_large_plates", {2, 8, 25, 50, 75, 100}, 963, 960, 3, 5},
                      // Further: every value within a window around the target decides, and
                      // a wider window when the first holds none.
                      CasProche{"seven_above", {1, 3, 25, 50, 75, 100}, 986, 993, 7, 5},
                      CasProche{"far_above", {1, 1, 3, 3, 4, 8}, 553, 576, 23, 5},
                      CasProche{"far_below", {1, 2, 3, 4, 4, 8}, 844, 832, 12, 5},
                      CasProche{"past_the_first_window", {1, 1, 2, 3, 9, 10}, 992, 1080, 88, 5},
                      // Above everything the numbers make: the largest, (1 + 2) x 3 x 5 x 3.
                      CasProche{"above_the_largest", {1, 1, 2, 2, 3, 5}, 794, 135, 659, 5}),
    [](const auto& cas) { return std::string(cas.param.nom); });

TEST(PlusProche, WaysOnPoolDrawsWithoutSolutionAreThePlainSearchs) {
    int sans_solution = 0;
    for (std::uint32_t graine = 1; graine <= 400; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        const Nombres a = en_jeu(t.plaques);
        if (plus_court(a, nombre_plaques, t.cible)) {
            continue;
        }
        ++sans_solution;
        SCOPED_TRACE(graine);
        const std::optional<tavelor::PlusProche> p =
            chercher_plus_proche(a, nombre_plaques, t.cible);
        ASSERT_TRUE(p);
        EXPECT_GT(p->ecart, 0);
        EXPECT_TRUE(p->valeur == t.cible - p->ecart || p->valeur == t.cible + p->ecart);
        EXPECT_EQ(p->chemin, reference::plus_court_simple(a, nombre_plaques, p->valeur));
        // The value from every subset's values, as the nearest value was once found.
        EXPECT_EQ(p->valeur, plus_proche(calculer_atteignables(a, nombre_plaques), t.cible));
        const std::optional<tavelor::PlusProche> q =
            plus_proche_sans_solution(a, nombre_plaques, t.cible);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->valeur, p->valeur);
        EXPECT_EQ(q->chemin, p->chemin);
    }
    EXPECT_GT(sans_solution, 10);
}

// Every target of draws whose nearest values are often far, with small, large and shared
// plates, against every subset's values: the tries, the windows and the largest value all agree.
TEST(PlusProche, AgreesWithTheWholeTableOnDrawsFarFromTheirTargets) {
    const Nombres tirages[] = {
        {1, 1, 2, 3, 9, 10}, {1, 2, 3, 4, 4, 8},      {1, 1, 2, 50, 75, 100},
        {2, 2, 3, 3, 6, 10}, {1, 3, 25, 50, 75, 100}, {2, 12, 16, 48, 72, 96},
    };
    for (const Nombres& a : tirages) {
        const Atteignables at = calculer_atteignables(a, nombre_plaques);
        for (std::int64_t cible = 101; cible <= 999; cible += 4) {
            SCOPED_TRACE(::testing::PrintToString(a) + " " + std::to_string(cible));
            const std::optional<tavelor::PlusProche> p =
                chercher_plus_proche(a, nombre_plaques, cible);
            ASSERT_TRUE(p);
            ASSERT_EQ(p->valeur, plus_proche(at, cible));
            if (p->ecart > 0) {
                ASSERT_EQ(plus_proche_sans_solution(a, nombre_plaques, cible)->valeur, p->valeur);
            }
        }
    }
}

// Numbers in play made by steps, as large as the tables hold (a product of up to 2^40): values
// of four of them above 2^32, whose every byte orders the sorted lists the windows walk.
TEST(PlusProche, AgreesWithTheWholeTableOnLargeNumbersInPlay) {
    struct EnJeu {
        Nombres a;
        int n;
    };
    const EnJeu tirages[] = {{{100000, 99999, 10, 10}, 4}, {{1000, 900, 800, 700, 1}, 5}};
    for (const auto& [a, n] : tirages) {
        const Atteignables at = calculer_atteignables(a, n);
        std::vector<std::int64_t> cibles;
        for (std::int64_t cible = 1000; cible < borne_valeurs; cible = cible * 3 + 12345) {
            cibles.push_back(cible);
        }
        // Between the largest values, where the windows walk far.
        for (std::int64_t k = 1; k <= 60; ++k) {
            cibles.push_back(std::int64_t{1'000'000'000'000} / 61 * k + 7);
        }
        for (const std::int64_t cible : cibles) {
            SCOPED_TRACE(::testing::PrintToString(a) + " " + std::to_string(cible));
            const std::optional<tavelor::PlusProche> p = chercher_plus_proche(a, n, cible);
            ASSERT_TRUE(p);
            ASSERT_EQ(p->valeur, plus_proche(at, cible));
        }
    }
}

TEST(PlusProche, NothingInPlay) {
    EXPECT_FALSE(chercher_plus_proche({}, 0, 100));
}

TEST(Coup, StepTextsReadBack) {
    for (const Coup& c : {Coup{100, '-', 8, 92}, Coup{6, 'x', 3, 18}, Coup{1, '+', 2, 3},
                          Coup{36, '/', 6, 6}, Coup{100000000, 'x', 100, 10000000000}}) {
        EXPECT_EQ(lire_coup(texte_coup(c)), c) << texte_coup(c);
    }
}

TEST(Coup, OtherTextsDoNotRead) {
    for (const char* texte :
         {"", "100   -   8   =", "100  -   8   =   92", "100   ?   8   =   92",
          "100   -   8   #   92", "0100   -   8   =   92", "100   -   8   =   92 ",
          "+5   +   6   =   11", "5   +   6   =   11x"}) {
        EXPECT_FALSE(lire_coup(texte)) << texte;
    }
}

} // namespace
} // namespace tavelor

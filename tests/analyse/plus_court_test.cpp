// SPDX-License-Identifier: MIT
// The shortest way: known draws, and sameness with the plain deepening search over many draws.
#include "aide.h"
#include "analyse/plus_court.h"
#include "jeu/chercher.h"
#include "jeu/hasard.h"
#include "reference/plus_court_simple.h"

#include <gtest/gtest.h>

#include <random>

namespace tavelor {
namespace {

using test::textes;

struct CasCourt {
    const char* nom;
    std::vector<std::int64_t> nombres;
    std::int64_t cible;
    std::optional<std::vector<std::string>> chemin; // nullopt: the target cannot be made
};

void PrintTo(const CasCourt& cas, std::ostream* os) {
    *os << cas.nom;
}

class PlusCourt : public ::testing::TestWithParam<CasCourt> {};

TEST_P(PlusCourt, IsTheFirstOfTheShortestWays) {
    const CasCourt& cas = GetParam();
    const Nombres a = test::nombres_de(cas.nombres);
    const int n = static_cast<int>(cas.nombres.size());
    const std::optional<Chemin> chemin = plus_court(a, n, cas.cible);
    ASSERT_EQ(chemin.has_value(), cas.chemin.has_value());
    if (chemin) {
        EXPECT_EQ(textes(*chemin), *cas.chemin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, PlusCourt,
    ::testing::Values(
        // The window takes five steps here; the first pair that starts a three-step way is 1 and
        // 10, the fifth pair in order.
        CasCourt{"three_steps_suffice",
                 {1, 2, 4, 6, 10, 100},
                 122,
                 std::vector<std::string>{"1   +   10   =   11", "2   x   11   =   22",
                                          "100   +   22   =   122"}},
        // The window's path is already among the shortest: four steps, no three-step way.
        CasCourt{"window_path_is_shortest",
                 {5, 6, 6, 8, 25, 100},
                 987,
                 std::vector<std::string>{"5   +   6   =   11", "100   -   8   =   92",
                                          "11   x   92   =   1012", "1012   -   25   =   987"}},
        CasCourt{
            "a_plate_is_the_target", {10, 10, 25, 50, 75, 100}, 100, std::vector<std::string>{}},
        CasCourt{"no_way", {1, 2, 3, 4, 5, 6}, 999, std::nullopt},
        CasCourt{"one_step", {3, 7}, 21, std::vector<std::string>{"3   x   7   =   21"}},
        // 12 - 6 = 6 is pruned, so 6 x 5 is the first one-step way, not a later pair.
        CasCourt{
            "pruned_subtraction", {12, 6, 5}, 30, std::vector<std::string>{"6   x   5   =   30"}},
        CasCourt{"nothing_in_play", {}, 100, std::nullopt},
        // Numbers that are not plates, and a target no step makes, take the whole table.
        CasCourt{"beyond_the_plates",
                 {150, 4, 1, 1, 1, 1},
                 600,
                 std::vector<std::string>{"150   x   4   =   600"}},
        CasCourt{"target_zero", {1, 2, 3, 4, 5, 6}, 0, std::nullopt}));

void expect_same_as_plain(const Nombres& a, int n, std::int64_t cible) {
    const std::optional<Chemin> rapide = plus_court(a, n, cible);
    const std::optional<Chemin> simple = reference::plus_court_simple(a, n, cible);
    ASSERT_EQ(rapide.has_value(), simple.has_value());
    if (simple) {
        ASSERT_EQ(textes(*rapide), textes(*simple));
    }
    // Given the window's way, as the console gives it.
    EtatTirage etat;
    etat.nombre_a_trouver = static_cast<std::uint16_t>(cible);
    chercher(etat, a, n);
    const Chemin fenetre = chemin_trouve(etat);
    if (!fenetre.empty()) {
        ASSERT_TRUE(simple);
        const std::optional<Chemin> avec_fenetre = plus_court(a, n, cible, fenetre);
        ASSERT_TRUE(avec_fenetre);
        ASSERT_EQ(textes(*avec_fenetre), textes(*simple));
    }
}

TEST(PlusCourt, FindsThePlainSearchsWayOnPoolDraws) {
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        SCOPED_TRACE(graine);
        expect_same_as_plain(en_jeu(t.plaques), nombre_plaques, t.cible);
    }
}

TEST(PlusCourt, FindsThePlainSearchsWayOnTypedDraws) {
    std::mt19937 generateur(99);
    std::uniform_int_distribution<int> plaque(plaque_min, plaque_max);
    std::uniform_int_distribution<int> petite(1, 12);
    std::uniform_int_distribution<int> cible(cible_min, cible_max);
    for (int tour = 0; tour < 100; ++tour) {
        Nombres a{};
        for (auto& p : a) {
            p = tour % 2 == 0 ? plaque(generateur) : petite(generateur);
        }
        SCOPED_TRACE(tour);
        expect_same_as_plain(a, nombre_plaques, cible(generateur));
    }
}

} // namespace
} // namespace tavelor

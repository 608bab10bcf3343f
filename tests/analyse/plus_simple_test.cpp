// SPDX-License-Identifier: MIT
// The simplest way: known draws, and sameness with the plain search through every shortest way.
#include "aide.h"
#include "analyse/plus_court.h"
#include "analyse/plus_simple.h"
#include "jeu/chercher.h"
#include "jeu/hasard.h"
#include "reference/plus_simple_simple.h"

#include <gtest/gtest.h>

#include <random>

namespace tavelor {
namespace {

using test::textes;

struct CasSimple {
    const char* nom;
    std::vector<std::int64_t> nombres;
    std::int64_t cible;
    std::optional<std::vector<std::string>> chemin; // nullopt: the target cannot be made
};

void PrintTo(const CasSimple& cas, std::ostream* os) {
    *os << cas.nom;
}

class PlusSimple : public ::testing::TestWithParam<CasSimple> {};

TEST_P(PlusSimple, IsTheFirstOfTheShortestWaysWithTheSmallestLargestResult) {
    const CasSimple& cas = GetParam();
    const Nombres a = test::nombres_de(cas.nombres);
    const int n = static_cast<int>(cas.nombres.size());
    const std::optional<Chemin> chemin = plus_simple(a, n, cas.cible);
    ASSERT_EQ(chemin.has_value(), cas.chemin.has_value());
    if (chemin) {
        EXPECT_EQ(textes(*chemin), *cas.chemin);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, PlusSimple,
    ::testing::Values(
        // The shortest way goes up to 270 and back; another of four steps stays at the target.
        CasSimple{"below_the_shortest_ways_peak",
                  {1, 3, 5, 6, 8, 9},
                  263,
                  std::vector<std::string>{"6   x   9   =   54", "54   -   3   =   51",
                                           "5   x   51   =   255", "8   +   255   =   263"}},
        // Five steps: 10 x 100 = 1000 on the shortest way, 480 at most on the simplest.
        CasSimple{"five_steps",
                  {1, 3, 6, 10, 10, 100},
                  491,
                  std::vector<std::string>{"1   +   10   =   11", "6   x   10   =   60",
                                           "100   +   60   =   160", "3   x   160   =   480",
                                           "11   +   480   =   491"}},
        // Five steps that stay at the target: the bounded search rules out many states on the way.
        CasSimple{"five_steps_at_the_target",
                  {2, 5, 5, 6, 6, 9},
                  805,
                  std::vector<std::string>{"6   x   6   =   36", "36   -   2   =   34",
                                           "5   x   34   =   170", "170   -   9   =   161",
                                           "5   x   161   =   805"}},
        // No way of four steps stays at 987 or below: the shortest way, through 1012, is it.
        CasSimple{"above_the_target",
                  {5, 6, 6, 8, 25, 100},
                  987,
                  std::vector<std::string>{"5   +   6   =   11", "100   -   8   =   92",
                                           "11   x   92   =   1012", "1012   -   25   =   987"}},
        // Three steps, as the shortest way; 100 + 22 is its own peak either way.
        CasSimple{"three_steps",
                  {1, 2, 4, 6, 10, 100},
                  122,
                  std::vector<std::string>{"1   +   10   =   11", "2   x   11   =   22",
                                           "100   +   22   =   122"}},
        CasSimple{
            "a_plate_is_the_target", {10, 10, 25, 50, 75, 100}, 100, std::vector<std::string>{}},
        CasSimple{"no_way", {1, 2, 3, 4, 5, 6}, 999, std::nullopt},
        CasSimple{"nothing_in_play", {}, 100, std::nullopt},
        CasSimple{"one_number", {7}, 7, std::vector<std::string>{}},
        CasSimple{"one_step", {3, 7}, 21, std::vector<std::string>{"3   x   7   =   21"}},
        // Tiles in hand, results among them, as a round's hint asks.
        CasSimple{"tiles_in_hand",
                  {92, 11, 25},
                  987,
                  std::vector<std::string>{"92   x   11   =   1012", "1012   -   25   =   987"}},
        CasSimple{"target_zero", {1, 2, 3, 4, 5, 6}, 0, std::nullopt}));

void expect_same_as_plain(const Nombres& a, int n, std::int64_t cible) {
    const std::optional<Chemin> rapide = plus_simple(a, n, cible);
    const std::optional<Chemin> simple = reference::plus_simple_simple(a, n, cible);
    ASSERT_EQ(rapide.has_value(), simple.has_value());
    if (!simple) {
        return;
    }
    ASSERT_EQ(textes(*rapide), textes(*simple));
    // Given the window's way, as the console gives it.
    if (n == nombre_plaques && cible >= cible_min && cible <= cible_max) {
        EtatTirage etat;
        etat.nombre_a_trouver = static_cast<std::uint16_t>(cible);
        chercher(etat, a, n);
        const Chemin fenetre = chemin_trouve(etat);
        if (!fenetre.empty()) {
            const std::optional<Chemin> avec = plus_simple(a, n, cible, fenetre);
            ASSERT_TRUE(avec);
            ASSERT_EQ(textes(*avec), textes(*simple));
        }
    }
}

TEST(PlusSimple, FindsThePlainSearchsWayOnPoolDraws) {
    for (std::uint32_t graine = 1; graine <= 200; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        SCOPED_TRACE(graine);
        expect_same_as_plain(en_jeu(t.plaques), nombre_plaques, t.cible);
    }
}

// Small plates, whose ways often take five steps, with the window's way given or not.
TEST(PlusSimple, FindsThePlainSearchsWayOnSmallPlates) {
    std::mt19937 generateur(7);
    std::uniform_int_distribution<int> petite(1, 10);
    std::uniform_int_distribution<int> cible(cible_min, cible_max);
    for (int tour = 0; tour < 40; ++tour) {
        Nombres a{};
        for (auto& p : a) {
            p = petite(generateur);
        }
        SCOPED_TRACE(tour);
        expect_same_as_plain(a, nombre_plaques, cible(generateur));
    }
}

// Given the window's way, or the first shortest way as the nearest value's is, the search starts
// along it. Small plates in no order, many of them equal, with ways longer than the shortest:
// a step matched to the wrong pair or operation, or a way followed past what it tells, would
// skip the answer.
TEST(PlusSimple, StartsAlongTheWayItIsGivenWithoutSkippingTheAnswer) {
    std::mt19937 generateur(11);
    std::uniform_int_distribution<int> petite(1, 6);
    std::uniform_int_distribution<int> cible(cible_min, 400);
    for (int tour = 0; tour < 250; ++tour) {
        Nombres a{};
        for (auto& p : a) {
            p = petite(generateur);
        }
        const std::int64_t c = cible(generateur);
        SCOPED_TRACE(::testing::Message() << tour << " -> " << c);
        const std::optional<Chemin> seul = plus_simple(a, nombre_plaques, c);
        EtatTirage etat;
        etat.nombre_a_trouver = static_cast<std::uint16_t>(c);
        chercher(etat, a, nombre_plaques);
        ASSERT_EQ(etat.trouve, seul.has_value());
        if (!seul || seul->empty()) {
            continue;
        }
        const std::optional<Chemin> court = plus_court(a, nombre_plaques, c);
        ASSERT_TRUE(court);
        for (const Chemin& donne : {chemin_trouve(etat), *court}) {
            const std::optional<Chemin> avec = plus_simple(a, nombre_plaques, c, donne);
            ASSERT_TRUE(avec);
            ASSERT_EQ(textes(*avec), textes(*seul));
        }
    }
}

// Fewer numbers than six, as a round's tiles in hand are, some of them made by steps.
TEST(PlusSimple, FindsThePlainSearchsWayFromFewerNumbers) {
    std::mt19937 generateur(32);
    std::uniform_int_distribution<int> plaque(1, 100);
    std::uniform_int_distribution<int> taille(1, 5);
    std::uniform_int_distribution<int> cible(cible_min, cible_max);
    for (int tour = 0; tour < 300; ++tour) {
        Nombres a{};
        const int n = taille(generateur);
        for (int k = 0; k < n; ++k) {
            a[k] = tour % 3 == 0 ? plaque(generateur) * plaque(generateur) : plaque(generateur);
        }
        SCOPED_TRACE(tour);
        expect_same_as_plain(a, n, cible(generateur));
    }
}

// A value one away, a tie (the lower is taken), a value five steps away.
TEST(PlusSimple, NearestValueWhenTheTargetCannotBeMade) {
    struct Cas {
        Nombres a;
        std::int64_t cible, valeur, ecart;
    };
    for (const Cas& c :
         {Cas{{1, 2, 3, 4, 5, 6}, 999, 960, 39}, Cas{{3, 3, 3, 4, 4, 4}, 250, 248, 2},
          Cas{{54, 59, 65, 72, 100, 100}, 101, 100, 1}}) {
        SCOPED_TRACE(c.cible);
        const std::optional<Chemin> simple =
            reference::plus_simple_simple(c.a, nombre_plaques, c.valeur);
        ASSERT_TRUE(simple);
        const std::optional<PlusProche> p = plus_proche_simple(c.a, nombre_plaques, c.cible);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->valeur, c.valeur);
        EXPECT_EQ(p->ecart, c.ecart);
        EXPECT_EQ(textes(p->chemin), textes(*simple));
    }
    EXPECT_FALSE(plus_proche_simple(Nombres{1, 2, 3, 4, 5, 6}, 0, 999));
}

} // namespace
} // namespace tavelor

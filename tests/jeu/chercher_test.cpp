// SPDX-License-Identifier: MIT
// The search: the first path in the fixed order, the pruning rules, and sameness with the plain
// search over many draws.
#include "aide.h"
#include "base/coup.h"
#include "jeu/chercher.h"
#include "jeu/hasard.h"
#include "reference/chercher_simple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <thread>

namespace tavelor {
namespace {

using test::chemin;
using test::etat_pret;

struct CasChemin {
    Plaques plaques;
    std::uint16_t cible;
    bool trouve;
    int niveau;
    std::vector<std::string> chemin;
};

class CheminTrouve : public ::testing::TestWithParam<CasChemin> {};

TEST_P(CheminTrouve, IsTheFirstInSearchOrder) {
    const CasChemin& cas = GetParam();
    EtatTirage etat = etat_pret(cas.plaques, cas.cible);
    chercher(etat, en_jeu(cas.plaques), nombre_plaques);
    EXPECT_EQ(etat.trouve, cas.trouve);
    if (cas.trouve) {
        EXPECT_EQ(etat.niveau_trouve, cas.niveau);
    }
    EXPECT_EQ(chemin(etat), cas.chemin);
    EXPECT_EQ(etat.plaques, cas.plaques) << "the search never changes the draw";
}

INSTANTIATE_TEST_SUITE_P(
    Exemples, CheminTrouve,
    ::testing::Values(
        // One of the two 6s takes no part.
        CasChemin{{5, 6, 6, 8, 25, 100},
                  987,
                  true,
                  2,
                  {"5   +   6   =   11", "100   -   8   =   92", "11   x   92   =   1012",
                   "1012   -   25   =   987"}},
        // Five steps although three would do: no shorter path is looked for.
        CasChemin{{1, 2, 4, 6, 10, 100},
                  122,
                  true,
                  1,
                  {"1   +   2   =   3", "4   x   10   =   40", "6   x   3   =   18",
                   "100   +   40   =   140", "140   -   18   =   122"}},
        // The larger operand of a subtraction comes first, whatever its slot.
        CasChemin{{2, 4, 7, 8, 8, 25},
                  599,
                  true,
                  1,
                  {"8   -   2   =   6", "4   x   25   =   100", "8   -   7   =   1",
                   "6   x   100   =   600", "600   -   1   =   599"}},
        CasChemin{{10, 10, 25, 50, 75, 100}, 100, true, 6, {}},
        CasChemin{{1, 2, 3, 4, 5, 6}, 999, false, 0, {}}));

// The slowest draws for the search, with the plain search's outcome: pool draws, and typed draws
// whose plates share a factor or are large and all different, each taking the plain search more
// than 850,000 calls; then the slowest problems of the whole game for this search (all of them
// with a solution), for the shortest way (601) and for the nearest value (452).
INSTANTIATE_TEST_SUITE_P(
    TiragesLents, CheminTrouve,
    ::testing::Values(
        CasChemin{{2, 4, 5, 50, 75, 100}, 641, false, 0, {}},
        CasChemin{{2, 6, 10, 50, 75, 100},
                  739,
                  true,
                  2,
                  {"75   x   100   =   7500", "7500   -   50   =   7450", "7450   /   10   =   745",
                   "745   -   6   =   739"}},
        CasChemin{{2, 12, 16, 48, 72, 96}, 637, false, 0, {}},
        CasChemin{{3, 12, 24, 48, 54, 96}, 683, false, 0, {}},
        CasChemin{{2, 8, 32, 72, 76, 96}, 881, false, 0, {}},
        CasChemin{{2, 5, 8, 50, 75, 100}, 894, false, 0, {}},
        CasChemin{{2, 5, 6, 8, 50, 100},
                  967,
                  true,
                  2,
                  {"8   +   50   =   58", "100   x   58   =   5800", "2   +   5800   =   5802",
                   "5802   /   6   =   967"}},
        CasChemin{{4, 9, 10, 25, 50, 100},
                  657,
                  true,
                  1,
                  {"100   /   50   =   2", "10   +   2   =   12", "4   x   12   =   48",
                   "25   +   48   =   73", "9   x   73   =   657"}},
        CasChemin{{2, 5, 10, 25, 75, 100},
                  554,
                  true,
                  1,
                  {"25   x   75   =   1875", "10   +   1875   =   1885", "1885   /   5   =   377",
                   "377   -   100   =   277", "2   x   277   =   554"}},
        CasChemin{{2, 7, 25, 50, 75, 100}, 762, false, 0, {}},
        CasChemin{{1, 3, 5, 25, 75, 100}, 934, false, 0, {}},
        CasChemin{{2, 2, 5, 7, 8, 10},
                  874,
                  true,
                  1,
                  {"8   x   10   =   80", "7   +   80   =   87", "5   x   87   =   435",
                   "2   +   435   =   437", "2   x   437   =   874"}},
        CasChemin{{2, 10, 25, 50, 75, 100},
                  614,
                  true,
                  1,
                  {"75   x   100   =   7500", "50   +   7500   =   7550",
                   "2   x   7550   =   15100", "15100   /   25   =   604",
                   "10   +   604   =   614"}},
        CasChemin{{6, 10, 10, 25, 50, 100}, 818, false, 0, {}},
        CasChemin{{2, 5, 6, 10, 50, 75},
                  929,
                  true,
                  1,
                  {"6   +   75   =   81", "10   x   50   =   500", "5   +   500   =   505",
                   "2   x   505   =   1010", "1010   -   81   =   929"}},
        CasChemin{{5, 5, 10, 25, 50, 100}, 778, false, 0, {}},
        CasChemin{{2, 5, 25, 50, 75, 100},
                  586,
                  true,
                  1,
                  {"75   x   100   =   7500", "7500   -   50   =   7450", "7450   /   25   =   298",
                   "298   -   5   =   293", "2   x   293   =   586"}},
        CasChemin{{2, 5, 10, 25, 50, 75}, 844, false, 0, {}},
        CasChemin{{2, 10, 25, 50, 75, 100},
                  586,
                  true,
                  1,
                  {"75   x   100   =   7500", "7500   -   50   =   7450",
                   "2   x   7450   =   14900", "14900   /   25   =   596",
                   "596   -   10   =   586"}},
        CasChemin{{2, 5, 10, 25, 50, 75},
                  314,
                  true,
                  1,
                  {"50   +   75   =   125", "25   x   125   =   3125", "3125   -   5   =   3120",
                   "3120   /   10   =   312", "2   +   312   =   314"}},
        CasChemin{{3, 5, 25, 50, 75, 100},
                  906,
                  true,
                  2,
                  {"75   x   100   =   7500", "50   +   7500   =   7550",
                   "3   x   7550   =   22650", "22650   /   25   =   906"}},
        CasChemin{{2, 3, 4, 5, 6, 8},
                  762,
                  true,
                  1,
                  {"6   x   8   =   48", "2   +   48   =   50", "5   x   50   =   250",
                   "4   +   250   =   254", "3   x   254   =   762"}},
        CasChemin{{2, 5, 25, 50, 75, 100},
                  601,
                  true,
                  1,
                  {"75   x   100   =   7500", "7500   -   50   =   7450",
                   "2   x   7450   =   14900", "14900   /   25   =   596",
                   "5   +   596   =   601"}},
        CasChemin{{5, 8, 25, 50, 75, 100}, 452, false, 0, {}}));

// Small sets of numbers in play where a pruned operation would have given another first path.
struct CasElagage {
    const char* regle;
    std::vector<std::int64_t> nombres;
    std::uint16_t cible;
    std::vector<std::string> chemin; // empty: no solution
};

class Elagage : public ::testing::TestWithParam<CasElagage> {};

TEST_P(Elagage, GivesTheExpectedPath) {
    const CasElagage& cas = GetParam();
    EtatTirage etat;
    etat.nombre_a_trouver = cas.cible;
    Nombres a{};
    std::copy(cas.nombres.begin(), cas.nombres.end(), a.begin());
    const int n = static_cast<int>(cas.nombres.size());
    chercher(etat, a, n);
    EXPECT_EQ(etat.trouve, !cas.chemin.empty()) << cas.regle;
    EXPECT_EQ(chemin(etat, n), cas.chemin) << cas.regle;
}

INSTANTIATE_TEST_SUITE_P(
    Regles, Elagage,
    ::testing::Values(CasElagage{"6 - 6 is never tried", {6, 6}, 0, {}},
                      CasElagage{"6 / 6 is tried", {6, 6}, 1, {"6   /   6   =   1"}},
                      // 12 - 6 = 6 then 5 x 6 would have come first.
                      CasElagage{"12 - 6 is never tried", {12, 6, 5}, 30, {"6   x   5   =   30"}},
                      // 36 / 6 = 6 then 5 + 6 would have come first.
                      CasElagage{"36 / 6 is never tried", {36, 6, 5}, 11, {"6   +   5   =   11"}},
                      // 1 x 2 = 2 then 7 x 2 would have come first.
                      CasElagage{"1 and 2 are only added", {1, 2, 7}, 14, {"2   x   7   =   14"}},
                      CasElagage{"1 and 2 make 3", {1, 2}, 3, {"1   +   2   =   3"}}));

// Every number in play is tested, not only the newest.
TEST(Chercher, TargetTestLooksAtEveryNumberInPlay) {
    EtatTirage etat;
    etat.nombre_a_trouver = 7;
    chercher(etat, {9, 7, 0, 0, 0, 0}, 2);
    EXPECT_TRUE(etat.trouve);
    EXPECT_EQ(etat.niveau_trouve, 2);
}

TEST(ChercherSimple, ExhaustiveSearchMakesTheKnownNumberOfCalls) {
    EtatTirage etat = etat_pret({1, 2, 3, 4, 5, 6}, 999);
    EXPECT_EQ(reference::chercher_simple(etat, {1, 2, 3, 4, 5, 6}, 6), 560799u);
    EXPECT_FALSE(etat.trouve);
}

void expect_same_as_plain_search(const Plaques& plaques, std::uint16_t cible) {
    EtatTirage rapide = etat_pret(plaques, cible);
    EtatTirage simple = etat_pret(plaques, cible);
    chercher(rapide, en_jeu(plaques), nombre_plaques);
    reference::chercher_simple(simple, en_jeu(plaques), nombre_plaques);
    ASSERT_EQ(rapide.trouve, simple.trouve);
    if (simple.trouve) {
        ASSERT_EQ(rapide.niveau_trouve, simple.niveau_trouve);
    }
    ASSERT_EQ(chemin(rapide), chemin(simple));
}

TEST(Chercher, FindsThePlainSearchsPathOnPoolDraws) {
    for (std::uint32_t graine = 1; graine <= 250; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        EtatTirage etat = etat_pret(t.plaques, t.cible);
        SCOPED_TRACE(graine);
        expect_same_as_plain_search(etat.plaques, etat.nombre_a_trouver);
    }
}

TEST(Chercher, FindsThePlainSearchsPathOnTypedDraws) {
    // Typed draws reach plates the pool lacks, and repeats of large ones.
    std::mt19937 generateur(2026);
    std::uniform_int_distribution<int> plaque(plaque_min, plaque_max);
    std::uniform_int_distribution<int> petite(1, 12);
    std::uniform_int_distribution<int> cible(cible_min, cible_max);
    for (int tour = 0; tour < 150; ++tour) {
        Plaques plaques{};
        for (auto& p : plaques) {
            p = tour % 2 == 0 ? plaque(generateur) : petite(generateur);
        }
        SCOPED_TRACE(tour);
        expect_same_as_plain_search(plaques, static_cast<std::uint16_t>(cible(generateur)));
    }
}

// Sets of plates on which most targets take the search long: its first path stays the plain
// search's, whether it is found early, after the test that the target can be made at all, or
// behind sets of five numbers skipped because they cannot make it.
TEST(Chercher, FindsThePlainSearchsPathOnSlowSets) {
    const Plaques lents[] = {
        {2, 6, 10, 50, 75, 100}, {2, 4, 5, 50, 75, 100}, {3, 12, 24, 48, 54, 96}};
    for (const Plaques& plaques : lents) {
        for (int cible = 730; cible <= 737; ++cible) {
            SCOPED_TRACE(::testing::PrintToString(plaques) + " " + std::to_string(cible));
            expect_same_as_plain_search(plaques, static_cast<std::uint16_t>(cible));
        }
    }
    // The slowest problems of the whole game, each of which spends the budget of calls, then
    // tests dozens of sets of five numbers before the one that makes the target.
    const std::pair<Plaques, std::uint16_t> pires[] = {
        {{2, 10, 25, 50, 75, 100}, 586}, {{2, 5, 10, 25, 50, 75}, 314},
        {{3, 5, 25, 50, 75, 100}, 906},  {{2, 3, 4, 5, 6, 8}, 762},
        {{2, 5, 10, 25, 75, 100}, 929},  {{3, 10, 25, 50, 75, 100}, 884}};
    for (const auto& [plaques, cible] : pires) {
        SCOPED_TRACE(::testing::PrintToString(plaques) + " " + std::to_string(cible));
        expect_same_as_plain_search(plaques, cible);
    }
}

struct Issue {
    bool trouve = false;
    int niveau = 0;
    std::vector<std::string> chemin;
    bool operator==(const Issue&) const = default;
};

Issue resoudre(const Plaques& plaques, int cible, bool faisable = false) {
    EtatTirage etat = etat_pret(plaques, static_cast<std::uint16_t>(cible));
    if (faisable) {
        chercher_faisable(etat, en_jeu(plaques), nombre_plaques);
    } else {
        chercher(etat, en_jeu(plaques), nombre_plaques);
    }
    return {etat.trouve, etat.trouve ? etat.niveau_trouve : 0, chemin(etat)};
}

// Told that the target can be made, the search skips its test and goes straight into the sets of
// five: the same path, on targets that need all six numbers, fewer, or cannot be made.
TEST(Chercher, TheSearchToldTheTargetIsMadeFindsTheSamePath) {
    const Plaques tirages[] = {{2, 10, 25, 50, 75, 100}, {1, 3, 25, 50, 75, 100},
                               {2, 3, 4, 5, 6, 8},       {1, 1, 2, 2, 3, 3},
                               {3, 12, 24, 48, 54, 96},  {5, 8, 25, 50, 75, 100}};
    for (const Plaques& plaques : tirages) {
        for (int cible = cible_min; cible <= cible_max; cible += 9) {
            SCOPED_TRACE(::testing::PrintToString(plaques) + " " + std::to_string(cible));
            ASSERT_EQ(resoudre(plaques, cible, true), resoudre(plaques, cible));
        }
    }
}

// A search keeps its tables for the next one on the same thread: what one remembered must never
// answer for another, whatever came before.
TEST(Chercher, GivesTheSameAnswersWhateverTheSearchesBefore) {
    const Plaques plaques{2, 6, 10, 50, 75, 100};
    std::vector<Issue> montant;
    for (int cible = cible_min; cible <= cible_max; ++cible) {
        montant.push_back(resoudre(plaques, cible));
    }
    const Plaques autres{2, 4, 5, 50, 75, 100};
    for (int cible = cible_max; cible >= cible_min; --cible) {
        resoudre(autres, cible);
        ASSERT_EQ(resoudre(plaques, cible), montant[static_cast<std::size_t>(cible - cible_min)])
            << "target " << cible;
    }
}

// Each thread has its own tables.
TEST(Chercher, GivesTheSameAnswersOnSeveralThreads) {
    std::vector<Tirage> tirages;
    for (std::uint32_t graine = 1; graine <= 200; ++graine) {
        tirages.push_back(tirer_au_hasard(graine));
    }
    std::vector<Issue> seul;
    for (const Tirage& t : tirages) {
        seul.push_back(resoudre(t.plaques, t.cible));
    }
    std::vector<std::vector<Issue>> par_fil(4);
    std::vector<std::thread> fils;
    for (std::size_t f = 0; f < par_fil.size(); ++f) {
        fils.emplace_back([&, f] {
            // Each thread goes through the draws from its own starting point.
            for (std::size_t k = 0; k < tirages.size(); ++k) {
                const Tirage& t = tirages[(k + 50 * f) % tirages.size()];
                par_fil[f].push_back(resoudre(t.plaques, t.cible));
            }
        });
    }
    for (std::thread& fil : fils) {
        fil.join();
    }
    for (std::size_t f = 0; f < par_fil.size(); ++f) {
        for (std::size_t k = 0; k < tirages.size(); ++k) {
            ASSERT_EQ(par_fil[f][k], seul[(k + 50 * f) % tirages.size()]) << "thread " << f;
        }
    }
}

// Replays the steps on the plates: each operand must be in play, the arithmetic true, and the
// last result the target.
void expect_valid_path(const Plaques& plaques, std::uint16_t cible,
                       const std::vector<std::string>& etapes) {
    std::vector<std::int64_t> en_jeu(plaques.begin(), plaques.end());
    auto retirer = [&](std::int64_t v) {
        auto it = std::find(en_jeu.begin(), en_jeu.end(), v);
        ASSERT_NE(it, en_jeu.end()) << v << " is not in play";
        en_jeu.erase(it);
    };
    std::int64_t dernier = -1;
    for (const std::string& etape : etapes) {
        std::istringstream lecture(etape);
        std::int64_t g = 0, d = 0, r = 0;
        char signe = 0, egal = 0;
        lecture >> g >> signe >> d >> egal >> r;
        ASSERT_EQ(texte_coup({g, signe, d, r}), etape);
        const std::int64_t attendu = signe == '-'   ? g - d
                                     : signe == '+' ? g + d
                                     : signe == 'x' ? g * d
                                                    : g / d;
        ASSERT_EQ(r, attendu) << etape;
        if (signe == '/') {
            ASSERT_EQ(g % d, 0) << etape;
        }
        retirer(g);
        retirer(d);
        en_jeu.push_back(r);
        dernier = r;
    }
    EXPECT_EQ(dernier, cible);
}

TEST(Chercher, SixLargePlatesGiveOnlyTrueSteps) {
    // Products of these pass 32 bits; every step must still be true arithmetic.
    const Plaques cent{100, 100, 100, 100, 100, 100};
    int trouves = 0;
    for (int cible = cible_min; cible <= cible_max; ++cible) {
        EtatTirage etat = etat_pret(cent, static_cast<std::uint16_t>(cible));
        chercher(etat, en_jeu(cent), nombre_plaques);
        SCOPED_TRACE(cible);
        if (etat.trouve && etat.niveau_trouve < nombre_plaques) {
            expect_valid_path(cent, etat.nombre_a_trouver, chemin(etat));
            ++trouves;
        }
    }
    EXPECT_GT(trouves, 0);
}

TEST(Chercher, PathsOnPoolDrawsAreValid) {
    for (std::uint32_t graine = 1; graine <= 300; ++graine) {
        const Tirage t = tirer_au_hasard(graine);
        EtatTirage etat = etat_pret(t.plaques, t.cible);
        chercher(etat, en_jeu(etat.plaques), nombre_plaques);
        SCOPED_TRACE(graine);
        if (etat.trouve && etat.niveau_trouve < nombre_plaques) {
            expect_valid_path(etat.plaques, etat.nombre_a_trouver, chemin(etat));
        }
    }
}

TEST(Chercher, ValuesPast32BitsAreShownWhole) {
    // 100 x 100 x 100 x 100 x 100 = 10^10 needs more than 32 bits.
    EXPECT_EQ(texte_coup({100000000, 'x', 100, 10000000000}),
              "100000000   x   100   =   10000000000");
    EtatTirage etat;
    etat.nombre_a_trouver = 0; // unreachable, so every product is tried and none may fault
    chercher(etat, {2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647}, 6);
    EXPECT_FALSE(etat.trouve);
}

} // namespace
} // namespace tavelor

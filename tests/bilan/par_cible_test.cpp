// SPDX-License-Identifier: MIT
// The whole game by target and by set: the counts on small answers, merged as threads would, and
// the published facts from one whole-game pass shared among threads.
#include "bilan/par_cible.h"
#include "bilan/resume_bilan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace tavelor {
namespace {

Reponses reponses(int bas, std::vector<std::int8_t> solution) {
    Reponses r;
    r.bas = bas;
    r.etapes_plus_court = solution;
    r.etapes_solution = std::move(solution);
    return r;
}

TEST(ParCible, CountsEachSetByItsLargePlatesAndMerges) {
    const JeuHasard sans_grande{{1, 1, 2, 2, 3, 3}, 1};
    const JeuHasard trois_grandes{{1, 2, 3, 25, 50, 100}, 8};
    ParCible un(500, 502), autre(500, 502);
    compter(un, sans_grande, reponses(500, {-1, 5, 0}));
    compter(un, trois_grandes, reponses(500, {2, 5, -1}));
    compter(autre, trois_grandes, reponses(500, {-1, 1, -1}));
    ajouter(un, autre);
    EXPECT_EQ(un.bas, 500);
    using Ligne = std::array<std::int64_t, classes_grandes>;
    EXPECT_EQ(un.jeux, (std::vector<Ligne>{{0, 0, 0, 1, 0}, {1, 0, 0, 2, 0}, {1, 0, 0, 0, 0}}));
    EXPECT_EQ(un.total(0), 1);
    EXPECT_EQ(un.total(1), 3);
    EXPECT_EQ(un.total(2), 1);
}

TEST(ParJeu, CountsTheTargetsReachedAndTheFirstMissed) {
    struct Cas {
        std::vector<std::int8_t> solution;
        int atteintes;
        std::optional<int> premiere;
    };
    for (const Cas& c : {Cas{{0, 1, 5, 2}, 4, std::nullopt},
                         {{-1, 1, 5, 2}, 3, 700},
                         {{3, 1, -1, -1}, 2, 702},
                         {{-1, -1, -1, -1}, 0, 700},
                         {{}, 0, std::nullopt}}) {
        const ParJeu p = par_jeu(reponses(700, c.solution));
        EXPECT_EQ(p.atteintes, c.atteintes) << c.solution.size();
        EXPECT_EQ(p.premiere_manquee, c.premiere) << c.atteintes;
    }
}

// Targets 101 to 999 over every set, answered on every core, then counted in two halves merged
// as two threads' counts would be; one test, so that the whole game runs once.
TEST(JeuEntier, ByTargetAndBySetAsPublishedAndAsTheSummaryCounts) {
    constexpr int bas = 101;
    constexpr int haut = cible_max;
    constexpr std::int64_t cibles = haut - bas + 1;
    const std::vector<JeuHasard> jeux = jeux_hasard();
    ASSERT_EQ(jeux.size(), 13243u);
    std::vector<Reponses> tout(jeux.size());
    std::atomic<std::size_t> suivant{0};
    std::vector<std::thread> fils;
    for (unsigned f = 0; f < std::max(1u, std::thread::hardware_concurrency()); ++f) {
        fils.emplace_back([&] {
            Repondeur repondeur;
            for (std::size_t k; (k = suivant++) < jeux.size();) {
                tout[k] = repondeur.repondre(jeux[k].plaques, bas, haut);
            }
        });
    }
    for (std::thread& f : fils) {
        f.join();
    }

    Totaux totaux;
    ParCible par_cible(bas, haut), seconde_moitie(bas, haut);
    std::int64_t par_jeux = 0;
    for (std::size_t k = 0; k < jeux.size(); ++k) {
        compter(totaux, jeux[k], tout[k]);
        compter(k < jeux.size() / 2 ? par_cible : seconde_moitie, jeux[k], tout[k]);
        const ParJeu p = par_jeu(tout[k]);
        par_jeux += p.atteintes;
        if (p.premiere_manquee) {
            const auto manquee = static_cast<std::size_t>(*p.premiere_manquee - bas);
            ASSERT_LT(manquee, tout[k].etapes_solution.size());
            ASSERT_EQ(tout[k].etapes_solution[manquee], sans_solution);
        } else {
            ASSERT_EQ(p.atteintes, cibles);
        }
    }
    ajouter(par_cible, seconde_moitie);

    // The hardest target.
    std::size_t pire = 0;
    for (std::size_t k = 1; k < par_cible.jeux.size(); ++k) {
        if (par_cible.total(k) < par_cible.total(pire)) {
            pire = k;
        }
    }
    EXPECT_EQ(bas + static_cast<int>(pire), 947);
    EXPECT_EQ(par_cible.total(pire), 9017);

    // The solvable share by large plates, and each column against the summary's count.
    const std::array<const char*, classes_grandes> parts = {"76,64 %", "95,11 %", "96,23 %",
                                                            "91,79 %", "88,40 %"};
    for (std::size_t g = 0; g < classes_grandes; ++g) {
        std::int64_t atteints = 0;
        for (const auto& ligne : par_cible.jeux) {
            atteints += ligne[g];
        }
        const Totaux::Compte& c = totaux.par_grandes_plaques[g];
        EXPECT_EQ(atteints, c.avec_solution) << g;
        EXPECT_EQ(pourcentage(atteints, c.jeux * cibles), parts[g]) << g;
    }

    // Both tables add up to the summary's problems with a solution.
    std::int64_t par_cibles = 0;
    for (std::size_t k = 0; k < par_cible.jeux.size(); ++k) {
        par_cibles += par_cible.total(k);
    }
    EXPECT_EQ(par_cibles, totaux.tout.avec_solution);
    EXPECT_EQ(par_jeux, totaux.tout.avec_solution);
    EXPECT_EQ(totaux.tout.problemes, 13243 * cibles);
}

} // namespace
} // namespace tavelor

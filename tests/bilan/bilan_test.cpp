// SPDX-License-Identifier: MIT
// The whole game's answers, set of plates by set: for every target, the steps the search finds
// and the fewest steps, checked against the search itself and the subsets' values.
#include "aide.h"
#include "bilan/bilan.h"
#include "bilan/jeux_hasard.h"
#include "bilan/resume_bilan.h"
#include "jeu/chercher.h"
#include "valeurs/atteignables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace tavelor {
namespace {

std::string texte(const Plaques& p) {
    std::ostringstream s;
    for (const std::int32_t v : p) {
        s << v << '_';
    }
    return s.str();
}

class ChaqueCible : public ::testing::TestWithParam<Plaques> {};

TEST_P(ChaqueCible, EqualsTheSearchAndTheFewestSteps) {
    const Plaques& plaques = GetParam();
    Repondeur repondeur;
    const Reponses r = repondeur.repondre(plaques, cible_min, cible_max);
    ASSERT_EQ(r.bas, cible_min);
    ASSERT_EQ(r.etapes_solution.size(), std::size_t{cible_max - cible_min + 1});
    ASSERT_EQ(r.etapes_plus_court.size(), r.etapes_solution.size());
    const Atteignables at = calculer_atteignables(en_jeu(plaques), nombre_plaques);
    const std::vector<int> minimales = etapes_minimales(at, cible_min, cible_max);
    for (int cible = cible_min; cible <= cible_max; ++cible) {
        EtatTirage etat = test::etat_pret(plaques, static_cast<std::uint16_t>(cible));
        chercher(etat, en_jeu(plaques), nombre_plaques);
        const int lignes = etat.trouve ? nombre_plaques - etat.niveau_trouve : sans_solution;
        const std::size_t k = static_cast<std::size_t>(cible - cible_min);
        EXPECT_EQ(r.etapes_solution[k], lignes) << "target " << cible;
        EXPECT_EQ(r.etapes_plus_court[k], minimales[k]) << "target " << cible;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jeux, ChaqueCible,
    ::testing::Values(
        // The slowest pool draws for the search, with and without a solution.
        Plaques{2, 4, 5, 50, 75, 100}, Plaques{2, 6, 10, 50, 75, 100},
        // Typed plates that share a factor.
        Plaques{2, 12, 16, 48, 72, 96}, Plaques{3, 12, 24, 48, 54, 96},
        Plaques{2, 8, 32, 72, 76, 96},
        // Six equal plates, and six distinct large ones.
        Plaques{7, 7, 7, 7, 7, 7}, Plaques{25, 50, 60, 75, 90, 100},
        // A plate is a target; most targets out of reach; the examples of the search.
        Plaques{10, 10, 25, 50, 75, 100}, Plaques{1, 1, 2, 2, 3, 3}, Plaques{1, 2, 3, 4, 5, 6},
        Plaques{5, 6, 6, 8, 25, 100}, Plaques{1, 2, 4, 6, 10, 100},
        // Plates out of order: the search takes them as they come, and so must the answers.
        Plaques{100, 3, 75, 1, 50, 8}, Plaques{9, 9, 100, 2, 2, 25}),
    [](const auto& cas) { return texte(cas.param); });

TEST(Repondeur, ARangeOfTargetsGivesTheSameAnswersAsTheWhole) {
    Repondeur repondeur;
    for (const Plaques& plaques :
         {Plaques{2, 6, 10, 50, 75, 100}, Plaques{1, 1, 2, 5, 9, 25}, Plaques{3, 4, 4, 7, 8, 10}}) {
        const Reponses tout = repondeur.repondre(plaques, cible_min, cible_max);
        for (const auto& [bas, haut] : {std::pair{100, 100}, {639, 641}, {500, 750}, {999, 999}}) {
            const Reponses r = repondeur.repondre(plaques, bas, haut);
            EXPECT_EQ(r.bas, bas);
            const auto debut = static_cast<std::ptrdiff_t>(bas - cible_min);
            const auto fin = static_cast<std::ptrdiff_t>(haut - cible_min + 1);
            EXPECT_EQ(r.etapes_solution,
                      std::vector<std::int8_t>(tout.etapes_solution.begin() + debut,
                                               tout.etapes_solution.begin() + fin))
                << texte(plaques) << bas << "-" << haut;
            EXPECT_EQ(r.etapes_plus_court,
                      std::vector<std::int8_t>(tout.etapes_plus_court.begin() + debut,
                                               tout.etapes_plus_court.begin() + fin))
                << texte(plaques) << bas << "-" << haut;
        }
    }
}

// A published figure: with all four large plates, 43,710 of the 49,445 problems for targets 101
// to 999 have a solution.
TEST(Repondeur, TheFiftyFiveSetsWithTheFourLargePlates) {
    Repondeur repondeur;
    Totaux totaux;
    for (const JeuHasard& jeu : jeux_hasard()) {
        if (grandes_plaques(jeu.plaques) == 4) {
            compter(totaux, jeu, repondeur.repondre(jeu.plaques, 101, cible_max));
        }
    }
    EXPECT_EQ(totaux.tout.jeux, 55);
    EXPECT_EQ(totaux.tout.problemes, 49445);
    EXPECT_EQ(totaux.tout.avec_solution, 43710);
    EXPECT_EQ(totaux.par_grandes_plaques[4].avec_solution, 43710);
    // Each problem counted once in each histogram, never in fewer steps than the fewest.
    std::int64_t solution = 0, court = 0;
    for (int e = 0; e < nombre_plaques; ++e) {
        solution += totaux.etapes_solution[e];
        court += totaux.etapes_plus_court[e];
        EXPECT_GE(court, solution) << "up to " << e << " steps";
    }
    EXPECT_EQ(solution, 43710);
    EXPECT_EQ(court, 43710);
}

} // namespace
} // namespace tavelor

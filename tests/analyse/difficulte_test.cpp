// SPDX-License-Identifier: MIT
// A draw's level: the rules on their thresholds, the facts of known draws, and the facts against
// the whole game's own count of steps for every target of a set.
#include "analyse/difficulte.h"
#include "bilan/bilan.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

struct CasRegle {
    bool solution;
    int etapes;
    std::int64_t facons;
    Niveau niveau;
};

TEST(NiveauDe, EachRuleOnItsThresholds) {
    for (const CasRegle& c : {
             CasRegle{false, -1, 0, Niveau::impossible},
             // Easy: both at most 3 steps and at least 20 ways; a plate that is the target is 0.
             {true, 0, 94, Niveau::facile},
             {true, 3, 20, Niveau::facile},
             {true, 3, 19, Niveau::moyen},
             {true, 4, 20, Niveau::moyen},
             {true, 4, 200, Niveau::moyen},
             // Hard: 5 steps whatever the ways, or at most 3 ways whatever the steps.
             {true, 5, 500, Niveau::difficile},
             {true, 4, 3, Niveau::difficile},
             {true, 4, 4, Niveau::moyen},
             {true, 1, 3, Niveau::difficile},
             // A solution that no way of --toutes writes (10 / 10 for a 1) has 0 ways.
             {true, 5, 0, Niveau::difficile},
             {true, 2, 0, Niveau::difficile},
         }) {
        EXPECT_EQ(niveau_de(c.solution, c.etapes, c.facons), c.niveau)
            << c.solution << " " << c.etapes << " steps " << c.facons << " ways";
    }
}

struct CasTirage {
    Plaques plaques;
    std::uint16_t cible;
    Faits faits;
};

TEST(Mesurer, KnownDrawsHaveTheirFactsAndLevel) {
    for (const CasTirage& c : {
             CasTirage{{5, 6, 6, 8, 25, 100}, 987, {true, 4, 4, 0, Niveau::moyen}},
             {{1, 2, 4, 6, 10, 100}, 122, {true, 3, 70, 0, Niveau::facile}},
             {{3, 5, 7, 9, 10, 25}, 126, {true, 3, 101, 0, Niveau::facile}},
             {{10, 10, 25, 50, 75, 100}, 100, {true, 0, 94, 0, Niveau::facile}},
             {{2, 4, 7, 8, 8, 25}, 599, {true, 5, 4, 0, Niveau::difficile}},
             {{1, 4, 4, 6, 8, 100}, 555, {true, 4, 1, 0, Niveau::difficile}},
             {{1, 4, 6, 10, 10, 100}, 711, {true, 5, 0, 0, Niveau::difficile}},
             {{1, 2, 3, 4, 5, 6}, 999, {false, -1, 0, 39, Niveau::impossible}},
             {{1, 1, 2, 2, 3, 3}, 100, {false, -1, 0, 19, Niveau::impossible}},
         }) {
        const Faits f = mesurer(c.plaques, c.cible);
        SCOPED_TRACE(c.cible);
        EXPECT_EQ(f.solution, c.faits.solution);
        EXPECT_EQ(f.etapes_plus_court, c.faits.etapes_plus_court);
        EXPECT_EQ(f.nombre_de_facons, c.faits.nombre_de_facons);
        EXPECT_EQ(f.ecart, c.faits.ecart);
        EXPECT_EQ(f.niveau, c.faits.niveau);
    }
}

// The whole game finds the fewest steps its own way, from the subsets' values.
TEST(Mesurer, TheFewestStepsAgreeWithTheWholeGameOnEveryTarget) {
    Repondeur repondeur;
    for (const Plaques& plaques : {Plaques{2, 4, 5, 50, 75, 100}, Plaques{1, 1, 2, 5, 9, 25}}) {
        const Reponses r = repondeur.repondre(plaques, cible_min, cible_max);
        for (int cible = cible_min; cible <= cible_max; ++cible) {
            const auto k = static_cast<std::size_t>(cible - cible_min);
            const Faits f = mesurer(plaques, static_cast<std::uint16_t>(cible));
            ASSERT_EQ(f.solution, r.etapes_solution[k] != sans_solution) << cible;
            ASSERT_EQ(f.etapes_plus_court, r.etapes_plus_court[k]) << cible;
            ASSERT_EQ(f.ecart == 0, f.solution) << cible;
        }
    }
}

TEST(NomNiveau, ReadsBackAndRefusesOtherWords) {
    for (const Niveau n : {Niveau::facile, Niveau::moyen, Niveau::difficile, Niveau::impossible}) {
        EXPECT_EQ(lire_niveau(nom_niveau(n)), n);
    }
    EXPECT_EQ(nom_niveau(Niveau::difficile), "difficile");
    for (const char* mot : {"", "Facile", "facile ", "dur", "impossibl"}) {
        EXPECT_FALSE(lire_niveau(mot)) << mot;
    }
}

} // namespace
} // namespace tavelor

// SPDX-License-Identifier: MIT
// The targets a set of plates reaches, against the values of its subsets computed apart, over
// sets in the order a sweep takes them (so that what is kept from one set to the next is tried),
// and the published figures of the game with other large plates.
#include "bilan/atteintes.h"

#include "bilan/jeux_hasard.h"
#include "valeurs/atteignables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace tavelor {
namespace {

int compter_apart(const Plaques& p, int bas, int haut) {
    const Atteignables at = calculer_atteignables(en_jeu(p), nombre_plaques);
    const std::vector<int> etapes = etapes_minimales(at, bas, haut);
    return static_cast<int>(
        std::count_if(etapes.begin(), etapes.end(), [](int e) { return e >= 0; }));
}

TEST(Atteintes, AgreeWithTheSubsetsValuesSetAfterSet) {
    struct Cas {
        GrandesPlaques grandes;
        int bas, haut;
    };
    const Cas cas[] = {{{}, 100, 999},
                       {{{12, 16, 18, 24}}, 100, 999},
                       {{{59, 83, 93, 97}}, 101, 999},
                       {{{11, 12, 13, 100}}, 500, 531},
                       {{{96, 97, 99, 100}}, 990, 999}};
    std::mt19937 hasard(34);
    for (const Cas& c : cas) {
        Atteintes atteintes(c.bas, c.haut);
        const std::vector<JeuHasard> jeux = jeux_hasard(c.grandes);
        // A run of consecutive sets, where most plates stay, then sets far apart.
        std::vector<std::size_t> ordre;
        const std::size_t debut = hasard() % (jeux.size() - 60);
        for (std::size_t k = 0; k < 60; ++k) {
            ordre.push_back(debut + k);
        }
        for (int k = 0; k < 40; ++k) {
            ordre.push_back(hasard() % jeux.size());
        }
        for (const std::size_t k : ordre) {
            const Plaques& p = jeux[k].plaques;
            ASSERT_EQ(atteintes.compter(en_jeu(p)), compter_apart(p, c.bas, c.haut))
                << p[0] << ' ' << p[1] << ' ' << p[2] << ' ' << p[3] << ' ' << p[4] << ' ' << p[5]
                << " targets " << c.bas << '-' << c.haut;
        }
    }
}

// The bits of five plates are kept by their values and found again at other positions, among
// hundreds of others: a kept entry must be the five values asked, and one still in use must not
// be replaced. Against a new engine for each set, which keeps nothing.
TEST(Atteintes, FivePlatesKeptByValueGiveWhatNothingKeptGives) {
    struct Cas {
        std::array<std::int64_t, 3> debut;
        int bas, haut;
    };
    const Cas cas[] = {
        {{20, 30, 40}, 100, 999}, {{11, 12, 13}, 100, 999}, {{90, 95, 97}, 990, 999}};
    for (const Cas& c : cas) {
        Atteintes garde(c.bas, c.haut);
        // The sweep's order, the sets of four sharing their smallest three in a row, then the
        // same sets with their plates turned about.
        for (const bool tourne : {false, true}) {
            for (std::int64_t d = c.debut[2] + 1; d <= c.debut[2] + 3; ++d) {
                for (std::int64_t s = 1; s <= 10; ++s) {
                    for (std::int64_t t = s; t <= 10; ++t) {
                        Nombres a = {c.debut[0], c.debut[1], c.debut[2], d, s, t};
                        if (tourne) {
                            std::rotate(a.begin(), a.begin() + (s + t) % 6, a.end());
                        }
                        Atteintes neuf(c.bas, c.haut);
                        ASSERT_EQ(garde.compter(a), neuf.compter(a))
                            << a[0] << ' ' << a[1] << ' ' << a[2] << ' ' << a[3] << ' ' << a[4]
                            << ' ' << a[5];
                    }
                }
            }
        }
    }
}

// Published counts over every distinct set, unweighted, which an independent count confirms.
TEST(Atteintes, PublishedFiguresOfOtherLargePlates) {
    struct Cas {
        GrandesPlaques grandes;
        int bas;
        int grandes_min; // sets holding at least this many of the large plates
        std::int64_t problemes, avec_solution;
    };
    const Cas cas[] = {{{}, 100, 0, 11918700, 10871986},
                       {{{59, 83, 93, 97}}, 101, 0, 11905457, 11072459},
                       {{{12, 16, 18, 24}}, 101, 0, 11905457, 10510350},
                       {{{12, 16, 18, 24}}, 100, 1, 9353700, 8557017}};
    for (const Cas& c : cas) {
        Atteintes atteintes(c.bas, cible_max);
        std::int64_t problemes = 0, avec_solution = 0;
        for (const JeuHasard& jeu : jeux_hasard(c.grandes)) {
            if (grandes_plaques(jeu.plaques, c.grandes) >= c.grandes_min) {
                problemes += cible_max - c.bas + 1;
                avec_solution += atteintes.compter(en_jeu(jeu.plaques));
            }
        }
        EXPECT_EQ(problemes, c.problemes) << c.grandes.valeurs[0];
        EXPECT_EQ(avec_solution, c.avec_solution) << c.grandes.valeurs[0];
    }
}

} // namespace
} // namespace tavelor

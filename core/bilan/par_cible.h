// SPDX-License-Identifier: MIT
// The whole game by target and by set of plates, from the same answers as the summary: how many
// sets reach each target, and how many targets each set reaches.
#pragma once

#include "base/reserve.h"
#include "bilan/bilan.h"
#include "bilan/jeux_hasard.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavelor {

// By how many of the pool's large plates a set holds: 0 to 4.
inline constexpr std::size_t classes_grandes = grandes_plaques_reserve.size() + 1;

struct ParCible {
    ParCible(int bas, int haut);

    int bas; // slot k counts the target bas + k
    // The sets that reach each target, by how many large plates they hold.
    std::vector<std::array<std::int64_t, classes_grandes>> jeux;

    // The sets that reach bas + k, whatever their large plates.
    std::int64_t total(std::size_t k) const;
};

// Adds one set's answers, over the same range of targets, counted by how many of the pool's large
// plates `grandes` it holds.
void compter(ParCible& par_cible, const JeuHasard& jeu, const Reponses& reponses,
             const GrandesPlaques& grandes = {});

// Adds counts made apart, as on another thread, over the same range.
void ajouter(ParCible& par_cible, const ParCible& autre);

struct ParJeu {
    int atteintes = 0;                   // targets of the range the set reaches
    std::optional<int> premiere_manquee; // the lowest it misses; none when it reaches all
};

ParJeu par_jeu(const Reponses& reponses);

} // namespace tavelor

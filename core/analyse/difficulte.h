// SPDX-License-Identifier: MIT
// A draw's facts, as the console's questions measure them, and the level they give it: what
// draws made to order are chosen by.
#pragma once

#include "base/etat_tirage.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavelor {

enum class Niveau { facile, moyen, difficile, impossible };

// The levels' thresholds: at most this many steps and at least this many ways is easy; at least
// this many steps or at most this many ways, hard.
inline constexpr int etapes_facile_max = 3;
inline constexpr std::int64_t facons_facile_min = 20;
inline constexpr int etapes_difficile_min = 5;
inline constexpr std::int64_t facons_difficile_max = 3;

struct Faits {
    bool solution = false;
    int etapes_plus_court = -1;         // --plus-court's steps; -1 without a solution
    std::int64_t nombre_de_facons = 0;  // --toutes' count; 0 without a solution
    std::int64_t ecart = 0;             // how far --plus-proche's value is; 0 with a solution
    Niveau niveau = Niveau::impossible; // from the three above, as niveau_de says
};

// facile: a solution in at most 3 steps and at least 20 ways; difficile: a solution, and either
// 5 steps at least or at most 3 ways; moyen: any other with a solution; impossible: none.
Niveau niveau_de(bool solution, int etapes_plus_court, std::int64_t nombre_de_facons);

// The facts of the draw `plaques` (plaque_min to plaque_max) and `cible`.
Faits mesurer(const Plaques& plaques, std::uint16_t cible);

// "facile", "moyen", "difficile", "impossible", and back; nullopt for any other word.
std::string_view nom_niveau(Niveau niveau);
std::optional<Niveau> lire_niveau(std::string_view mot);

} // namespace tavelor

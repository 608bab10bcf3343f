// SPDX-License-Identifier: MIT
// Subsets of the numbers in play as masks, bit k for a[k]: how many numbers one holds, and its
// splits in two, for everything that builds values subset by subset.
#pragma once

#include "base/etat_tirage.h"

#include <array>
#include <bit>
#include <type_traits>

namespace tavelor {

using Masque = unsigned;

// Every subset of up to six numbers: masks 0 to 63.
inline constexpr int nombre_masques = 1 << nombre_plaques;

// How many numbers each mask holds, from a table: without a popcount instruction in the baseline
// x86-64, std::popcount is a library call.
inline constexpr std::array<int, nombre_masques> tailles = [] {
    std::array<int, nombre_masques> t{};
    for (Masque m = 0; m < t.size(); ++m) {
        t[m] = std::popcount(m);
    }
    return t;
}();

constexpr int taille(Masque m) {
    return tailles[m];
}

// Each split of `m` in two non-empty parts once, as voir(g, d) with g the part holding the lowest
// number, g in decreasing order; when voir returns a bool, until it returns true, and then true.
template <typename Voir> constexpr bool pour_chaque_coupe(Masque m, Voir&& voir) {
    const Masque premier = m & -m;
    for (Masque g = (m - 1) & m; g != 0; g = (g - 1) & m) {
        if ((g & premier) == 0) {
            continue;
        }
        if constexpr (std::is_same_v<std::invoke_result_t<Voir&, Masque, Masque>, bool>) {
            if (voir(g, m ^ g)) {
                return true;
            }
        } else {
            voir(g, m ^ g);
        }
    }
    return false;
}

} // namespace tavelor

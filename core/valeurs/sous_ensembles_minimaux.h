// SPDX-License-Identifier: MIT
// What the shortest ways to a value are made of: how many steps they take and which subsets of
// the numbers in play they combine, from whichever values serve those numbers best.
#pragma once

#include "base/nombres.h"
#include "base/sous_ensembles.h"

#include <cstdint>
#include <vector>

namespace tavelor {

struct SousEnsemblesMinimaux {
    static constexpr int aucune = -1;  // no way makes the value
    static constexpr int au_dela = -2; // none within the steps asked; maybe none at all
    // The fewest steps: 0 when the value is one of the numbers.
    int etapes = aucune;
    // With 1 step or more, the subsets of etapes + 1 numbers that make the value, every number
    // taking part, in increasing order: a shortest way combines exactly one of them.
    std::vector<Masque> masques;
};

// For a[0..n-1] and cible, up to `etapes_max` steps. Six numbers for which the reachability
// test's tables are exact, with a target they can hold, are asked of those tables, which the thread
// keeps for the next question on the same numbers; any other numbers, of the sorted lists of every
// subset's values. Both say the same: the engine only changes the time taken.
SousEnsemblesMinimaux sous_ensembles_minimaux(const Nombres& a, int n, std::int64_t cible,
                                              int etapes_max);

} // namespace tavelor

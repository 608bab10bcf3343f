// SPDX-License-Identifier: MIT
// The simplest way, as players judge one: the fewest steps, then the smallest largest number.
#pragma once

#include "analyse/plus_proche.h"
#include "base/au_fil.h"
#include "base/coup.h"
#include "base/nombres.h"

#include <cstdint>
#include <optional>

namespace tavelor {

// From a[0..n-1] (n from 0 to 6), positive numbers such as plates and the results of steps on
// them: among the ways to `cible` with the fewest steps, those whose largest step result is the
// smallest, and of those the first in the window's search order (its pairs and operations, its
// pruning). Nullopt when `cible` cannot be made, an empty way when it is one of the numbers.
// Any value may be asked, the nearest one of a draw with no solution included.
std::optional<Chemin> plus_simple(const Nombres& a, int n, std::int64_t cible);

// The same answer, sooner, given `fenetre`, the window's first way to `cible` from those
// numbers (or the shortest way, the first of those with the fewest steps in the window's order):
// it is the answer when it has the fewest steps and no result above the target, and its largest
// result bounds the search otherwise.
std::optional<Chemin> plus_simple(const Nombres& a, int n, std::int64_t cible,
                                  const Chemin& fenetre);

// The value nearest to `cible` that a[0..n-1] make (the lower on a tie), `cible` itself when it
// can be made, with its simplest way; nullopt when n is 0.
std::optional<PlusProche> plus_proche_simple(const Nombres& a, int n, std::int64_t cible);

// What the simplest way's table on this thread keeps from one question to the next, made for it
// while the Pret lives; lent with the rest by preter_memoire_du_fil.
Pret preter_memoire_plus_simple();

} // namespace tavelor

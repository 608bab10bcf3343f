// SPDX-License-Identifier: MIT
// The shortest way: among the ways to the target with the fewest steps, the first in the
// window's search order.
#pragma once

#include "base/au_fil.h"
#include "base/coup.h"
#include "base/nombres.h"
#include "base/volet.h"

#include <cstdint>
#include <optional>

namespace tavelor {

// From a[0..n-1], positive numbers as every draw's plates are, the pairs and operations tried in
// the order and with the pruning of `chercher`: nullopt when `cible` cannot be made, an empty way
// when it is one of the numbers.
std::optional<Chemin> plus_court(const Nombres& a, int n, std::int64_t cible);

// The lines of tavelor-solve --plus-court, as SOLUTION's report reads: the steps of `court`, the
// two-line message when it is empty, the no-solution line when there is no way.
void ecrire_plus_court(const std::optional<Chemin>& court, Volet& volet);

// The same when `fenetre` is the first way the window's search found to `cible` (at least one
// step): it is the answer whenever no way is shorter, which saves searching again.
std::optional<Chemin> plus_court(const Nombres& a, int n, std::int64_t cible,
                                 const Chemin& fenetre);

// What the search on this thread keeps from one to the next, made for it while the Pret lives.
Pret preter_memoire_plus_court();

} // namespace tavelor

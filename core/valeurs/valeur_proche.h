// SPDX-License-Identifier: MIT
// The value nearest to a target that the numbers in play make, each used at most once.
#pragma once

#include "base/au_fil.h"
#include "base/nombres.h"

#include <cstdint>

namespace tavelor {

// From a[0..n-1], n at least 1, the value nearest to `cible` whose distance from it is
// `ecart_min` or more (0 or 1: 1 when cible is known not to be made), the lower one on a tie.
// Numbers for which the reachability test's tables are exact are asked of those tables, the
// thread's, left built for the numbers; any others, of the sorted lists of every subset's values,
// which do not need `ecart_min`.
std::int64_t valeur_la_plus_proche(const Nombres& a, int n, std::int64_t cible,
                                   std::int64_t ecart_min);

// The thread's lists of those values, made for this thread while the Pret lives.
Pret preter_listes_du_fil();

} // namespace tavelor

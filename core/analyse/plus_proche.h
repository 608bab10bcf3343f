// SPDX-License-Identifier: MIT
// The nearest value: when the target cannot be made, what comes closest, and the shortest way to
// it.
#pragma once

#include "base/coup.h"
#include "base/nombres.h"
#include "base/volet.h"

#include <cstdint>
#include <optional>

namespace tavelor {

struct PlusProche {
    std::int64_t valeur = 0;
    std::int64_t ecart = 0; // how far valeur is from the target
    Chemin chemin;          // as plus_court gives it; empty when valeur is one of the numbers
};

// The value nearest to `cible` that a[0..n-1], positive numbers, can make, each used at most
// once, the lower one on a tie, with its way; nullopt when there is no number in play.
std::optional<PlusProche> chercher_plus_proche(const Nombres& a, int n, std::int64_t cible);

// The same when `cible` is known not to be made, as the window's search tells: it is not asked
// about again.
std::optional<PlusProche> plus_proche_sans_solution(const Nombres& a, int n, std::int64_t cible);

// The lines of tavelor-solve --plus-proche: "  le plus proche : V (à E près)", then the steps.
void ecrire_plus_proche(const PlusProche& proche, Volet& volet);

} // namespace tavelor

// SPDX-License-Identifier: MIT
// HASARD's draw from the program's own generator, so that a seed gives the same draws anywhere,
// and the draw with a chosen number of large plates.
#pragma once

#include "base/alea.h"
#include "base/reserve.h"
#include "jeu/hasard.h"

namespace tavelor {

// The large plates a draw can hold: the pool's four, each once in it.
inline constexpr int grandes_max = static_cast<int>(GrandesPlaques{}.valeurs.size());

// As HASARD: six of the pool's 24 slots, the b-th (b = 0 to 5) at alea.sous(24 - b) among the
// slots left, the slot drawn swapped with the last one left; the plates sorted; then the target,
// cible_min + alea.sous(900). The pool holds the large plates `valeurs`, in its last four slots.
Tirage tirer_comme_hasard(Alea& alea, const GrandesPlaques& valeurs = {});

// The same with `grandes` (0 to grandes_max) of the four large slots, drawn first the same way,
// then 6 - grandes of the twenty small ones, then the target.
Tirage tirer_comme_hasard(Alea& alea, int grandes, const GrandesPlaques& valeurs = {});

} // namespace tavelor

// SPDX-License-Identifier: MIT
// HASARD's draw from the program's own generator, so that a seed gives the same draws anywhere,
// and the draw with a chosen number of large plates.
#pragma once

#include "base/alea.h"
#include "base/reserve.h"
#include "jeu/hasard.h"

#include <cstdint>
#include <span>

namespace tavelor {

// The large plates a draw can hold: 25, 50, 75 and 100, each once in the pool.
inline constexpr int grandes_max = static_cast<int>(grandes_plaques_reserve.size());

// As HASARD: six of the pool's 24 slots, the b-th (b = 0 to 5) at alea.sous(24 - b) among the
// slots left, the slot drawn swapped with the last one left; the plates sorted; then the target,
// cible_min + alea.sous(900).
Tirage tirer_comme_hasard(Alea& alea);

// The same with `grandes` (0 to grandes_max) of the four large slots, drawn first the same way,
// then 6 - grandes of the twenty small ones, then the target.
Tirage tirer_comme_hasard(Alea& alea, int grandes);

// The same two from a pool whose large slots hold `grandes_plaques` in place of 25, 50, 75 and
// 100 (the twenty small slots as they are, the large ones after them in the order given), with
// `grandes` from 0 to their number; -1 draws as HASARD does, from the whole pool.
Tirage tirer_comme_hasard(Alea& alea, int grandes, std::span<const std::int32_t> grandes_plaques);

} // namespace tavelor

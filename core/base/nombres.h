// SPDX-License-Identifier: MIT
// The numbers in play: what every search, test and count of the game steps on.
#pragma once

#include "base/etat_tirage.h"

#include <array>
#include <cstdint>

namespace tavelor {

// The search computes in 64 bits: six plates of at most 100 make at most 10^12, so a result
// never wraps and a step shown is always true arithmetic.
using Nombres = std::array<std::int64_t, nombre_plaques>;

inline Nombres en_jeu(const Plaques& p) {
    return {p[0], p[1], p[2], p[3], p[4], p[5]};
}

} // namespace tavelor

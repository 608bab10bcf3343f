// SPDX-License-Identifier: MIT
// The pool HASARD draws from, in its slot order: 1 to 10 twice each, then the large plates once.
#pragma once

#include <array>
#include <cstdint>

namespace tavelor {

inline constexpr std::array<std::int32_t, 4> grandes_plaques_reserve = {25, 50, 75, 100};

inline constexpr int taille_reserve = 24;

inline constexpr std::array<std::int32_t, taille_reserve> reserve_hasard = [] {
    std::array<std::int32_t, taille_reserve> reserve{};
    for (int k = 1; k <= 10; ++k) {
        reserve[2 * k - 2] = k;
        reserve[2 * k - 1] = k;
    }
    for (std::size_t k = 0; k < grandes_plaques_reserve.size(); ++k) {
        reserve[20 + k] = grandes_plaques_reserve[k];
    }
    return reserve;
}();

} // namespace tavelor

// SPDX-License-Identifier: MIT
// The pool HASARD draws from, in its slot order: 1 to 10 twice each, then the large plates once.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavelor {

inline constexpr int taille_reserve = 24;
inline constexpr int petites_reserve = 20; // 1 to 10, twice each

// The pool's four large plates: four distinct numbers from grande_min to plaque_max, ascending.
// A value that whatever draws or counts games takes, so that the whole game can be played with
// other large plates than 25, 50, 75 and 100, the ones it holds unless told otherwise.
struct GrandesPlaques {
    std::array<std::int32_t, 4> valeurs{25, 50, 75, 100};

    constexpr bool standard() const { return valeurs == GrandesPlaques{}.valeurs; }
    // Whether v is one of them.
    constexpr bool contient(std::int32_t v) const {
        return std::find(valeurs.begin(), valeurs.end(), v) != valeurs.end();
    }
    friend constexpr bool operator==(const GrandesPlaques&, const GrandesPlaques&) = default;
};

// Above the small plates, so that the pool's values stay distinct and its slots ascending.
inline constexpr std::int32_t grande_min = 11;

// Whether the four are ascending, distinct, from grande_min to 100.
constexpr bool grandes_valides(const GrandesPlaques& g) {
    for (std::size_t k = 0; k < g.valeurs.size(); ++k) {
        if (g.valeurs[k] < grande_min || g.valeurs[k] > 100 ||
            (k > 0 && g.valeurs[k] <= g.valeurs[k - 1])) {
            return false;
        }
    }
    return true;
}

inline constexpr std::array<std::int32_t, 4> grandes_plaques_reserve = GrandesPlaques{}.valeurs;

// The pool's slots with these large plates.
constexpr std::array<std::int32_t, taille_reserve> reserve_avec(const GrandesPlaques& g) {
    std::array<std::int32_t, taille_reserve> reserve{};
    for (int k = 1; k <= 10; ++k) {
        reserve[2 * k - 2] = k;
        reserve[2 * k - 1] = k;
    }
    for (std::size_t k = 0; k < g.valeurs.size(); ++k) {
        reserve[petites_reserve + k] = g.valeurs[k];
    }
    return reserve;
}

inline constexpr std::array<std::int32_t, taille_reserve> reserve_hasard =
    reserve_avec(GrandesPlaques{});

} // namespace tavelor

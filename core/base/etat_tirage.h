// SPDX-License-Identifier: MIT
// The current draw and the outcome of the last search: the program's one piece of state.
// The window's unit owns one for the whole run; tests make fresh ones.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavelor {

// Six plates to a draw; the search descends from six numbers in play down to one.
inline constexpr int nombre_plaques = 6;

// Plates are 1..100 and targets 100..999, for drawn and typed draws alike.
inline constexpr int plaque_min = 1;
inline constexpr int plaque_max = 100;
inline constexpr int cible_min = 100;
inline constexpr int cible_max = 999;

// Arrays are 0-based here: slot k holds what the game's rules call slot k + 1,
// so plate 1 is plaques[0] and the step of level n (n numbers in play) is etapes[n - 1].
using Plaques = std::array<std::int32_t, nombre_plaques>;

struct EtatTirage {
    Plaques plaques{};
    std::uint16_t nombre_a_trouver = 0;
    bool tirage_pret = false;
    bool trouve = false;
    std::uint8_t niveau_trouve = 0;
    std::array<std::string, nombre_plaques> etapes{};
};

} // namespace tavelor

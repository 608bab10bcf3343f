// SPDX-License-Identifier: MIT
// Every set of plates HASARD can draw, with how often it draws each: the ground the whole game's
// figures stand on.
#pragma once

#include "base/etat_tirage.h"
#include "base/reserve.h"

#include <cstdint>
#include <vector>

namespace tavelor {

// HASARD picks six of the pool's 24 slots, every choice of six equally likely: C(24, 6) choices.
inline constexpr std::int64_t tirages_hasard = 134596;

struct JeuHasard {
    Plaques plaques{}; // ascending, as HASARD shows them
    // How many of the C(24, 6) choices of slots give these plates.
    std::int64_t poids = 0;
};

// The 13,243 sets of the pool with these large plates, in ascending order of their sorted
// plates.
std::vector<JeuHasard> jeux_hasard(const GrandesPlaques& grandes = {});

// How many of the large plates a set holds.
int grandes_plaques(const Plaques& plaques, const GrandesPlaques& grandes = {});

} // namespace tavelor

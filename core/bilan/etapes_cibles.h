// SPDX-License-Identifier: MIT
// The fewest steps for every target of a range, from the values of the subsets of at most five
// plates: the whole set's values, by far the most numerous, are left to the search, which meets
// every value the six plates can make.
#pragma once

#include "base/etat_tirage.h"

#include <cstdint>
#include <vector>

namespace tavelor {

// Slot t - bas: the fewest steps that make t with at most five of the plates (0 when t is a
// plate), or -1 when five cannot make it. Plates from plaque_min to plaque_max.
std::vector<std::int8_t> etapes_sur_cinq_plaques(const Plaques& plaques, int bas, int haut);

} // namespace tavelor

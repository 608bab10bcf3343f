// SPDX-License-Identifier: MIT
// The search written the plain way, step by step as the game's rules state it: a step text
// built for every trial, nothing remembered. Tests check the fast search against it, and the
// benchmarks measure against it.
#pragma once

#include "jeu/chercher.h"

#include <cstdint>

namespace tavelor::reference {

// Same contract as tavelor::chercher; returns how many calls the search made, itself included.
std::uint64_t chercher_simple(EtatTirage& etat, const Nombres& a, int n);

} // namespace tavelor::reference

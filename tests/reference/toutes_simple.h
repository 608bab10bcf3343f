// SPDX-License-Identifier: MIT
// Every distinct way found the plain way: every ordered sequence of steps is tried, and each
// expression that reaches the target is put in normal form from scratch, checked against the
// rules (a), (b) and (c) of analyse/toutes.h and kept once. Tests check the fast one against it.
#pragma once

#include "base/nombres.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavelor::reference {

// Same contract as tavelor::toutes_les_facons.
std::vector<std::string> toutes_simple(const Nombres& a, int n, std::int64_t cible);

} // namespace tavelor::reference

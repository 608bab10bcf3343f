// SPDX-License-Identifier: MIT
// The simplest way found the plain way: every way of the window's search with the fewest steps,
// run from scratch with nothing remembered, keeping the first whose largest result is smallest.
#pragma once

#include "base/coup.h"
#include "base/nombres.h"

#include <cstdint>
#include <optional>

namespace tavelor::reference {

// Same contract as tavelor::plus_simple.
std::optional<Chemin> plus_simple_simple(const Nombres& a, int n, std::int64_t cible);

} // namespace tavelor::reference

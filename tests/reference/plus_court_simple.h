// SPDX-License-Identifier: MIT
// The shortest way found the plain way: the window's search, limited to one step, then two, and
// so on, each run from scratch with nothing remembered. Tests check the fast one against it.
#pragma once

#include "base/coup.h"
#include "base/nombres.h"

#include <cstdint>
#include <optional>

namespace tavelor::reference {

// Same contract as tavelor::plus_court.
std::optional<Chemin> plus_court_simple(const Nombres& a, int n, std::int64_t cible);

} // namespace tavelor::reference

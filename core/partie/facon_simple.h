// SPDX-License-Identifier: MIT
// The way a hint follows: the one a person would find, from any numbers in hand.
#pragma once

#include "base/coup.h"
#include "base/nombres.h"

#include <cstdint>
#include <optional>

namespace tavelor {

// A way from a[0..n-1] to `cible`: nullopt when it cannot be made, empty when it is one of them.
std::optional<Chemin> facon_simple(const Nombres& a, int n, std::int64_t cible);

} // namespace tavelor

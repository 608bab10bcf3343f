// SPDX-License-Identifier: MIT
#include "partie/facon_simple.h"

#include "analyse/plus_court.h"

namespace tavelor {

std::optional<Chemin> facon_simple(const Nombres& a, int n, std::int64_t cible) {
    return plus_court(a, n, cible);
}

} // namespace tavelor

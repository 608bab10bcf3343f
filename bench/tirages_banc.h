// SPDX-License-Identifier: MIT
// The fixed pool draws the benchmarks share: the same seeds as the search's own benchmark, so
// that every question is timed on the same draws.
#pragma once

#include "base/nombres.h"
#include "jeu/hasard.h"

#include <cstdint>
#include <vector>

namespace tavelor {

inline constexpr std::uint32_t nombre_tirages_banc = 3000;

struct TirageBanc {
    std::uint32_t graine = 0;
    Nombres nombres{};
    std::uint16_t cible = 0;
};

inline TirageBanc tirage_banc(std::uint32_t graine) {
    const Tirage t = tirer_au_hasard(graine);
    return {graine, en_jeu(t.plaques), t.cible};
}

// Seeds 1 to nombre_tirages_banc.
inline const std::vector<TirageBanc>& tirages_pool_banc() {
    static const std::vector<TirageBanc> tirages = [] {
        std::vector<TirageBanc> v;
        for (std::uint32_t graine = 1; graine <= nombre_tirages_banc; ++graine) {
            v.push_back(tirage_banc(graine));
        }
        return v;
    }();
    return tirages;
}

} // namespace tavelor

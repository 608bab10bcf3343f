// SPDX-License-Identifier: MIT
// Pairs from two plates, then each set of three as one plate and a pair.
#include "valeurs/paires_triples.h"

#include "base/operations.h"

#include <algorithm>
#include <bit>

namespace tavelor {

void construire_paires_triples(const Plaques& plaques, PairesTriples& pt) {
    constexpr Masque tout = nombre_masques - 1;
    // Only the counts are reset: `ajouter` writes at `v[n++]` without a bound check, so refilling
    // a used `pt` would otherwise run past its arrays.
    for (Masque m = 1; m <= tout; ++m) {
        pt.paires[m].n = 0;
        pt.triples[m].n = 0;
    }
    for (Masque m = 1; m <= tout; ++m) {
        if (taille(m) == 2) {
            // `m & (m - 1)` drops the lowest bit, so i < j: mask 0b010100 gives 2 and 4.
            const int i = std::countr_zero(m), j = std::countr_zero(m & (m - 1));
            combiner(plaques[i], plaques[j], [&](std::int64_t r) { pt.paires[m].ajouter(r); });
        }
    }
    for (Masque m = 1; m <= tout; ++m) {
        if (taille(m) != 3) {
            continue;
        }
        ListeFixe<48>& t = pt.triples[m];
        for (int k = 0; k < nombre_plaques; ++k) {
            if ((m >> k) & 1) {
                // Taking plate k out of m leaves a pair's mask: 0b0111 without plate 0 reads slot
                // 0b0110, filled by the loop before.
                for (const std::int64_t y : pt.paires[m & ~(1u << k)]) {
                    combiner(plaques[k], y, [&](std::int64_t r) { t.ajouter(r); });
                }
            }
        }
        // `std::unique` drops only neighbouring repeats, hence the sort first.
        std::sort(t.v.begin(), t.v.begin() + t.n);
        t.n = static_cast<std::size_t>(std::unique(t.v.begin(), t.v.begin() + t.n) - t.v.begin());
    }
}

} // namespace tavelor

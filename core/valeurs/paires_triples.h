// SPDX-License-Identifier: MIT
// The values of every pair and every set of three of six plates in fixed arrays, every result of
// each step kept: the first floors of the whole game's subsets, which it combines further itself.
#pragma once

#include "base/etat_tirage.h"
#include "base/sous_ensembles.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavelor {

// At most N values, in place.
template <std::size_t N> struct ListeFixe {
    std::array<std::int64_t, N> v;
    std::size_t n = 0;
    void ajouter(std::int64_t x) { v[n++] = x; }
    const std::int64_t* begin() const { return v.data(); }
    const std::int64_t* end() const { return v.data() + n; }
};

// Slot m for each mask of two plates and of three: at most 4 values for two plates, one per
// operation, repeats kept; 3 splits of 4 operations on 4 values for three, sorted, each once.
struct PairesTriples {
    std::array<ListeFixe<4>, nombre_masques> paires;
    std::array<ListeFixe<48>, nombre_masques> triples;
};

// From plates, positive as every set's are, with the four operations as `combiner` gives them:
// products with 1 and quotients by 1 too, which the fewest steps over a range need.
void construire_paires_triples(const Plaques& plaques, PairesTriples& pt);

} // namespace tavelor

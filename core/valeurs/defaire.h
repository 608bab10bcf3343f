// SPDX-License-Identifier: MIT
// A step undone: every value y such that one step on x and y makes a given value, which is how
// the values of five and six numbers are looked up without being built.
#pragma once

#include "base/operations.h"
#include "valeurs/tables_valeurs.h"

#include <algorithm>
#include <cstdint>

// Unnamed, as the engine that uses it (valeurs/calcul.h).
namespace tavelor::detail {
namespace {

// Whether one step on x and y makes v. Their product never leaves 64 bits: both are made of
// disjoint numbers in play, whose product stays below the bound.
inline bool fait(std::int64_t x, std::int64_t y, std::int64_t v) {
    const std::int64_t grand = std::max(x, y), petit = std::min(x, y);
    std::int64_t quotient_fois_petit = 0;
    return (x + y == v) | (grand - petit == v) | (x * y == v) |
           (!__builtin_mul_overflow(v, petit, &quotient_fois_petit) &
            (quotient_fois_petit == grand));
}

// Every y such that a sum or a difference of x and y makes `v`, handed to voir until it returns
// true.
template <typename Voir> bool defaire_somme(std::int64_t v, std::int64_t x, Voir&& voir) {
    if (v > x && voir(v - x)) {
        return true;
    }
    if (x > v && voir(x - v)) {
        return true;
    }
    return v + x < borne_valeurs && voir(v + x);
}

// The same for a product or a quotient.
template <typename Voir> bool defaire_produit(std::int64_t v, std::int64_t x, Voir&& voir) {
    if (x <= v && divise(x, v) && voir(v / x)) {
        return true;
    }
    // Whether v * x stays below the bound, told by one multiplication: dividing the bound by x
    // cost a division on every step undone.
    std::int64_t produit = 0;
    if (!__builtin_mul_overflow(v, x, &produit) && produit < borne_valeurs && voir(produit)) {
        return true;
    }
    return v <= x && divise(v, x) && voir(x / v);
}

// Every y such that one step on x and y makes `v`, handed to voir until it returns true.
template <typename Voir> bool defaire(std::int64_t v, std::int64_t x, Voir&& voir) {
    return defaire_somme(v, x, voir) || defaire_produit(v, x, voir);
}

} // namespace
} // namespace tavelor::detail

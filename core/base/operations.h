// SPDX-License-Identifier: MIT
// One step on two numbers, written once for everything that steps: the search's four operations
// in its fixed order with its pruning, the plain set of results that reachability counts, and
// the results that build the values of subsets.
#pragma once

#include "base/coup.h"
#include "base/nombres.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace tavelor {

// The numbers in play but a[i] and a[j], in their order, into b[0..n-3]: what a step on that
// pair leaves untouched, before its result goes last, in b[n-2]. The same for anything kept
// alongside the numbers, one per number.
template <typename T>
void sans_paire(const std::array<T, nombre_plaques>& a, int n, int i, int j,
                std::array<T, nombre_plaques>& b) {
    int m = 0;
    for (int k = 0; k < n; ++k) {
        if (k != i && k != j) {
            b[m++] = a[k];
        }
    }
}

// The four operations on x = a[i] and y = a[j], in the game's order, each step handed to
// `descendre` until one returns true. No subtraction that gives 0 or a copy of the smaller
// number, no product with 0 or 1, exact division only, never by 0 or 1, and never one whose
// quotient is the divisor. A result that would not fit in 64 bits is not tried; no draw of
// plates up to 100 comes near that.
template <typename Descendre>
bool essayer_operations(std::int64_t x, std::int64_t y, Descendre&& descendre) {
    const std::int64_t grand = std::max(x, y);
    const std::int64_t petit = std::min(x, y);
    std::int64_t r = 0;
    if (!__builtin_sub_overflow(grand, petit, &r) && r != 0 && r != petit &&
        descendre(Coup{grand, '-', petit, r})) {
        return true;
    }
    if (!__builtin_add_overflow(x, y, &r) && descendre(Coup{x, '+', y, r})) {
        return true;
    }
    if (x != 0 && x != 1 && y != 0 && y != 1 && !__builtin_mul_overflow(x, y, &r) &&
        descendre(Coup{x, 'x', y, r})) {
        return true;
    }
    // Since grand >= petit, grand is not the lowest 64-bit value when petit is -1.
    return petit != 0 && petit != 1 && grand % petit == 0 && grand / petit != petit &&
           descendre(Coup{grand, '/', petit, grand / petit});
}

// Where an operation comes in essayer_operations' order, from 0: a search that skips the steps
// before a given one counts on it.
constexpr int rang_operation(char signe) {
    return signe == '-' ? 0 : signe == '+' ? 1 : signe == 'x' ? 2 : 3;
}

// Every step on two of a[0..n-1] in the game's order: the pairs (i, j), i < j, from (0, 1) on,
// each with its operations in order, and b[0..n-3] holding what the pair leaves untouched;
// descendre(coup) until one returns true. paire(i, j), asked before a pair's steps, skips the
// pair when it returns false, and may ready what its steps need.
template <typename Paire, typename Descendre>
bool essayer_paires(const Nombres& a, int n, Nombres& b, Paire&& paire, Descendre&& descendre) {
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (!paire(i, j)) {
                continue;
            }
            sans_paire(a, n, i, j, b);
            if (essayer_operations(a[i], a[j], descendre)) {
                return true;
            }
        }
    }
    return false;
}

template <typename Descendre>
bool essayer_paires(const Nombres& a, int n, Nombres& b, Descendre&& descendre) {
    return essayer_paires(
        a, n, b, [](int, int) { return true; }, descendre);
}

// Sums and products that stop at the largest 64-bit value rather than wrap: bounds of ranges
// of values, which only need to stay above every value that counts.
inline constexpr std::int64_t infini = std::numeric_limits<std::int64_t>::max();

inline std::int64_t somme_bornee(std::int64_t x, std::int64_t y) {
    std::int64_t r = 0;
    return __builtin_add_overflow(x, y, &r) ? infini : r;
}

inline std::int64_t produit_borne(std::int64_t x, std::int64_t y) {
    std::int64_t r = 0;
    return __builtin_mul_overflow(x, y, &r) ? infini : r;
}

// Whether x is the sum or the difference of two numbers u and v: a step that leaves some
// later sums and differences nothing new to make.
inline bool somme_ou_difference(std::int64_t x, std::int64_t u, std::int64_t v) {
    return x == u + v || x == (u > v ? u - v : v - u);
}

// Every value one step makes of two positive numbers, each handed to `garder`: the sum, the
// difference when not 0, the product and the exact quotient, whatever the search would prune,
// and none that would not fit in 64 bits.
template <typename Garder> void combiner(std::int64_t x, std::int64_t y, Garder&& garder) {
    const std::int64_t grand = std::max(x, y), petit = std::min(x, y);
    std::int64_t r = 0;
    if (!__builtin_add_overflow(x, y, &r)) {
        garder(r);
    }
    if (grand != petit) {
        garder(grand - petit);
    }
    if (!__builtin_mul_overflow(x, y, &r)) {
        garder(r);
    }
    if (petit > 0 && grand % petit == 0) {
        garder(grand / petit);
    }
}

// Whether d divides v, both positive: in 32 bits when they fit, a division several times
// quicker than in 64.
inline bool divise(std::int64_t d, std::int64_t v) {
    if (v < (std::int64_t{1} << 32)) {
        return static_cast<std::uint32_t>(v) % static_cast<std::uint32_t>(d) == 0;
    }
    return v % d == 0;
}

// Every value one step makes of two positive numbers x and y, handed to voir until it returns
// true. Products with 1 and quotients by 1 are left out: they give back a number that fewer
// numbers make. The product never leaves 64 bits for numbers whose product stays below 2^63.
template <typename Voir> bool essayer_resultats(std::int64_t x, std::int64_t y, Voir&& voir) {
    const std::int64_t grand = std::max(x, y), petit = std::min(x, y);
    if (voir(x + y)) {
        return true;
    }
    if (grand != petit && voir(grand - petit)) {
        return true;
    }
    if (petit != 1 && voir(x * y)) {
        return true;
    }
    return petit != 1 && divise(petit, grand) && voir(grand / petit);
}

// Each value one step makes of two positive numbers x and y, x 1 and / 1 included, all but
// those past 64 bits, handed to `garder`: for the searches that bound what they make.
template <typename Garder> void chaque_resultat(std::int64_t x, std::int64_t y, Garder&& garder) {
    std::int64_t r = 0;
    if (!__builtin_add_overflow(x, y, &r)) {
        garder(r);
    }
    if (x != y) {
        garder(x > y ? x - y : y - x);
    }
    if (!__builtin_mul_overflow(x, y, &r)) {
        garder(r);
    }
    // A larger number does not divide a smaller one: no division to learn it.
    if (x >= y && x % y == 0) {
        garder(x / y);
    }
    if (y > x && y % x == 0) {
        garder(y / x);
    }
}

// Whether some positive x that one step on x and y can make v from, v and y positive, passes
// `essai`, tried in turn until one does: the steps of chaque_resultat undone, from the value down.
template <typename Essai> bool un_operande(std::int64_t v, std::int64_t y, Essai&& essai) {
    std::int64_t x = 0;
    return (v > y && essai(v - y)) ||                         // x + y
           (!__builtin_add_overflow(v, y, &x) && essai(x)) || // x - y
           (y > v && essai(y - v)) ||                         // y - x
           (v >= y && v % y == 0 && essai(v / y)) ||          // x * y
           (!__builtin_mul_overflow(v, y, &x) && essai(x)) || // x / y
           (y >= v && y % v == 0 && essai(y / v));            // y / x
}

// Each of those x handed to `voir`.
template <typename Voir> void chaque_operande(std::int64_t v, std::int64_t y, Voir&& voir) {
    un_operande(v, y, [&](std::int64_t x) {
        voir(x);
        return false;
    });
}

} // namespace tavelor

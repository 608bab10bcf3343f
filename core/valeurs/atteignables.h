// SPDX-License-Identifier: MIT
// What numbers in play can make, each used at most once, whatever the order of the steps: the
// values of every subset of them, built up from smaller subsets. The search's order plays no
// part here; this answers "can it be made", "in how few steps" and "how close can one get".
#pragma once

#include "base/nombres.h"
#include "base/operations.h"
#include "base/sous_ensembles.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace tavelor {

struct Atteignables {
    int n = 0; // numbers in play
    // For each mask from 1 to 2^n - 2, the values, sorted and unique, that can be made using
    // every number of the mask exactly once: the four operations on positive whole numbers,
    // exact division. The full mask is left empty, being by far the largest and asked only
    // about a few values at a time: `atteignable` and the functions below answer for it.
    std::array<std::vector<std::int64_t>, nombre_masques> valeurs;

    Masque complet() const { return (Masque{1} << n) - 1; }
};

// Expects positive numbers in play (every draw's plates are), n from 1 to 6.
Atteignables calculer_atteignables(const Nombres& a, int n);

// Whether `v` can be made using every number of `masque` exactly once.
bool atteignable(const Atteignables& at, Masque masque, std::int64_t v);

// Fewest steps that make `cible`: 0 when it is one of the numbers, -1 when it cannot be made.
int etapes_minimales(const Atteignables& at, std::int64_t cible);

// The same for every value from `min` to `max`: slot v - min holds the fewest steps for v.
std::vector<int> etapes_minimales(const Atteignables& at, std::int64_t min, std::int64_t max);

// The value nearest to `cible` that can be made; on a tie between cible - d and cible + d, the
// lower one.
std::int64_t plus_proche(const Atteignables& at, std::int64_t cible);

// The value nearest to a target among those seen so far, the lower one on a tie.
struct PlusProcheVu {
    std::int64_t cible = 0;
    std::int64_t valeur = 0;
    std::int64_t ecart = infini;

    // True once the target itself is seen: no value comes nearer.
    bool retenir(std::int64_t v) {
        const std::int64_t e = v > cible ? v - cible : cible - v;
        if (e < ecart || (e == ecart && v < valeur)) {
            valeur = v;
            ecart = e;
        }
        return ecart == 0;
    }

    // The values of a sorted list on either side of the target, the nearest it holds.
    template <typename Liste> void retenir_autour(const Liste& l) {
        const auto it = std::lower_bound(l.begin(), l.end(), cible);
        if (it != l.end()) {
            retenir(*it);
        }
        if (it != l.begin()) {
            retenir(*(it - 1));
        }
    }
};

} // namespace tavelor

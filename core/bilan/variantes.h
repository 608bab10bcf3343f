// SPDX-License-Identifier: MIT
// The whole game with every set of four large plates chosen from a range: for each set, the
// problems whose set of plates holds exactly 1, 2, 3 or 4 of them, and how many have a solution.
// Those with 1, 2 or 3 large plates depend on those plates alone, so each single, pair and triple
// is counted once and summed into every set of four that holds it.
#pragma once

#include "bilan/atteintes.h"

#include <array>
#include <cstdint>
#include <span>

namespace tavelor {

struct CompteVariante {
    std::int64_t problemes = 0;
    std::int64_t avec_solution = 0;

    CompteVariante& operator+=(const CompteVariante& c) {
        problemes += c.problemes;
        avec_solution += c.avec_solution;
        return *this;
    }
    friend bool operator==(const CompteVariante&, const CompteVariante&) = default;
};

// The sets of plates the pool gives that hold exactly the large plates `grandes` (1 to 4
// distinct, from 11 to 100) and 6 - k small ones, against the targets of `atteintes`. The small
// plates change last first, so that `atteintes` keeps the most from one set to the next.
CompteVariante compter_variante(std::span<const std::int32_t> grandes, Atteintes& atteintes);

// How many sets of plates hold exactly k given large plates: 1452, 615, 210 and 55 for k = 1..4.
std::int64_t jeux_avec_grandes(int k);

// One set of four large plates: its plates ascending and its counts for k = 1..4.
struct Variante {
    std::array<std::int32_t, 4> grandes{};
    std::array<CompteVariante, 4> par_grandes{};

    CompteVariante tout() const {
        CompteVariante c;
        for (const CompteVariante& k : par_grandes) {
            c += k;
        }
        return c;
    }
};

} // namespace tavelor

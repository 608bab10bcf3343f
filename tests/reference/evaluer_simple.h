// SPDX-License-Identifier: MIT
// A player's way evaluated the plain way: an expression by recursive descent, steps one by one,
// the plates used checked at the end as a multiset. Tests check the judge against it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavelor::reference {

struct EvaluationSimple {
    bool lisible = false;
    bool legale = false; // lisible, and every rule of the game kept
    std::int64_t valeur = 0;
    int operations = 0;
};

// An infix expression of whole numbers, + - x X * / : and the signs × ÷ −, parentheses and
// blanks; x and / before + and -, left to right.
EvaluationSimple evaluer_simple(std::string_view texte, const std::vector<std::int64_t>& plaques);

// Steps "a op b = c" (c may carry a minus sign), separated by commas or line ends.
EvaluationSimple evaluer_etapes_simple(std::string_view texte,
                                       const std::vector<std::int64_t>& plaques);

} // namespace tavelor::reference

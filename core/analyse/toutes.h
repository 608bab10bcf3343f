// SPDX-License-Identifier: MIT
// Every distinct way to the target, each written once: what tavelor-solve --toutes lists and
// counts.
#pragma once

#include "base/nombres.h"
#include "base/volet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavelor {

// From a[0..n-1], positive numbers as every draw's plates are, each way to `cible` once, in
// infix: "(100 - 8) x (6 + 5) - 25". A way is an expression on some of the numbers, each used at
// most once, equal numbers interchangeable, every value a positive whole number, read as its
// normal form: each chain of + and - one sum (added terms, subtracted terms), each chain of x
// and / one product (factors, divisors). It is kept when no sum or product in it has (a) a term
// both added and subtracted (a factor both multiplying and dividing), (b) a value equal to one of
// its own terms', or (c) a factor or divisor of value 1; a number equal to `cible` is a way.
// Written with the added terms (factors) first, then the subtracted ones (divisors), each group
// in decreasing value, ties in byte order of text; parentheses only around a sum that is a factor
// or divisor. The ways using fewest numbers come first, then in byte order of text.
std::vector<std::string> toutes_les_facons(const Nombres& a, int n, std::int64_t cible);

// The lines of tavelor-solve --toutes: "  nombre de façons : N", then each way behind two blanks.
void ecrire_toutes(const std::vector<std::string>& facons, Volet& volet);

} // namespace tavelor

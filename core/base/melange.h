// SPDX-License-Identifier: MIT
// The one multiplier every hash table of the program mixes its keys with: a slot is then picked
// from the product's top bits.
#pragma once

#include <cstdint>

namespace tavelor {

// 2^64 divided by the golden ratio, made odd: one multiplication by it spreads keys that differ
// only in their low bits over the top bits (Knuth's multiplicative hashing).
inline constexpr std::uint64_t multiplicateur_dore = 0x9E3779B97F4A7C15ull;

constexpr std::uint64_t melanger(std::uint64_t cle) {
    return cle * multiplicateur_dore;
}

} // namespace tavelor

// SPDX-License-Identifier: MIT
// The program's own pseudo-random numbers, the same on every machine and build: splitmix64, and
// a number below a bound by rejection, so that a seed always gives the same draws.
#pragma once

#include <cstdint>

namespace tavelor {

class Alea {
  public:
    explicit Alea(std::uint64_t graine) : etat_(graine) {}

    // splitmix64 (Steele, Lea and Flood, 2014): the state steps by the golden ratio's 64 bits
    // and each step is mixed into the number returned.
    std::uint64_t suivant() {
        std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform from 0 to borne - 1, borne >= 1: x = suivant(), drawn again while x < 2^64 mod
    // borne, then x mod borne. What is left above the rejected numbers is a whole number of
    // rounds of 0 .. borne - 1, so every remainder is equally likely.
    std::uint64_t sous(std::uint64_t borne) {
        const std::uint64_t rejetes = (0 - borne) % borne; // 2^64 mod borne
        std::uint64_t x = suivant();
        while (x < rejetes) {
            x = suivant();
        }
        return x % borne;
    }

  private:
    std::uint64_t etat_;
};

} // namespace tavelor

// SPDX-License-Identifier: MIT
// The values subsets of the numbers in play make, asked about one subset and one value at a
// time, from the reachability test's tables.
#pragma once

#include "base/nombres.h"
#include "valeurs/tables_valeurs.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tavelor {

// Which values subsets of a[0..n-1] make, asked about many subsets and values in turn: the
// reachability test's tables built once for them, in `tables`, which must outlive this. Other
// calls may use the tables meanwhile: what they wrote over is built again. Expects
// `valeurs_exactes(a, n)`.
class ValeursFaites {
  public:
    ValeursFaites(const Nombres& a, int n, TablesValeurs& tables);
    ~ValeursFaites();
    ValeursFaites(const ValeursFaites&) = delete;
    ValeursFaites& operator=(const ValeursFaites&) = delete;

    // Whether v can be made using every number of `masque` (bit k for a[k], k < n) exactly once,
    // with no step that multiplies or divides by 1: such a way only gives back a value that
    // fewer numbers make. So it is exact for the fewest numbers that make v, and for whether
    // some of them do.
    bool fait(unsigned masque, std::int64_t v);

    // The values that `fait` finds for a subset of one to four numbers, written to `sortie` in
    // no order, each once; returns how many. `sortie` has room for `valeurs_max` of them.
    std::size_t valeurs(unsigned masque, std::int64_t* sortie);
    static constexpr std::size_t valeurs_max(int nombres) {
        return nombres <= 1   ? 1
               : nombres == 2 ? 4
               : nombres == 3 ? 48
                              : std::size_t{1} << TablesValeurs::bits_quatre;
    }

  private:
    struct Copie;
    class Calcul;
    std::unique_ptr<Calcul> calcul_;
};

} // namespace tavelor

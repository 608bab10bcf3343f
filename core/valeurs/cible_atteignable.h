// SPDX-License-Identifier: MIT
// Whether one value can be made from the numbers in play, each used at most once, whatever the
// order of the steps: the question the search asks before it goes through a draw to the end.
#pragma once

#include "base/nombres.h"
#include "valeurs/tables_valeurs.h"

#include <cstdint>
#include <memory>

namespace tavelor {

// Whether `cible` can be made from some of a[0..n-1] (n up to 6) with the four operations on
// positive whole numbers, exact division. Exact when the numbers are positive and their product
// stays below `borne_valeurs`; otherwise it answers true, never ruling out what it cannot check.
bool cible_atteignable(const Nombres& a, int n, std::int64_t cible, TablesValeurs& tables);

// The same test, whose work on six numbers serves again for the sets of five a search goes into
// next: four of the six and the result of a step on the other two. One per thread: it works in
// the thread's tables.
class AtteignableSurSix {
  public:
    AtteignableSurSix();
    ~AtteignableSurSix();
    AtteignableSurSix(const AtteignableSurSix&) = delete;
    AtteignableSurSix& operator=(const AtteignableSurSix&) = delete;

    // As cible_atteignable; with six numbers, what the next calls of tester_cinq look up.
    bool tester(const Nombres& a, int n, std::int64_t cible);

    // As tester(a, n, cible) answering true, without the test, when cible is known to be made:
    // readies tester_cinq, which stays exact whatever cible.
    void admettre(const Nombres& a, int n, std::int64_t cible);

    // After tester(a, 6, cible) answered true: whether cible can be made from the five numbers
    // that a step on a[i] and a[j] (i < j) leaves, sans_paire(a, 6, i, j) and its result r.
    bool tester_cinq(int i, int j, std::int64_t r);

  private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

} // namespace tavelor

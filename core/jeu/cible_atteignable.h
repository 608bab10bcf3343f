// SPDX-License-Identifier: MIT
// Whether one value can be made from the numbers in play, each used at most once, whatever the
// order of the steps: the question the search asks before it goes through a draw to the end.
#pragma once

#include "base/nombres.h"

#include <cstdint>
#include <memory>

namespace tavelor {

// Lookup tables for `cible_atteignable`, kept from one call to the next so that a call neither
// allocates nor clears: each entry carries the number of the call that wrote it.
class TablesValeurs {
  public:
    TablesValeurs();

    // Starts a call: every entry written before is now stale.
    void nouvel_appel();

    bool contient(int table, std::int64_t v) const;
    // True when v was not there yet.
    bool ajouter(int table, std::int64_t v);

    // One table per set of three or four numbers out of six (20 + 15), each with more slots
    // than the values it can hold: at most 48 for three numbers, 960 for four.
    static constexpr int nombre_tables = 35;

  private:
    std::uint64_t cle(std::int64_t v) const;

    std::unique_ptr<std::uint64_t[]> cases_;
    std::uint64_t appel_ = 0;
};

// Every value below this bound can be told apart in the tables; numbers in play whose product
// (each counted as at least 2) stays below it never make a larger value. Six plates of at most
// 100 make at most 10^12.
inline constexpr std::int64_t borne_valeurs = std::int64_t{1} << 40;

// Whether `cible` can be made from some of a[0..n-1] (n up to 6) with the four operations on
// positive whole numbers, exact division. Exact when the numbers are positive and their product
// stays below `borne_valeurs`; otherwise it answers true, never ruling out what it cannot check.
bool cible_atteignable(const Nombres& a, int n, std::int64_t cible, TablesValeurs& tables);

// The same test, whose work on six numbers serves again for the sets of five a search goes into
// next: four of the six and the result of a step on the other two. One per thread: it keeps its
// tables from one call to the next.
class AtteignableSurSix {
  public:
    AtteignableSurSix();
    ~AtteignableSurSix();
    AtteignableSurSix(const AtteignableSurSix&) = delete;
    AtteignableSurSix& operator=(const AtteignableSurSix&) = delete;

    // As cible_atteignable; with six numbers, what the next calls of tester_cinq look up.
    bool tester(const Nombres& a, int n, std::int64_t cible);

    // After tester(a, 6, cible) answered true: whether cible can be made from the five numbers
    // that a step on a[i] and a[j] (i < j) leaves, sans_paire(a, 6, i, j) and its result r.
    bool tester_cinq(int i, int j, std::int64_t r);

  private:
    struct Etat;
    std::unique_ptr<Etat> etat_;
};

} // namespace tavelor

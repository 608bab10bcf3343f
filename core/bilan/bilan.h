// SPDX-License-Identifier: MIT
// One set of plates against every target of a range: how many steps SOLUTION shows for each, and
// the fewest possible, from one search with no target.
#pragma once

#include "base/etat_tirage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tavelor {

inline constexpr std::int8_t sans_solution = -1;

struct Reponses {
    int bas = cible_min; // slot k answers the target bas + k
    // The step lines SOLUTION shows, 6 - niveau_trouve (0 when a plate is the target), or
    // sans_solution.
    std::vector<std::int8_t> etapes_solution;
    // The fewest steps that make the target, or sans_solution.
    std::vector<std::int8_t> etapes_plus_court;
};

// Answers set after set, reusing its tables: one per thread.
class Repondeur {
  public:
    Repondeur();
    ~Repondeur();
    Repondeur(const Repondeur&) = delete;
    Repondeur& operator=(const Repondeur&) = delete;

    // Plates from plaque_min to plaque_max, in any order; cible_min <= bas <= haut <= cible_max.
    Reponses repondre(const Plaques& plaques, int bas, int haut);

    struct Tables; // the sets of numbers already explored

  private:
    std::unique_ptr<Tables> tables_;
};

} // namespace tavelor

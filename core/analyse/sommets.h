// SPDX-License-Identifier: MIT
// The smallest largest result: for a value and a subset of the numbers in play, the least that the
// largest step result can be over the ways that make the value from exactly those numbers, every
// one of them taking part. What tells the simplest way's bound before any search.
#pragma once

#include "base/nombres.h"
#include "base/sous_ensembles.h"

#include <array>
#include <cstdint>
#include <memory>

namespace tavelor {

class Sommets {
  public:
    static constexpr std::int64_t aucun = INT64_MAX; // no way makes the value

    Sommets();

    // Readies the table for a[0..n-1] (n up to 6), positive numbers, to be asked about subsets of
    // up to `taille` numbers: every value of the subsets of up to four numbers, or `taille` when
    // fewer, with their smallest largest result, leaving out results above `plafond`.
    void preparer(const Nombres& a, int n, std::int64_t plafond, int taille);

    // The smallest largest result of the ways from exactly the numbers of `masque` to `valeur`,
    // none of whose results is above the ceiling; aucun when there is none, or none below
    // `au_dessous`. A number alone makes itself with no step: 0.
    std::int64_t sommet(Masque masque, std::int64_t valeur, std::int64_t au_dessous = aucun) const;

    // Whether some way from exactly the numbers of g and d (disjoint, together three to six of
    // them) to `valeur`, none of whose results is above `borne` (at most the ceiling), ends with
    // a step on a value of g and one of d.
    bool coupe_possible(Masque g, Masque d, std::int64_t valeur, std::int64_t borne) const;

  private:
    struct Entree {
        std::int64_t valeur;
        std::int64_t sommet;
    };

    // For five or six numbers: the smallest largest result below `au_dessous`, aucun when none
    // is below it.
    std::int64_t sommet_liste(Masque masque, std::int64_t valeur) const; // up to four numbers
    std::int64_t chercher_grand(Masque masque, std::int64_t valeur, std::int64_t au_dessous) const;

    // Each subset's entries: entrees_[debut_[m] .. fin_[m]), nombre_ of them in all.
    std::unique_ptr<Entree[]> entrees_;
    std::uint32_t nombre_ = 0;
    std::array<std::uint32_t, nombre_masques> debut_{};
    std::array<std::uint32_t, nombre_masques> fin_{};
    // For each subset of two to four numbers, its own open-addressing index of its entries:
    // 0 for an empty slot, else the entry's place among the subset's plus 1.
    std::unique_ptr<std::uint16_t[]> index_;
    std::int64_t plafond_ = 0;
};

} // namespace tavelor

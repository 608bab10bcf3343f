// SPDX-License-Identifier: MIT
// How many targets of a range a set of six plates reaches, using some of them: the whole game's
// question asked of many sets in a row, where consecutive sets share most of their plates. The
// values of a subset of the plates depend on its plates alone, so a subset whose plates stand
// where they stood in the previous set keeps its values.
#pragma once

#include "base/nombres.h"
#include "base/sous_ensembles.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavelor {

class Atteintes {
  public:
    // cible_min <= bas <= haut <= cible_max.
    Atteintes(int bas, int haut);

    // The targets from bas to haut that some of a[0..5] make, each used at most once, with the
    // four operations on positive whole numbers, exact division. Plates from plaque_min to
    // plaque_max.
    int compter(const Nombres& a);

    // How many targets the range holds.
    int cibles() const { return taille_; }

  private:
    using Bits = std::vector<std::uint64_t>;

    void construire(Masque m);
    void marquer_liste(Masque m);
    void marquer_bits(const Bits& b);
    // The targets x op y makes with y among the values `b` holds (those of `liste` beyond it).
    void combiner_bits(std::int64_t x, const Bits& b, const std::vector<std::int64_t>* liste);
    void combiner_listes(Masque g, Masque d);
    int atteintes() const;
    bool toutes() const { return atteintes() == taille_; }

    std::int64_t bas_;
    std::int64_t haut_;
    int taille_;
    Nombres a_{};
    bool pret_ = false;
    // Each subset of up to four plates: its values in no order; those of four below `borne`
    // once each, the others as they come.
    std::array<std::vector<std::int64_t>, nombre_masques> listes_;
    // Each subset of four or five plates: its values below `borne` as bits.
    std::array<Bits, nombre_masques> bits_;
    // The targets reached so far, bit t - bas.
    std::array<std::uint64_t, 15> cibles_{};
};

} // namespace tavelor

// SPDX-License-Identifier: MIT
// How many targets of a range a set of six plates reaches, using some of them: the whole game's
// question asked of many sets in a row, where consecutive sets share most of their plates. The
// values of a subset of the plates depend on its plates alone, so a subset whose plates stand
// where they stood in the previous set keeps its values, and the values of five plates are kept
// by those five values for the sets to come.
#pragma once

#include "base/nombres.h"
#include "base/sous_ensembles.h"

#include <array>
#include <cstdint>
#include <unordered_map>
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

    // The values of m into listes_[m] and, for four or five plates, into `b`.
    void construire(Masque m, Bits& b);
    // The values of the five plates m below `borne` into `b`, from the lists of its parts.
    void construire_cinq(Masque m, Bits& b);
    // The bits of the five plates m: those kept for the same five values, or built.
    void choisir_cinq(Masque m);
    const Bits& bits(Masque m) const { return taille(m) == 5 ? cinq_[place_[m]].bits : bits_[m]; }
    void marquer_liste(Masque m);
    void marquer_bits(const Bits& b);
    // The targets x op y makes with y among the values `b` holds (those of `liste` beyond it).
    void combiner_bits(std::int64_t x, const Bits& b, const std::vector<std::int64_t>* liste);
    void combiner_listes(Masque g, Masque d);
    int atteintes() const;
    bool toutes() const {
        for (std::size_t w = 0; w < cibles_.size(); ++w) {
            if ((cibles_[w] & plein_[w]) != plein_[w]) {
                return false;
            }
        }
        return true;
    }

    std::int64_t bas_;
    std::int64_t haut_;
    int taille_;
    Nombres a_{};
    bool pret_ = false;
    // Each subset of up to four plates: its values once each; those of up to three ascending,
    // those of four below `borne` in no order, then those beyond ascending.
    std::array<std::vector<std::int64_t>, nombre_masques> listes_;
    std::vector<std::int64_t> grands_; // room for those of four beyond `borne`
    // Each subset of four plates: its values below `borne` as bits.
    std::array<Bits, nombre_masques> bits_;
    // The values below `borne` of five plates, as bits, by the five values: the same five come
    // back at other positions (the four large plates and one small one; three large plates and
    // two small ones from one set of four to the next). The least recently used goes first.
    struct Cinq {
        std::uint64_t cle = 0;
        std::uint64_t vu = 0;
        Bits bits;
    };
    std::vector<Cinq> cinq_;
    std::unordered_map<std::uint64_t, std::size_t> cles_;
    std::uint64_t horloge_ = 0;
    // Each subset of five plates: its entry in cinq_.
    std::array<std::size_t, nombre_masques> place_{};
    // The targets reached so far, bit t - bas.
    std::array<std::uint64_t, 15> cibles_{};
    // The bits of the range's targets, every one set.
    std::array<std::uint64_t, 15> plein_{};
};

} // namespace tavelor

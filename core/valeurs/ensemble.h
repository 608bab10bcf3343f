// SPDX-License-Identifier: MIT
// A small set of values in an open-addressing table of fixed size, emptied at once: what the
// test on sets of five keeps for each pair and each set of three of the six numbers.
#pragma once

#include "base/melange.h"
#include "valeurs/tables_valeurs.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Unnamed, as the engine that uses it (valeurs/calcul.h).
namespace tavelor::detail {
namespace {

// A call's number in the top bits of a slot, a value below borne_valeurs in the others.
inline constexpr int bits_appel = 64 - 40;
static_assert(borne_valeurs == std::int64_t{1} << (64 - bits_appel));

// A set of values below borne_valeurs in 2^bits slots, emptied at once: each slot carries the
// number of the filling that wrote it, as TablesValeurs does.
template <int bits> class Ensemble {
  public:
    Ensemble() { cases_.fill(0); }

    void vider() {
        if (++remplissage_ == std::uint64_t{1} << bits_appel) {
            cases_.fill(0);
            remplissage_ = 1;
        }
    }

    bool contient(std::int64_t v) const {
        const std::uint64_t k = cle(v);
        for (std::size_t i = place(k);; i = (i + 1) & masque) {
            if (cases_[i] == k) {
                return true;
            }
            if (cases_[i] >> (64 - bits_appel) != remplissage_) {
                return false;
            }
        }
    }

    void ajouter(std::int64_t v) {
        const std::uint64_t k = cle(v);
        for (std::size_t i = place(k);; i = (i + 1) & masque) {
            if (cases_[i] == k) {
                return;
            }
            if (cases_[i] >> (64 - bits_appel) != remplissage_) {
                cases_[i] = k;
                return;
            }
        }
    }

  private:
    static constexpr std::size_t masque = (std::size_t{1} << bits) - 1;
    std::uint64_t cle(std::int64_t v) const {
        return remplissage_ << (64 - bits_appel) | static_cast<std::uint64_t>(v);
    }
    static std::size_t place(std::uint64_t k) {
        return static_cast<std::size_t>(melanger(k) >> (64 - bits));
    }
    std::array<std::uint64_t, std::size_t{1} << bits> cases_;
    std::uint64_t remplissage_ = 1;
};

} // namespace
} // namespace tavelor::detail
